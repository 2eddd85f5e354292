#pragma once
// The settings-menu button that reopens the consent panel; shown only when consent is required.
// It takes part in the settings column through IsActive and OnClick, the two operations every
// setting button offers.
#include <functional>

#include "ui/SettingsButtonBase.h"

namespace Kestrune {

class SettingsGDPRButton : public SettingsButtonBase {
public:
    virtual bool IsActive();
    virtual void OnClick();

    // Plays the menu's button sound; wired to the audio service, silent until then.
    static std::function<void()>& ButtonSound();
};

}  // namespace Kestrune
