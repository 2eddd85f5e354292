#pragma once
// The game's effect templates, built in code: the hit mark the resting ball leaves (pooled by
// PlayerHitParticle, deactivating itself when its particles are gone) and the money confetti (one
// scene object played each time a money ring breaks).
namespace Kestrune {

class EffectTemplates {
public:
    EffectTemplates() = delete;

    static constexpr const char* kHitParticle = "HitParticle";
    static constexpr const char* kMoneyConfetti = "MoneyConfetti";

    // Registers both templates; a second call leaves them as they are.
    static void Register();
};

}  // namespace Kestrune
