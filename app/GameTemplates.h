#pragma once
// The game's object templates, built in code: the rings (a part per layout byte, as wedges around
// the pillar), the money piece, the pillar, the ball and its debris, and the effect objects; and the
// shared materials they are drawn with.
#include <string>

namespace engine {
class Material;
}

namespace Ringfall {

inline constexpr const char* kPlatform8Template = "Platform8";
inline constexpr const char* kPlatform12Template = "Platform12";
inline constexpr const char* kMoneyTemplate = "MoneyPiece";
inline constexpr const char* kPillarTemplate = "Pillar";
inline constexpr const char* kBallTemplate = "Ball";
inline constexpr const char* kBallDebrisTemplate = "BallDebris";
// Registered by Kestrune::EffectTemplates (with "HitParticle").
inline constexpr const char* kMoneyConfettiTemplate = "MoneyConfetti";
inline constexpr const char* kWinParticleTemplate = "WinParticle";
inline constexpr const char* kBallTrailTemplate = "BallTrail";
inline constexpr const char* kComboEffectTemplate = "ComboEffect";

// Where the ball sits relative to the tower's axis: on the side facing the camera.
inline constexpr float kBallRadius = 1.1f;
// Ring wedges at unit size: inner and outer radius of the colliders, thickness.
inline constexpr float kRingInnerRadius = 0.65f;
inline constexpr float kRingOuterRadius = 1.55f;
inline constexpr float kRingThickness = 0.2f;
// The drawn wedge reaches into the pillar at every ring size, so no gap shows between them.
inline constexpr float kRingMeshInnerRadius = 0.3f;
// Degrees left open between neighbouring parts, so the ring reads as parts.
inline constexpr float kRingPartGap = 0.8f;
inline constexpr float kPillarRadius = 0.45f;
// The ball model rests on the ring top: rest height (0.45 over the ring's centre) minus half the
// thickness.
inline constexpr float kBallModelRadius = 0.35f;
inline constexpr int kDebrisPieces = 8;

// Names of the shared materials (kept in Kestrune::MaterialRegistry).
inline constexpr const char* kPlatformMaterial = "Platform";
inline constexpr const char* kObstacleMaterial = "Obstacle";
inline constexpr const char* kPillarMaterial = "Pillar";
inline constexpr const char* kBallMaterial = "Ball";
inline constexpr const char* kMoneyMaterial = "Money";

// The one material every normal ring part shares (tinted per platform) and the obstacle material.
const engine::Material* DefaultPlatformMaterial();
const engine::Material* ObstaclePlatformMaterial();

// Makes the shared materials (once) and registers every template above, replacing earlier ones of
// the same name; also registers Kestrune::EffectTemplates.
void RegisterGameTemplates();

}  // namespace Ringfall
