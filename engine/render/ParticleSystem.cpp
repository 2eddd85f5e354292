/*
 * Runs each emitter as a small state machine over a flat particle list. SimulateAll visits the
 * registered systems, starts those due to play and calls Simulate, which first ages and moves the
 * living particles and then emits new ones for the elapsed time. EmitOne does every spawn, whether
 * it comes from the rate, a burst or a direct Emit. Particles stay in the simulation space they
 * were born in, and the colour, size and position queries derive current values on demand without
 * changing them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {
constexpr float kGravity = -9.81f;
}

float MinMaxCurve::Evaluate() const {
    // Equal ends skip the random draw, so a constant does not advance the shared random sequence.
    return min == max ? max : Random::Range(min, max);
}
Color MinMaxGradient::Evaluate() const {
    return min == max ? max : Color::Lerp(min, max, Random::value());
}

ParticleSystem::ParticleSystem() {
    // The registry is handed this raw pointer, so the destructor has to take it out again before
    // the object goes.
    RenderRegistry::Get().particleSystems().Add(this);
    RenderRegistry::Install();
}

ParticleSystem::~ParticleSystem() {
    RenderRegistry::Get().particleSystems().Remove(this);
}

void ParticleSystem::Reserve() {
    const auto cap = static_cast<std::size_t>(std::max(0, main.maxParticles));
    if (particles_.capacity() < cap) particles_.reserve(cap);
    // A changed number of bursts resets the progress of all of them, not just the added ones.
    if (burstCyclesDone_.size() != emission.bursts.size()) burstCyclesDone_.assign(emission.bursts.size(), 0);
}

void ParticleSystem::Play() {
    // An explicit Play or Stop before the first tick counts as the automatic start, so SimulateAll
    // will not override it later.
    playOnAwakeDone_ = true;
    if (state_ == State::Paused) {
        state_ = stateBeforePause_;
        // Paused while playing or stopping, the system simply resumes with its clock intact;
        // paused while stopped, it falls through to a fresh start.
        if (state_ != State::Stopped) return;
    }
    if (state_ == State::Playing) return;
    if (state_ == State::Stopped) {
        time_ = 0.0f;
        emitCarry_ = 0.0f;
        delayLeft_ = main.startDelay;
        burstCyclesDone_.assign(emission.bursts.size(), 0);
    }
    Reserve();
    state_ = State::Playing;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playOnAwakeDone_ = true;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        state_ = State::Stopped;
        return;
    }
    if (state_ == State::Stopped) return;
    // Living particles keep moving in Stopping, and Simulate turns that into Stopped once the last
    // one dies.
    state_ = particles_.empty() ? State::Stopped : State::Stopping;
}

void ParticleSystem::Pause() {
    // A second Pause must not get past here, or the saved state would become Paused and Play could
    // not restore the real one.
    if (state_ == State::Paused) return;
    stateBeforePause_ = state_;
    state_ = State::Paused;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

bool ParticleSystem::IsAlive() const {
    if (!particles_.empty()) return true;
    // With no particles left, a paused system counts as alive only if resuming it would emit more.
    if (state_ == State::Paused) return stateBeforePause_ == State::Playing;
    return state_ == State::Playing;
}

void ParticleSystem::Emit(int count) {
    Reserve();
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the request is dropped, not queued; the rate carry and burst count that asked for
    // it are spent all the same.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Vector3 position = Vector3::zero;
    Vector3 direction = Vector3::forward;
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                direction = Random::onUnitSphere();
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere)
                    direction.z = Mathf::Abs(direction.z);
                // Distance is drawn evenly along the radius, not by volume, so particles crowd
                // towards the centre.
                position = direction * (shape.radius * Random::value());
                break;
            }
            case ParticleSystemShapeType::Cone: {
                const Vector2 disc = Random::insideUnitCircle();
                position = Vector3(disc.x, disc.y, 0.0f) * shape.radius;
                // Farther from the axis leans outwards more, up to the cone angle at the rim.
                const float spread = std::tan(shape.angle * Mathf::Deg2Rad);
                // With an angle of 25 the spread is about 0.466: a particle at the rim leans 25
                // degrees from the axis, one halfway out about 13, one at the centre none.
                direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).normalized();
                break;
            }
            case ParticleSystemShapeType::Box: {
                position = Vector3((Random::value() - 0.5f) * shape.scale.x,
                                   (Random::value() - 0.5f) * shape.scale.y,
                                   (Random::value() - 0.5f) * shape.scale.z);
                direction = Vector3::forward;
                break;
            }
        }
    }
    Particle p;
    // The floor keeps the lifetime above zero, since CurrentColor and CurrentSize divide by it.
    // Reordering the draws from here on would change what a seeded run produces.
    p.startLifetime = std::max(1e-4f, main.startLifetime.Evaluate());
    p.remainingLifetime = p.startLifetime;
    const float speed = main.startSpeed.Evaluate();
    p.startSize = main.startSize.Evaluate();
    p.startColor = main.startColor.Evaluate();
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        // World particles take the transform once, at birth, and then ignore the object's
        // movement; local ones follow it because WorldPosition applies the transform at each
        // query.
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // A stopped system still passes, so particles made by a direct Emit age and die without Play.
    if (state_ == State::Paused || dt <= 0.0f) return;
    dt *= main.simulationSpeed;

    // Age and move what is alive; the dead are swapped out (order does not matter for drawing).
    Vector3 gravity(0.0f, kGravity * main.gravityModifier * dt, 0.0f);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        // Local velocities live in the object's axes, so world-down gravity is turned into them;
        // otherwise a tilted emitter would pull its particles sideways.
        gravity = transform().InverseTransformDirection(gravity);
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) {
            // The last particle now sits at this index and has not been aged yet, so the loop
            // continues without advancing i.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.velocity += gravity;
        p.position += p.velocity * dt;
        ++i;
    }

    // Emission follows the ageing loop, so new particles are first moved on the next call.
    if (state_ == State::Playing) {
        float step = dt;
        if (delayLeft_ > 0.0f) {
            // Only the rest of the step after the delay emits: with 0.05 s of delay left and a
            // step of 0.2, emission runs for 0.15.
            const float used = std::min(delayLeft_, step);
            delayLeft_ -= used;
            step -= used;
        }
        // Cycle by cycle, so bursts and looping see every cycle end; capped against absurd steps.
        for (int guard = 0; step > 0.0f && state_ == State::Playing && guard < 1000; ++guard) {
            // A zero duration would leave the step unconsumed on every pass, so each cycle lasts
            // at least a millisecond.
            const float duration = std::max(main.duration, 1e-3f);
            const float left = duration - time_;
            float advanced = step, until = time_ + step;
            // A step crossing the cycle end is split: at time 4.9 of 5 with a step of 0.3, this
            // pass covers 0.1 and the remaining 0.2 goes to the next cycle if the system loops.
            if (step >= left) {
                advanced = left;
                until = duration;
            }
            step = step >= left ? step - left : 0.0f;
            time_ = until;
            if (emission.enabled) {
                // The fraction carries over so low rates still emit: at 10 per second and steps of
                // 0.016 each adds 0.16, the seventh reaches 1.12, emits one and keeps 0.12.
                emitCarry_ += emission.rateOverTime * advanced;
                const int n = static_cast<int>(emitCarry_);
                emitCarry_ -= static_cast<float>(n);
                for (int k = 0; k < n; ++k) EmitOne();
                for (std::size_t b = 0; b < emission.bursts.size(); ++b) {
                    const Burst& burst = emission.bursts[b];
                    const int cycles = std::max(1, burst.cycleCount);
                    // Cycles fire in order as the cycle clock passes them; one exactly at the end still
                    // fires.
                    while (burstCyclesDone_[b] < cycles) {
                        // The done count gives the next firing time: from time 0 with three cycles
                        // 0.5 apart, a pass up to 0.6 fires those at 0 and 0.5 and leaves the one
                        // at 1.0 waiting.
                        const float at =
                            burst.time + burstCyclesDone_[b] * std::max(burst.repeatInterval, 1e-3f);
                        const bool due = at < until || (until >= duration && at <= duration);
                        if (!due) break;
                        for (int k = 0; k < burst.count; ++k) EmitOne();
                        ++burstCyclesDone_[b];
                    }
                }
            }
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0.0f;
                    // Bursts fire again in each loop only because their counts return to zero
                    // together with the clock.
                    std::fill(burstCyclesDone_.begin(), burstCyclesDone_.end(), 0);
                } else {
                    state_ = State::Stopping;
                }
            }
        }
    }
    // Also catches a cycle that ended just above with nothing alive, which stops within the same
    // call.
    if (state_ == State::Stopping && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::SimulateAll(float dt) {
    RenderRegistry::Get().particleSystems().ForEach([dt](ParticleSystem& system) {
        // Inactive objects are passed over before the flag is touched, so play on awake waits for
        // the first tick on which the object is active.
        if (system.IsDestroyRequested() || !system.gameObject().activeInHierarchy()) return;
        if (!system.playOnAwakeDone_) {
            system.playOnAwakeDone_ = true;
            if (system.main.playOnAwake) system.Play();
        }
        system.Simulate(dt);
    });
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::World
               ? particle.position
               : transform().TransformPoint(particle.position);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!colorOverLifetime.enabled) return particle.startColor;
    // Runs from 0 at birth towards 1 at death: a lifetime of 5 with 2 left gives 0.6.
    const float age = 1.0f - particle.remainingLifetime / particle.startLifetime;
    return particle.startColor * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, age);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) return particle.startSize;
    const float age = 1.0f - particle.remainingLifetime / particle.startLifetime;
    return particle.startSize * Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, age);
}

Bounds ParticleSystem::localBounds() const {
    if (particles_.empty()) return Bounds();
    // The result is in the object's space whichever space is simulated, so world positions are
    // brought back through the inverse transform.
    const Matrix4x4 toLocal = transform().worldToLocalMatrix();
    Bounds b;
    bool first = true;
    for (const Particle& p : particles_) {
        const Vector3 local = main.simulationSpace == ParticleSystemSimulationSpace::World
                                  ? toLocal.MultiplyPoint3x4(p.position)
                                  : p.position;
        if (first) {
            // The first particle seeds the box; growing a default one instead could pull in a
            // point where no particle is.
            b = Bounds(local, Vector3::zero);
            first = false;
        } else {
            b.Encapsulate(local);
        }
    }
    return b;
}

const Material& ParticleSystem::DefaultMaterial() const {
    // Built on the first call and shared by all systems, which also keeps the returned reference
    // valid after the call.
    static const Material particles(Shader::UnlitTransparent, "Default-Particle");
    return particles;
}

}  // namespace engine
