#include "app/GameTemplates.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/EffectState.h"
#include "game/Platform.h"

namespace Ringfall {
namespace {

// A ring of `parts` wedges; part k is turned k / parts of a turn about the axis and lies along its
// local +Z. Its box covers the wedge where the ball's ground test can fall at every platform size
// (0.945 to 1.305 with the default tuning).
void BuildRing(engine::GameObject& root, int parts) {
    auto& platform = root.AddComponent<Kestrune::Platform>();
    platform.maxRadius = kBallRadius;
    const float wedge = 360.0f / static_cast<float>(parts);
    // Half-width at the middle of the ball's band: the wedge edges there, neighbours overlapping a
    // little towards the axis and leaving a hair's gap outwards that the test sphere bridges.
    const float halfWidth = std::tan(wedge * 0.5f * engine::Mathf::Deg2Rad) * 1.0f;
    const float depth = kRingOuterRadius - kRingInnerRadius;
    for (int k = 0; k < parts; ++k) {
        auto& part = engine::GameObject::Create("Part " + std::to_string(k), &root.transform());
        part.transform().SetLocalEulerAngles(engine::Vector3(0.0f, static_cast<float>(k) * wedge, 0.0f));
        part.SetTag(Kestrune::Platform::kPlatformTag);
        auto& box = part.AddComponent<engine::BoxCollider>();
        box.SetCenter(engine::Vector3(0.0f, 0.0f, kRingInnerRadius + depth * 0.5f));
        box.SetSize(engine::Vector3(halfWidth * 2.0f, kRingThickness, depth));
        platform.platformParts.emplace_back(&part.transform());
    }
}

void BuildMoney(engine::GameObject& root) {
    // AddMoney moves the first child out to the platform's money radius.
    engine::GameObject::Create("Coin", &root.transform());
}

void BuildPillar(engine::GameObject& root) {
    engine::GameObject::Create("PillarMesh", &root.transform());
}

void BuildBall(engine::GameObject& root) {
    engine::GameObject::Create("BallMesh", &root.transform());
}

void BuildDebris(engine::GameObject& root) {
    for (int k = 0; k < kDebrisPieces; ++k) {
        auto& piece = engine::GameObject::Create("Piece " + std::to_string(k), &root.transform());
        const float angle = static_cast<float>(k) * 360.0f / kDebrisPieces * engine::Mathf::Deg2Rad;
        piece.transform().SetLocalPosition(engine::Vector3(
            std::cos(angle) * 0.1f, 0.05f * static_cast<float>(k % 2), std::sin(angle) * 0.1f));
        piece.transform().SetLocalScale(engine::Vector3(0.12f, 0.12f, 0.12f));
        auto& body = piece.AddComponent<engine::Rigidbody>();
        body.SetMass(0.2f);
        body.SetDrag(0.5f);
    }
}

void BuildEffect(engine::GameObject& root) {
    root.AddComponent<Kestrune::EffectState>();
}

}  // namespace

void RegisterGameTemplates() {
    engine::Templates::Register(kPlatform8Template, [](engine::GameObject& root) { BuildRing(root, 8); });
    engine::Templates::Register(kPlatform12Template, [](engine::GameObject& root) { BuildRing(root, 12); });
    engine::Templates::Register(kMoneyTemplate, BuildMoney);
    engine::Templates::Register(kPillarTemplate, BuildPillar);
    engine::Templates::Register(kBallTemplate, BuildBall);
    engine::Templates::Register(kBallDebrisTemplate, BuildDebris);
    engine::Templates::Register(kMoneyConfettiTemplate, BuildEffect);
    engine::Templates::Register(kWinParticleTemplate, BuildEffect);
}

}  // namespace Ringfall
