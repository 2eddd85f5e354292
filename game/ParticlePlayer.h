#pragma once
// Plays and stops the particle effect on an effect object, when the object has one; every effect the
// game starts goes through here, so the logic does not care whether particles are drawn.
namespace engine {
class GameObject;
}

namespace Kestrune {

class ParticlePlayer {
public:
    ParticlePlayer() = delete;
    static void Play(engine::GameObject* effect);
    static void Stop(engine::GameObject* effect);
    // Whether the effect was last played rather than stopped (false for none).
    static bool IsPlaying(const engine::GameObject* effect);
};

}  // namespace Kestrune
