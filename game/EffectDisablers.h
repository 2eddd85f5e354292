#pragma once
// Self-disabling effect objects. Deactivating is how a pooled effect goes back to its pool, so both
// also return pooled effects.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrune {

// Deactivates its object once its particle system and those below it have no particles left,
// checking every 0.1 seconds of scaled time from each enabling on.
class ParticleDisabler : public engine::Behaviour {
public:
    static constexpr float kCheckDelay = 0.1f;

    engine::Ref<engine::ParticleSystem> ps;
    engine::WaitForSeconds checkDelay{kCheckDelay};

protected:
    void OnEnable() override;

private:
    engine::Routine Check();
    bool AnyAlive() const;
};

// Deactivates its object `delay` seconds of scaled time after each enabling.
class DelayedObjectDisabler : public engine::Behaviour {
public:
    float delay = 1.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine DisableLater();
};

}  // namespace Kestrune
