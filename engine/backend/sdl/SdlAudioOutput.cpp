#include "engine/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

SDL_AudioDeviceID g_device = 0;
bool g_ownsSubsystem = false;

void SDLCALL FillBuffer(void* /*userdata*/, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kOutputChannels);
    AudioMixer::Mix(reinterpret_cast<float*>(stream), frames);
}

void ReleaseSubsystem() {
    if (g_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_ownsSubsystem = false;
}

}  // namespace

bool SdlAudioOutput::Open() {
    if (g_device != 0) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning("Audio: no audio device (", SDL_GetError(), "), sounds are mixed silently");
            return false;
        }
        g_ownsSubsystem = true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // The dummy driver would pull samples on a timer of its own; the frame clock is steadier.
    if (!driver || std::strcmp(driver, "dummy") == 0) {
        Debug::Log("Audio: dummy audio driver, sounds are mixed silently on the frame clock");
        ReleaseSubsystem();
        return false;
    }
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = AudioMixer::kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kOutputChannels;
    want.samples = 1024;
    want.callback = FillBuffer;
    SDL_AudioSpec have;
    // No changes allowed: SDL converts to whatever the hardware wants.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_device == 0) {
        Debug::LogWarning("Audio: cannot open the audio device (", SDL_GetError(),
                          "), sounds are mixed silently");
        ReleaseSubsystem();
        return false;
    }
    AudioMixer::SetDeviceDriven(true);
    SDL_PauseAudioDevice(g_device, 0);
    Debug::Log("Audio: playing through '", driver, "' at ", have.freq, " Hz");
    return true;
}

void SdlAudioOutput::Close() {
    if (g_device != 0) {
        // Waits for a running callback, so the mixer is not used after this.
        SDL_CloseAudioDevice(g_device);
        g_device = 0;
    }
    AudioMixer::SetDeviceDriven(false);
    ReleaseSubsystem();
}

bool SdlAudioOutput::isOpen() {
    return g_device != 0;
}

}  // namespace engine
