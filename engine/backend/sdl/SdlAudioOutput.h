#pragma once
// The SDL audio device behind the software mixer: float32 stereo at the mixer's rate, filled by
// AudioMixer::Mix on SDL's audio thread. While it is open the device drives the mixer's clock.
//
// The window back end calls Open after SDL starts and Close before SDL quits. Without a usable
// device (none, or SDL_AUDIODRIVER=dummy) Open logs one line and returns false, and the mixer keeps
// its headless clock so clips still end on time.
namespace engine {

class SdlAudioOutput {
public:
    static bool Open();
    static void Close();
    static bool isOpen();
};

}  // namespace engine
