#include "engine/ui/UiProjection.h"

namespace engine {
namespace {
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
    return projection ? projection(camera, world) : Vector2(world.x, world.y);
}

}  // namespace engine
