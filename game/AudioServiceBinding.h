#pragma once
// Routes the game's sounds and vibrations to the UI kit's services once they run: each GameSound to
// AudioController::PlaySound with the clip of the sound table, vibrations to Vibration::Vibrate with
// the durations of the audio settings.
namespace Kestrune {

class AudioServiceBinding {
public:
    AudioServiceBinding() = delete;

    // Installs the handlers when the audio service runs and GameAudio has no sound handler yet (a
    // test's recorder stays); true when the game's sounds now go to the service.
    static bool Install();
    static bool IsInstalled();
};

}  // namespace Kestrune
