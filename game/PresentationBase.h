#pragma once
// What the game flow asks of the background and the hit particles. The presentation components
// derive from these; the bases do nothing.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Kestrune {

class GradientBackgroundBase : public engine::Behaviour {
public:
    // Bottom colour, top colour.
    virtual void SetColor(const engine::Color& /*color1*/, const engine::Color& /*color2*/) {}
};

class PlayerHitParticleBase : public engine::Behaviour {
public:
    virtual void ReturnParticlesToPool() {}
};

}  // namespace Kestrune
