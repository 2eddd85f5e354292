#pragma once
// The game's object templates, built in code: the rings (a part per layout byte, as wedges around
// the pillar), the money piece, the pillar, the ball and its debris, and the effect objects.
#include <string>

namespace Ringfall {

inline constexpr const char* kPlatform8Template = "Platform8";
inline constexpr const char* kPlatform12Template = "Platform12";
inline constexpr const char* kMoneyTemplate = "MoneyPiece";
inline constexpr const char* kPillarTemplate = "Pillar";
inline constexpr const char* kBallTemplate = "Ball";
inline constexpr const char* kBallDebrisTemplate = "BallDebris";
inline constexpr const char* kMoneyConfettiTemplate = "MoneyConfetti";
inline constexpr const char* kWinParticleTemplate = "WinParticle";

// Where the ball sits relative to the tower's axis: on the side facing the camera.
inline constexpr float kBallRadius = 1.1f;
// Ring wedges at unit size: inner and outer radius, thickness.
inline constexpr float kRingInnerRadius = 0.65f;
inline constexpr float kRingOuterRadius = 1.55f;
inline constexpr float kRingThickness = 0.2f;
inline constexpr int kDebrisPieces = 8;

// Registers every template above (again, replacing earlier ones of the same name).
void RegisterGameTemplates();

}  // namespace Ringfall
