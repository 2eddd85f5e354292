/*
 * Plays a pooled effect and a sound for each hit and takes the effects back when a ring breaks.
 * The subscription to the ball's event follows the component's enabled state, and the pool is made
 * in Awake or, failing that, by the first hit that finds a template.
 */
#include "game/PlayerHitParticle.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/AudioController.h"

namespace Kestrune {

void PlayerHitParticle::Awake() {
    EnsurePool();
}

bool PlayerHitParticle::EnsurePool() {
    if (hitParticlePool) return true;
    // The template may be set after creation; the pool is made on first use then.
    if (!hitParticleTemplate) return false;
    hitParticlePool = std::make_unique<PoolSimpleComponent<engine::ParticleSystem>>(
        kPoolName, hitParticleTemplate, kPoolSize, true);
    return true;
}

void PlayerHitParticle::OnEnable() {
    // subscribePlayer_ is empty until SetPlayerController runs, and a held unsubscriber means the
    // event is already hooked.
    if (!unsubscribePlayer_ && subscribePlayer_) unsubscribePlayer_ = subscribePlayer_(*this);
}

void PlayerHitParticle::OnDisable() {
    // The member is emptied before the call, so a later OnEnable can subscribe again.
    if (unsubscribePlayer_) std::exchange(unsubscribePlayer_, nullptr)();
}

void PlayerHitParticle::OnPlayerDestructPlatform() {
    ReturnParticlesToPool();
}

void PlayerHitParticle::ReturnParticlesToPool() {
    if (hitParticlePool) hitParticlePool->ReturnToPoolEverything(true);
}

void PlayerHitParticle::OnHit() {
    engine::ParticleSystem* effect = nullptr;
    if (EnsurePool())
        effect = hitParticlePool->GetPooledComponent(true);
    else
        engine::Debug::LogWarning("PlayerHitParticle: no hit particle template");
    if (effect) {
        engine::GameObject& object = effect->gameObject();
        object.SetActive(true);
        engine::Transform* platform = nextPlatform ? nextPlatform() : nullptr;
        object.transform().SetParent(platform, true);
        engine::Vector3 where = particleOffset;
        if (engine::Transform* ball = playerPosition.get()) where = ball->position() + particleOffset;
        // The world position is set after parenting, so the mark lands at the ball whatever the
        // platform's transform.
        object.transform().SetPosition(where);
        effect->Play();
    }
    AudioController::PlaySound(AudioController::Sounds().playerHitAudioClip, kHitVolume, kHitPitch);
}

}  // namespace Kestrune
