#pragma once
// The ear of the scene. Its static volume and pause act on everything the mixer plays.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // Master volume, 0..1.
    static float volume();
    static void SetVolume(float volume);
    // While paused nothing sounds and no clip advances; sources keep their places.
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
