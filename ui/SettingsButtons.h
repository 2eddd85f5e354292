/*
 * Declares the buttons that fill the settings column. SettingsPanel gives a button a place only
 * when its IsActive() returns true: the two toggles always claim one, while the link follows its
 * own isActive flag.
 */
#pragma once
// The setting buttons of the column: sound on/off, vibration on/off and a link.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UiTexture.h"
#include "ui/SettingsButtonBase.h"

namespace Kestrune {

class SettingsSoundToggleButton : public SettingsButtonBase {
public:
    engine::Ref<engine::Image> imageRef;
    const engine::UiTexture* activeSprite = nullptr;
    const engine::UiTexture* disableSprite = nullptr;
    bool isActive = true;

    bool IsActive() override { return true; }
    void OnClick() override;

protected:
    void Start() override;
};

class SettingsVibrationToggleButton : public SettingsButtonBase {
public:
    engine::Ref<engine::Image> imageRef;
    const engine::UiTexture* activeSprite = nullptr;
    const engine::UiTexture* disableSprite = nullptr;
    bool isActive = true;

    bool IsActive() override { return true; }
    void OnClick() override;

protected:
    void Start() override;
};

class SettingsLinkButton : public SettingsButtonBase {
public:
    bool isActive = true;
    std::string url;

    // False leaves no gap in the column: InitPositions gives this button no slot and the next one
    // moves up into it.
    bool IsActive() override { return isActive; }
    void OnClick() override;
};

}  // namespace Kestrune
