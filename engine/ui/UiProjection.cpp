/*
 * Turns a world point into screen pixels through one replaceable function, falling back to a
 * camera while none is set.
 */
#include "engine/ui/UiProjection.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {
// The slot is a function-local static, built on first call, so a Set made during static
// initialisation already finds it constructed.
UiProjection::WorldToScreen& Projection() {
    static UiProjection::WorldToScreen projection;
    return projection;
}
}  // namespace

void UiProjection::Set(WorldToScreen projection) {
    Projection() = std::move(projection);
}

Vector2 UiProjection::Project(const Component* camera, const Vector3& world) {
    const auto& projection = Projection();
    return projection ? projection(camera, world) : ThroughCamera(camera, world);
}

Vector2 UiProjection::ThroughCamera(const Component* camera, const Vector3& world) {
    const Camera* through = dynamic_cast<const Camera*>(camera);
    if (!through) through = Camera::main();
    if (!through) return Vector2(world.x, world.y);
    const Vector3 screen = through->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

}  // namespace engine
