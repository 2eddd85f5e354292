/*
 * Turns effect objects off from routines begun at each enabling: one polls the object's particle
 * systems, the other waits out a single delay.
 */
#include "game/EffectDisablers.h"

#include "engine/core/GameObject.h"

namespace Kestrune {

void ParticleDisabler::OnEnable() {
    ps = gameObject().GetComponent<engine::ParticleSystem>();
    checkDelay = engine::WaitForSeconds(kCheckDelay);
    StartRoutine(Check());
}

namespace {

// Walks the tree without building lists: the check runs ten times a second per effect.
bool AliveBelow(const engine::Transform& node) {
    if (const auto* system = node.gameObject().GetComponent<engine::ParticleSystem>())
        if (system->IsAlive()) return true;
    for (int i = 0; i < node.childCount(); ++i)
        if (AliveBelow(*node.GetChild(i))) return true;
    return false;
}

}  // namespace

bool ParticleDisabler::AnyAlive() const {
    return AliveBelow(transform());
}

engine::Routine ParticleDisabler::Check() {
    // A missing or destroyed system ends the loop without deactivating the object.
    while (ps.alive()) {
        // Waiting before the first look gives an effect that is played just after enabling time to
        // emit.
        co_await checkDelay;
        if (!AnyAlive()) {
            gameObject().SetActive(false);
            co_return;
        }
    }
}

void DelayedObjectDisabler::OnEnable() {
    StartRoutine(DisableLater());
}

engine::Routine DelayedObjectDisabler::DisableLater() {
    co_await engine::WaitForSeconds(delay);
    gameObject().SetActive(false);
}

}  // namespace Kestrune
