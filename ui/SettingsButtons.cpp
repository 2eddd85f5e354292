/*
 * Implements the sound, vibration and link buttons of the settings column. The toggles read their
 * state from AudioController in Start, and each press flips it, updates the sprite and writes it
 * back.
 */
#include "ui/SettingsButtons.h"

#include "engine/platform/Application.h"
#include "ui/AudioController.h"

namespace Kestrune {

namespace {
// Does nothing when the image is unset or destroyed.
void ShowSprite(const engine::Ref<engine::Image>& image, const engine::UiTexture* sprite) {
    if (engine::Image* target = image.get()) target->SetSprite(sprite);
}
void PlayButtonSound() {
    AudioController::PlaySound(AudioController::Sounds().buttonSound);
}
}  // namespace

void SettingsSoundToggleButton::Start() {
    // Any volume other than zero counts as on.
    isActive = AudioController::GetVolume() != 0.0f;
    ShowSprite(imageRef, isActive ? activeSprite : disableSprite);
}

void SettingsSoundToggleButton::OnClick() {
    isActive = !isActive;
    if (isActive) {
        ShowSprite(imageRef, activeSprite);
        // Turning on sets full volume, not the earlier level: 0.4 becomes 0 on the first press and
        // 1 on the second.
        AudioController::SetVolume(1.0f);
    } else {
        ShowSprite(imageRef, disableSprite);
        AudioController::SetVolume(0.0f);
    }
    // After the change: turning the sound off plays this silently, turning it on audibly.
    PlayButtonSound();
}

void SettingsVibrationToggleButton::Start() {
    isActive = AudioController::IsVibrationEnabled();
    ShowSprite(imageRef, isActive ? activeSprite : disableSprite);
}

void SettingsVibrationToggleButton::OnClick() {
    isActive = !isActive;
    ShowSprite(imageRef, isActive ? activeSprite : disableSprite);
    // Stored before the click sound, which plays for both states.
    AudioController::SetVibrationState(isActive);
    PlayButtonSound();
}

void SettingsLinkButton::OnClick() {
    engine::Application::OpenURL(url);
    PlayButtonSound();
}

}  // namespace Kestrune
