#pragma once
// A particle emitter simulated by the frame loop (after Update, with Time::deltaTime) and drawn as
// camera-facing quads. Random draws come from engine::Random, so a seeded run repeats exactly.
// Particle storage is reserved up to maxParticles, so a warm system allocates nothing per frame.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A constant, or a random value between two constants.
struct MinMaxCurve {
    float min = 0.0f;
    float max = 0.0f;
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : min(constant), max(constant) {}
    MinMaxCurve(float a, float b) : min(a), max(b) {}
    float constant() const { return max; }
    float Evaluate() const;
};

// A colour, or a random blend between two colours.
struct MinMaxGradient {
    Color min = Color::white;
    Color max = Color::white;
    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : min(c), max(c) {}
    MinMaxGradient(const Color& a, const Color& b) : min(a), max(b) {}
    Color color() const { return max; }
    Color Evaluate() const;
};

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxGradient startColor = Color::white;
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
    };
    struct Burst {
        float time = 0.0f;
        int count = 30;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;           // cone opening, degrees
        Vector3 scale = Vector3::one;  // box size
    };
    // Multiplies the start colour from `start` to `end` over each particle's life.
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::white;
        Color end = Color(1, 1, 1, 0);
    };
    // Multiplies the start size from `start` to `end` over each particle's life.
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1.0f;
        float end = 0.0f;
    };

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
        float startSize = 1.0f;
        Color startColor = Color::white;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;

    // Starts emitting (from time 0 when stopped; resumes when paused).
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    // Emits at once, playing or not.
    void Emit(int count);
    // Advances by dt seconds (the frame loop calls this); nothing moves while paused.
    void Simulate(float dt);

    // Playing, or particles still alive after a Stop.
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Stopping; }
    bool isEmitting() const { return state_ == State::Playing; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isPaused() const { return state_ == State::Paused; }
    // Particles alive, or more to come.
    bool IsAlive() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    Vector3 WorldPosition(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

    DrawKind drawKind() const override { return DrawKind::Particles; }
    Bounds localBounds() const override;

    // The frame loop's step over every live system on an active object.
    static void SimulateAll(float dt);

protected:
    const Material& DefaultMaterial() const override;

private:
    enum class State { Stopped, Playing, Stopping, Paused };
    void EmitOne();
    void Reserve();

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    State stateBeforePause_ = State::Stopped;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<int> burstCyclesDone_;
    bool playOnAwakeDone_ = false;
};

}  // namespace engine
