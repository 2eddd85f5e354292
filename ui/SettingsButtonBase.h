#pragma once
// Base of every button in the settings column: its place in the list, its panel, its rectangle,
// whether it takes part in the column, and its press.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Kestrune {

class SettingsPanel;

class SettingsButtonBase : public engine::Behaviour {
public:
    virtual bool IsActive() = 0;
    virtual void OnClick() = 0;

    void Init(int index_, SettingsPanel* settingsPanel_);
    engine::RectTransform* RectTransform() const { return rectTransform.get(); }
    int Index() const { return index; }
    SettingsPanel* Panel() const;

protected:
    int index = 0;
    engine::Ref<SettingsPanel> settingsPanel;
    engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace Kestrune
