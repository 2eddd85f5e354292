#include "ads/SettingsGDPRButton.h"

#include "ads/AdsManager.h"
#include "ads/GDPRPanel.h"

namespace Kestrune {

bool SettingsGDPRButton::IsActive() { return AdsManager::Settings().IsGDPREnabled(); }

void SettingsGDPRButton::OnClick() {
    GDPRPanel::OpenWindow();
    if (auto& sound = ButtonSound()) sound();
}

std::function<void()>& SettingsGDPRButton::ButtonSound() {
    static std::function<void()> sound;
    return sound;
}

}  // namespace Kestrune
