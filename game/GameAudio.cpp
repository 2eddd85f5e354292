#include "game/GameAudio.h"

#include "core/PrefsSettings.h"

namespace Kestrune {
namespace {

// Defaults of a new audio settings asset.
constexpr int kDefaultShortVibration = 20;
constexpr int kDefaultLongVibration = 80;

struct State {
    GameAudio::SoundHandler sound;
    int soundNumber = 0;
    GameAudio::VibrateHandler vibrate;
    std::function<bool()> vibrationSetting;
    int shortVibration = kDefaultShortVibration;
    int longVibration = kDefaultLongVibration;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

int GameAudio::SetSoundHandler(SoundHandler handler) {
    // Numbers keep growing across resets, so a stale number never matches a newer handler.
    static int lastNumber = 0;
    Current().sound = std::move(handler);
    Current().soundNumber = ++lastNumber;
    return Current().soundNumber;
}
void GameAudio::ClearSoundHandler(int handlerNumber) {
    if (Current().soundNumber != handlerNumber) return;
    Current().sound = nullptr;
    Current().soundNumber = 0;
}
int GameAudio::soundHandlerNumber() {
    return Current().soundNumber;
}
bool GameAudio::HasSoundHandler() {
    return static_cast<bool>(Current().sound);
}
void GameAudio::PlaySound(GameSound sound, float volume, float pitch) {
    if (Current().sound) Current().sound(sound, volume, pitch);
}

void GameAudio::SetVibrateHandler(VibrateHandler handler) {
    Current().vibrate = std::move(handler);
}
void GameAudio::Vibrate(int milliseconds) {
    if (Current().vibrate) Current().vibrate(milliseconds);
}

void GameAudio::SetVibrationSettingReader(std::function<bool()> reader) {
    Current().vibrationSetting = std::move(reader);
}
bool GameAudio::IsVibrationEnabled() {
    if (Current().vibrationSetting) return Current().vibrationSetting();
    // Reading the typed settings before they are loaded throws; a game scene built without the
    // start-up scene (tests, tools) simply does not vibrate.
    if (!PrefsSettings::prefsSettings) return false;
    return PrefsSettings::GetBool(PrefsSettings::Key::Vibration);
}

int GameAudio::shortVibration() {
    return Current().shortVibration;
}
int GameAudio::longVibration() {
    return Current().longVibration;
}
void GameAudio::SetVibrationDurations(int shortMilliseconds, int longMilliseconds) {
    Current().shortVibration = shortMilliseconds;
    Current().longVibration = longMilliseconds;
}

void GameAudio::ResetHandlers() {
    Current() = State{};
}

}  // namespace Kestrune
