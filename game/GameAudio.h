#pragma once
// The game's sounds and vibrations, behind one seam: the audio service (AudioController with the
// sound tables of its settings asset, and the device vibrator) installs the handlers once it runs.
// Without them the game is silent and still; nothing else changes.
#include <functional>

namespace Kestrune {

// The entries of the sound table the game plays.
enum class GameSound {
    PlatformDestruct,  // sounds.platformDestructAudioClip
    PlatformBounce,    // sounds.platformBounceAudioClip
    GameOver,          // sounds.gameOverAudioClip
    GameWin,           // sounds.gameWinAudioClip
    PlayerHit,         // sounds.playerHitAudioClip
};

class GameAudio {
public:
    GameAudio() = delete;

    using SoundHandler = std::function<void(GameSound sound, float volume, float pitch)>;
    using VibrateHandler = std::function<void(int milliseconds)>;

    // AudioController.PlaySound(clip, volume, pitch). Returns a number naming this handler, for
    // ClearSoundHandler.
    static int SetSoundHandler(SoundHandler handler);
    // Removes the handler, if it is still the one SetSoundHandler named `handlerNumber`.
    static void ClearSoundHandler(int handlerNumber);
    static bool HasSoundHandler();
    // The number of the handler set now, 0 for none.
    static int soundHandlerNumber();
    static void PlaySound(GameSound sound, float volume, float pitch);

    // Vibration.Vibrate(milliseconds).
    static void SetVibrateHandler(VibrateHandler handler);
    static void Vibrate(int milliseconds);

    // The stored Vibration setting: read from the typed settings once they are loaded, off before.
    static void SetVibrationSettingReader(std::function<bool()> reader);
    static bool IsVibrationEnabled();

    // vibrations.shortVibration and vibrations.longVibration of the audio settings, milliseconds.
    static int shortVibration();
    static int longVibration();
    static void SetVibrationDurations(int shortMilliseconds, int longMilliseconds);

    // No handlers, default durations (tests).
    static void ResetHandlers();
};

}  // namespace Kestrune
