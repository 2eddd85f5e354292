#include "engine/backend/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace {

using namespace engine;

// The test environment selects SDL's dummy driver; opening must fail softly and leave the
// mixer on the frame clock, so tests stay deterministic.
TEST(SdlAudioOutput, DummyDriverFallsBackToTheFrameClock) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Debug::Capture capture;
    EXPECT_FALSE(SdlAudioOutput::Open());
    EXPECT_FALSE(SdlAudioOutput::isOpen());
    EXPECT_FALSE(AudioMixer::deviceDriven());
    EXPECT_TRUE(capture.Contains("Audio:"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    SdlAudioOutput::Close();
    EXPECT_FALSE(AudioMixer::deviceDriven());
}

}  // namespace
