/*
 * Describes two particle effects as build functions and registers each under its template name. A
 * build function receives the root object and adds the configured components to it. Both effects
 * are one-shot and wait to be played, since looping and playing on awake are off; only the hit
 * mark also gets a component that deactivates it.
 */
#include "game/EffectTemplates.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/EffectDisablers.h"

namespace Kestrune {

namespace {

void BuildHitParticle(engine::GameObject& root) {
    // The hemisphere opens along +Z; turned so the splash rises from the ring top.
    root.transform().SetLocalEulerAngles(engine::Vector3(-90.0f, 0.0f, 0.0f));
    engine::ParticleSystem& ps = root.AddComponent<engine::ParticleSystem>();
    ps.main.duration = 0.3f;
    ps.main.loop = false;
    ps.main.playOnAwake = false;
    // The last particle dies 0.45 seconds after the burst, so the disabler's 0.1 second checks
    // turn the mark off after about half a second.
    ps.main.startLifetime = engine::MinMaxCurve(0.25f, 0.45f);
    ps.main.startSpeed = engine::MinMaxCurve(0.8f, 1.8f);
    ps.main.startSize = engine::MinMaxCurve(0.1f, 0.2f);
    // The ball's own colour, splashed on the ring.
    ps.main.startColor =
        engine::MinMaxGradient(engine::Color(1, 0.3f, 0.5f, 0.95f), engine::Color(1, 0.6f, 0.7f, 0.95f));
    ps.main.gravityModifier = 0.6f;
    ps.main.maxParticles = 16;
    // Local space: the mark turns with the platform it is parented to.
    ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    // With no steady rate the burst at time 0 is the only source, and its 12 particles fit under
    // the cap of 16.
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {engine::ParticleSystem::Burst{0.0f, 12, 1, 0.01f}};
    ps.shape.shapeType = engine::ParticleSystemShapeType::Hemisphere;
    ps.shape.radius = 0.15f;
    ps.sizeOverLifetime.enabled = true;
    ps.colorOverLifetime.enabled = true;
    root.AddComponent<ParticleDisabler>();
}

void BuildMoneyConfetti(engine::GameObject& root) {
    engine::ParticleSystem& ps = root.AddComponent<engine::ParticleSystem>();
    ps.main.duration = 0.5f;
    ps.main.loop = false;
    ps.main.playOnAwake = false;
    ps.main.startLifetime = engine::MinMaxCurve(0.8f, 1.4f);
    ps.main.startSpeed = engine::MinMaxCurve(3.0f, 6.0f);
    ps.main.startSize = engine::MinMaxCurve(0.08f, 0.18f);
    ps.main.startColor =
        engine::MinMaxGradient(engine::Color(1.0f, 0.82f, 0.2f, 1), engine::Color(0.3f, 0.9f, 0.4f, 1));
    ps.main.gravityModifier = 1.0f;
    // One burst of 45 fits; replayed while all 45 still live, the effect has room for only 15
    // more.
    ps.main.maxParticles = 60;
    ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {engine::ParticleSystem::Burst{0.0f, 45, 1, 0.01f}};
    ps.shape.shapeType = engine::ParticleSystemShapeType::Cone;
    ps.shape.angle = 35.0f;
    ps.shape.radius = 0.3f;
    ps.colorOverLifetime.enabled = true;
}

}  // namespace

void EffectTemplates::Register() {
    // Each name is looked up on its own, so a template registered earlier under either name is
    // kept.
    if (!engine::Templates::Find(kHitParticle)) engine::Templates::Register(kHitParticle, BuildHitParticle);
    if (!engine::Templates::Find(kMoneyConfetti))
        engine::Templates::Register(kMoneyConfetti, BuildMoneyConfetti);
}

}  // namespace Kestrune
