/*
 * Offers the consent question in the settings while consent is enabled; a click opens the panel
 * and plays a sound.
 */
#include "ads/SettingsGDPRButton.h"

#include "ads/AdsManager.h"
#include "ads/GDPRPanel.h"
#include "ui/AudioController.h"

namespace Kestrune {

bool SettingsGDPRButton::IsActive() { return AdsManager::Settings().IsGDPREnabled(); }

void SettingsGDPRButton::OnClick() {
    GDPRPanel::OpenWindow();
    AudioController::PlaySound(AudioController::Sounds().buttonSound);
}

}  // namespace Kestrune
