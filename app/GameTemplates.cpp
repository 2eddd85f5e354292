/*
 * Supplies the game's objects as code-built templates: rings, coin, pillar, ball, debris and
 * particle effects. RegisterGameTemplates first puts the shared materials into the
 * MaterialRegistry and then registers one builder function per template. A builder receives an
 * empty root and fills it with children, meshes, colliders or particle settings, fetching its
 * materials from the registry by name. Meshes are kept in function statics, so instances of a
 * template share them. Some child names and the order of children are relied on by other code.
 */
#include "app/GameTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/EffectState.h"
#include "game/EffectTemplates.h"
#include "game/MaterialRegistry.h"
#include "game/Platform.h"

namespace Ringfall {
namespace {

using engine::Color;
using engine::Vector3;

// The first material made under a name wins: a later call returns the kept one and ignores its
// colours. That makes repeated calls cheap and keeps the pointers handed out earlier pointing at
// the material in use. Emission is set only when it is not black.
std::shared_ptr<engine::Material> MakeMaterial(const char* name, const Color& color,
                                               const Color& emission = Color::black) {
    if (auto kept = Kestrune::MaterialRegistry::Find(std::string(name))) return kept;
    auto material = engine::Material::Create(engine::Shader::Lit, name);
    material->SetColor(color);
    if (emission != Color::black) material->SetColor("_EmissionColor", emission);
    return Kestrune::MaterialRegistry::Add(std::move(material));
}

// May run any number of times, since MakeMaterial returns what the registry already has.
void MakeMaterials() {
    // White, so the property block's tint is the colour seen.
    MakeMaterial(kPlatformMaterial, Color::white);
    MakeMaterial(kObstacleMaterial, Color(0.09f, 0.09f, 0.11f, 1.0f), Color(0.02f, 0.02f, 0.03f, 1.0f));
    MakeMaterial(kPillarMaterial, Color(0.88f, 0.88f, 0.92f, 1.0f), Color(0.04f, 0.04f, 0.05f, 1.0f));
    MakeMaterial(kBallMaterial, Color(1.0f, 0.22f, 0.42f, 1.0f), Color(0.18f, 0.03f, 0.06f, 1.0f));
    MakeMaterial(kMoneyMaterial, Color(1.0f, 0.8f, 0.15f, 1.0f), Color(0.35f, 0.25f, 0.0f, 1.0f));
}

// Only looks up and never creates, so MakeMaterials has to run before any builder that draws.
std::shared_ptr<engine::Material> Shared(const char* name) {
    return Kestrune::MaterialRegistry::Find(std::string(name));
}

// The mesh and the material are set as shared ones: a change to either shows on every object that
// uses it. Per-ring colour therefore has to come from a property block.
void Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

// Middle of the ring's band at unit size: the pivot of every part.
constexpr float kRingMiddle = (kRingInnerRadius + kRingOuterRadius) * 0.5f;

// One wedge mesh per ring kind, shared by every part of every ring of that kind, built about the
// part's pivot in the middle of its band.
const std::shared_ptr<engine::Mesh>& WedgeMesh(int parts) {
    // Map entries do not move when others are added, so the returned reference stays valid after a
    // second ring kind is built.
    static std::map<int, std::shared_ptr<engine::Mesh>> meshes;
    auto& mesh = meshes[parts];
    if (!mesh) {
        const float wedge = 360.0f / static_cast<float>(parts);
        // The gap is taken from the sweep, half at each side, so the visible wedge is narrower
        // than its share of the circle. The lower limit of one degree keeps the mesh from
        // collapsing at high part counts.
        const float sweep = std::max(1.0f, wedge - kRingPartGap);
        // Starting at minus half the sweep centres the wedge on +Z. The segments per wedge keep
        // the whole ring near 96: 12 each for 8 parts, 8 each for 12, and at least 4.
        mesh = engine::Mesh::RingWedge(kRingMeshInnerRadius, kRingOuterRadius, kRingThickness, -sweep * 0.5f,
                                       sweep, std::max(4, 96 / parts));
        std::vector<Vector3> vertices = mesh->vertices();
        // The mesh is generated around the tower's axis. This moves it inwards by the distance at
        // which BuildRing places the part, so the two cancel out and the wedge lands in its place
        // on the ring.
        for (Vector3& vertex : vertices) vertex.z -= kRingMiddle;
        mesh->SetVertices(std::move(vertices));
        mesh->SetName("RingWedge" + std::to_string(parts));
    }
    return mesh;
}

// A ring of `parts` wedges; part k is turned k / parts of a turn about the axis and lies along its
// local +Z, its pivot in the middle of the wedge (so a breaking ring's parts fly apart to both sides).
// Its box covers the wedge where the ball's ground test can fall at every platform size (0.945 to
// 1.305 with the default tuning).
void BuildRing(engine::GameObject& root, int parts) {
    auto& platform = root.AddComponent<Kestrune::Platform>();
    // The distance of the ball from the axis, the same value that BuildPlayer places the ball at.
    platform.maxRadius = kBallRadius;
    const float wedge = 360.0f / static_cast<float>(parts);
    // Half-width at the middle of the ball's band: the wedge edges there, neighbours overlapping a
    // little towards the axis and leaving a hair's gap outwards that the test sphere bridges.
    const float halfWidth = std::tan(wedge * 0.5f * engine::Mathf::Deg2Rad) * 1.0f;
    // The box spans the full band, although halfWidth is worked out at distance 1. For 8 parts it
    // is tan 22.5 = 0.414, a box 0.83 wide; for 12 parts tan 15 = 0.268, a box 0.54 wide.
    const float depth = kRingOuterRadius - kRingInnerRadius;
    const auto& mesh = WedgeMesh(parts);
    const auto material = Shared(kPlatformMaterial);
    for (int k = 0; k < parts; ++k) {
        auto& part = engine::GameObject::Create("Part " + std::to_string(k), &root.transform());
        // Part 0 lies on +Z and the angle grows towards +X: of 8 parts, part 2 is at 90 degrees
        // and sits at (kRingMiddle, 0, 0). The position and the yaw must use the same angle, or
        // the wedge would not face outwards.
        const float angle = static_cast<float>(k) * wedge;
        const float radians = angle * engine::Mathf::Deg2Rad;
        part.transform().SetLocalPosition(Vector3(std::sin(radians), 0.0f, std::cos(radians)) * kRingMiddle);
        part.transform().SetLocalEulerAngles(Vector3(0.0f, angle, 0.0f));
        part.SetTag(Kestrune::Platform::kPlatformTag);
        auto& box = part.AddComponent<engine::BoxCollider>();
        box.SetSize(Vector3(halfWidth * 2.0f, kRingThickness, depth));
        Draw(part, mesh, material);
        // Added in order of angle, so index k in the list is the part at k * wedge degrees.
        platform.platformParts.emplace_back(&part.transform());
    }
}

void BuildMoney(engine::GameObject& root) {
    // AddMoney moves the first child out to the platform's money radius; the coin stands on the ring,
    // its face towards the axis.
    static const auto coinMesh = engine::Mesh::Cylinder(0.15f, 0.05f, 20);
    // The holder has to stay the root's first child and keep its own transform free, as that is
    // what gets moved. The coin's height and turn therefore sit one level deeper.
    auto& holder = engine::GameObject::Create("Coin", &root.transform());
    auto& coin = engine::GameObject::Create("CoinMesh", &holder.transform());
    // Half the ring's thickness reaches its top; with a coin radius of 0.15, the further 0.17
    // leaves the rim 0.02 above it.
    coin.transform().SetLocalPosition(Vector3(0.0f, kRingThickness * 0.5f + 0.17f, 0.0f));
    coin.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    Draw(coin, coinMesh, Shared(kMoneyMaterial));
}

// The height of 2 is what the scale of PillarRoot in BuildTower is reckoned from; changing one
// needs the other changed too.
void BuildPillar(engine::GameObject& root) {
    static const auto mesh = engine::Mesh::Cylinder(kPillarRadius, 2.0f, 40);
    Draw(engine::GameObject::Create("PillarMesh", &root.transform()), mesh, Shared(kPillarMaterial));
}

// The mesh is a child so that it can be moved apart from the ball's own transform. BuildHitMarks
// finds it by the name BallMesh.
void BuildBall(engine::GameObject& root) {
    static const auto mesh = engine::Mesh::Sphere(kBallModelRadius, 32, 20);
    auto& model = engine::GameObject::Create("BallMesh", &root.transform());
    model.transform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    Draw(model, mesh, Shared(kBallMaterial));
}

void BuildDebris(engine::GameObject& root) {
    static const auto mesh = engine::Mesh::Sphere(0.5f, 12, 8);
    const auto material = Shared(kBallMaterial);
    for (int k = 0; k < kDebrisPieces; ++k) {
        auto& piece = engine::GameObject::Create("Piece " + std::to_string(k), &root.transform());
        // Spreads the pieces evenly on a circle of radius 0.1, with odd ones 0.05 higher, so they
        // do not all start in one plane.
        const float angle = static_cast<float>(k) * 360.0f / kDebrisPieces * engine::Mathf::Deg2Rad;
        piece.transform().SetLocalPosition(
            Vector3(std::cos(angle) * 0.1f, 0.05f * static_cast<float>(k % 2), std::sin(angle) * 0.1f));
        // The mesh has a diameter of 1, so the scale is the piece's width: pieces 0, 3, 6 and so
        // on are 0.22 wide, the others 0.15. They get a body but no collider here.
        const float size = k % 3 == 0 ? 0.22f : 0.15f;
        piece.transform().SetLocalScale(Vector3(size, size, size));
        auto& body = piece.AddComponent<engine::Rigidbody>();
        body.SetMass(0.6f);
        body.SetDrag(0.5f);
        Draw(piece, mesh, material);
    }
}

void BuildWinParticle(engine::GameObject& root) {
    root.AddComponent<Kestrune::EffectState>();
    auto& ps = root.AddComponent<engine::ParticleSystem>();
    ps.main.duration = 0.6f;
    ps.main.loop = false;
    // Nothing plays at creation; the effect has to be started by the code that holds it. The trail
    // and the combo effect below are set up the same way.
    ps.main.playOnAwake = false;
    ps.main.startLifetime = engine::MinMaxCurve(1.4f, 2.4f);
    ps.main.startSpeed = engine::MinMaxCurve(5.0f, 9.0f);
    ps.main.startSize = engine::MinMaxCurve(0.12f, 0.26f);
    ps.main.startColor = engine::MinMaxGradient(Color(1.0f, 0.3f, 0.5f, 1), Color(0.3f, 0.8f, 1.0f, 1));
    ps.main.gravityModifier = 0.8f;
    ps.main.maxParticles = 120;
    ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps.emission.rateOverTime = 0.0f;
    // The system emits only through these bursts, since the rate is zero. Both start within the
    // 0.6 second duration, and their 70 + 40 = 110 particles fit under the limit of 120; raise the
    // limit along with the counts.
    ps.emission.bursts = {engine::ParticleSystem::Burst{0.0f, 70, 1, 0.01f},
                          engine::ParticleSystem::Burst{0.25f, 40, 1, 0.01f}};
    ps.shape.shapeType = engine::ParticleSystemShapeType::Cone;
    ps.shape.angle = 40.0f;
    ps.shape.radius = 0.8f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.end = Color(1, 1, 1, 0);
}

void BuildTrail(engine::GameObject& root) {
    root.AddComponent<Kestrune::EffectState>();
    auto& ps = root.AddComponent<engine::ParticleSystem>();
    ps.main.loop = true;
    ps.main.playOnAwake = false;
    ps.main.startLifetime = engine::MinMaxCurve(0.18f, 0.28f);
    // The particles have no speed and live in world space, so they stay where they were emitted,
    // and it is the ball's movement that draws the trail.
    ps.main.startSpeed = 0.0f;
    ps.main.startSize = engine::MinMaxCurve(0.32f, 0.42f);
    ps.main.startColor = Color(1.0f, 0.45f, 0.6f, 0.45f);
    ps.main.maxParticles = 24;
    ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // At 60 a second and at most 0.28 seconds of life about 17 are alive at once, below the limit
    // of 24.
    ps.emission.rateOverTime = 60.0f;
    ps.shape.enabled = false;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.end = 0.2f;
    ps.colorOverLifetime.enabled = true;
}

void BuildComboEffect(engine::GameObject& root) {
    root.AddComponent<Kestrune::EffectState>();
    auto& ps = root.AddComponent<engine::ParticleSystem>();
    ps.main.loop = true;
    ps.main.playOnAwake = false;
    ps.main.startLifetime = engine::MinMaxCurve(0.25f, 0.45f);
    ps.main.startSpeed = engine::MinMaxCurve(0.5f, 1.5f);
    ps.main.startSize = engine::MinMaxCurve(0.25f, 0.5f);
    ps.main.startColor = engine::MinMaxGradient(Color(1.0f, 0.85f, 0.2f, 0.9f), Color(1.0f, 0.35f, 0.1f, 0.9f));
    // Negative gravity lets the sparks rise.
    ps.main.gravityModifier = -0.4f;
    ps.main.maxParticles = 48;
    ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With the longest life of 0.45 seconds about 41 particles are alive at once, below the limit
    // of 48.
    ps.emission.rateOverTime = 90.0f;
    ps.shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    ps.shape.radius = kBallModelRadius;
    ps.sizeOverLifetime.enabled = true;
    ps.colorOverLifetime.enabled = true;
}

}  // namespace

// Makes the materials if needed, so it also works before RegisterGameTemplates. The pointer is
// borrowed: it does not keep the material alive, the registry does. The obstacle material below
// follows the same rules.
const engine::Material* DefaultPlatformMaterial() {
    MakeMaterials();
    return Shared(kPlatformMaterial).get();
}

const engine::Material* ObstaclePlatformMaterial() {
    MakeMaterials();
    return Shared(kObstacleMaterial).get();
}

void RegisterGameTemplates() {
    MakeMaterials();
    // Both ring kinds share one builder and differ only in the part count, which also picks the
    // wedge mesh.
    engine::Templates::Register(kPlatform8Template, [](engine::GameObject& root) { BuildRing(root, 8); });
    engine::Templates::Register(kPlatform12Template, [](engine::GameObject& root) { BuildRing(root, 12); });
    engine::Templates::Register(kMoneyTemplate, BuildMoney);
    engine::Templates::Register(kPillarTemplate, BuildPillar);
    engine::Templates::Register(kBallTemplate, BuildBall);
    engine::Templates::Register(kBallDebrisTemplate, BuildDebris);
    engine::Templates::Register(kWinParticleTemplate, BuildWinParticle);
    engine::Templates::Register(kBallTrailTemplate, BuildTrail);
    engine::Templates::Register(kComboEffectTemplate, BuildComboEffect);
    Kestrune::EffectTemplates::Register();
}

}  // namespace Ringfall
