#pragma once
// The marks the resting ball leaves on its platform: five pooled particle effects (the pool grows when
// all are out), each parented to the platform under the ball so it turns with the tower, all taken
// back when a ring breaks or a level is unloaded.
//
// Like the HUD it does not include the ball or the tower: SetPlayerController and SetLevelController
// are templates that need only the ball's `onPlayerDestructPlatform` and the tower's `NextPlatform()`
// (a pointer to a component, or null). The hit sound is the audio service's playerHitAudioClip.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/PoolSimpleComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/PresentationBase.h"
#include "game/ProjectData.h"

namespace Kestrune {

class PlayerHitParticle : public PlayerHitParticleBase {
public:
    static constexpr int kPoolSize = 5;
    inline static const std::string kPoolName = "HitParticles";
    static constexpr float kHitVolume = 0.5f;
    static constexpr float kHitPitch = 1.0f;

    engine::Ref<engine::Transform> playerPosition;
    // Held for the scene; not read.
    std::shared_ptr<const ProjectData> projectData;
    const engine::Template* hitParticleTemplate = nullptr;
    engine::Vector3 particleOffset;
    std::unique_ptr<PoolSimpleComponent<engine::ParticleSystem>> hitParticlePool;
    // The platform the ball rests on (the tower's NextPlatform), or null.
    std::function<engine::Transform*()> nextPlatform;

    template <class TPlayer>
    void SetPlayerController(TPlayer& player);
    template <class TLevel>
    void SetLevelController(TLevel& level);

    void OnHit();
    void ReturnParticlesToPool() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerDestructPlatform();
    bool EnsurePool();

    std::function<std::function<void()>(PlayerHitParticle&)> subscribePlayer_;
    std::function<void()> unsubscribePlayer_;
};

template <class TPlayer>
void PlayerHitParticle::SetPlayerController(TPlayer& player) {
    if (unsubscribePlayer_) std::exchange(unsubscribePlayer_, nullptr)();
    subscribePlayer_ = [player =
                            engine::Ref<TPlayer>(player)](PlayerHitParticle& hits) -> std::function<void()> {
        TPlayer* source = player.get();
        if (!source) return {};
        engine::Ref<PlayerHitParticle> self(hits);
        const auto token = source->onPlayerDestructPlatform.Add([self](auto*) {
            if (PlayerHitParticle* owner = self.get()) owner->OnPlayerDestructPlatform();
        });
        return [player, token] {
            if (TPlayer* p = player.get()) p->onPlayerDestructPlatform.Remove(token);
        };
    };
    if (isActiveAndEnabled()) unsubscribePlayer_ = subscribePlayer_(*this);
}

template <class TLevel>
void PlayerHitParticle::SetLevelController(TLevel& level) {
    nextPlatform = [tower = engine::Ref<TLevel>(level)]() -> engine::Transform* {
        TLevel* source = tower.get();
        if (!source) return nullptr;
        auto* platform = source->NextPlatform();
        return platform ? &platform->transform() : nullptr;
    };
}

}  // namespace Kestrune
