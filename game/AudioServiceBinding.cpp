/*
 * Connects GameAudio to AudioController and Vibration through two handlers that capture nothing,
 * and keeps the number of the sound handler it set to tell later whether that handler is still in
 * place.
 */
#include "game/AudioServiceBinding.h"

#include "game/GameAudio.h"
#include "ui/AudioController.h"
#include "ui/Vibration.h"

namespace Kestrune {
namespace {

// Zero means this binding has not set a handler yet, which is why IsInstalled tests for it first.
int& HandlerNumber() {
    static int number = 0;
    return number;
}

const AudioClipRef& ClipOf(GameSound sound) {
    const Sounds& table = AudioController::Sounds();
    switch (sound) {
        case GameSound::PlatformDestruct:
            return table.platformDestructAudioClip;
        case GameSound::PlatformBounce:
            return table.platformBounceAudioClip;
        case GameSound::GameOver:
            return table.gameOverAudioClip;
        case GameSound::GameWin:
            return table.gameWinAudioClip;
        case GameSound::PlayerHit:
            return table.playerHitAudioClip;
    }
    // A value outside the cases above gets the player-hit clip, so a new GameSound needs its own
    // case.
    return table.playerHitAudioClip;
}

}  // namespace

bool AudioServiceBinding::IsInstalled() {
    // Still ours unless someone cleared it or put their own in.
    return HandlerNumber() != 0 && GameAudio::soundHandlerNumber() == HandlerNumber() &&
           AudioController::Instance();
}

bool AudioServiceBinding::Install() {
    if (IsInstalled()) return true;
    // A sound handler set elsewhere stops the vibration handler from being bound too.
    if (!AudioController::Instance() || GameAudio::HasSoundHandler()) return false;
    HandlerNumber() = GameAudio::SetSoundHandler([](GameSound sound, float volume, float pitch) {
        // The clip is looked up at each sound, and an unset one is skipped.
        if (const AudioClipRef& clip = ClipOf(sound)) AudioController::PlaySound(clip, volume, pitch);
    });
    GameAudio::SetVibrateHandler([](int milliseconds) { Vibration::Vibrate(milliseconds); });
    const Vibrations& durations = AudioController::Vibrations();
    GameAudio::SetVibrationDurations(durations.shortVibration, durations.longVibration);
    return true;
}

}  // namespace Kestrune
