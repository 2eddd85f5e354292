#pragma once
// The settings-menu button that reopens the consent panel; shown only when consent is required.
// It takes part in the settings column through IsActive and OnClick, the two operations every
// setting button offers.
#include "ui/SettingsButtonBase.h"

namespace Kestrune {

class SettingsGDPRButton : public SettingsButtonBase {
public:
    virtual bool IsActive();
    virtual void OnClick();
};

}  // namespace Kestrune
