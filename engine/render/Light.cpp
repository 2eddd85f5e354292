/*
 * Keeps each light in RenderRegistry for its lifetime, finds the main directional one by walking
 * that list, and holds one ambient colour for the whole program.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {
const Color kDefaultAmbient{0.35f, 0.35f, 0.4f, 1.0f};
Color& Ambient() {
    static Color ambient = kDefaultAmbient;
    return ambient;
}
}  // namespace

Light::Light() {
    RenderRegistry::Get().lights().Add(this);
}
Light::~Light() {
    RenderRegistry::Get().lights().Remove(this);
}

bool Light::isShining() const {
    return enabled() && !IsDestroyRequested() && gameObject().activeInHierarchy();
}

Light* Light::MainDirectional() {
    for (Light* light : RenderRegistry::Get().lights().items()) {
        if (light && light->type() == LightType::Directional && light->isShining()) return light;
    }
    return nullptr;
}

// Returns a reference to the shared colour, so a caller that holds on to it sees later
// SetAmbientLight and Reset calls; copy it to keep the old value.
const Color& RenderSettings::ambientLight() {
    return Ambient();
}
void RenderSettings::SetAmbientLight(const Color& color) {
    Ambient() = color;
}
void RenderSettings::Reset() {
    Ambient() = kDefaultAmbient;
}

}  // namespace engine
