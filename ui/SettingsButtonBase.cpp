/*
 * Links a settings button to its panel and its place in the list.
 */
#include "ui/SettingsButtonBase.h"

#include "ui/SettingsPanel.h"

namespace Kestrune {

void SettingsButtonBase::Init(int index_, SettingsPanel* settingsPanel_) {
    index = index_;
    settingsPanel = settingsPanel_;
    // Null when the object has a plain transform, so callers must check RectTransform().
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

SettingsPanel* SettingsButtonBase::Panel() const {
    return settingsPanel.get();
}

}  // namespace Kestrune
