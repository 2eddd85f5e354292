#pragma once
// A title, a message and an OK button that reports back to the opener once.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class AlertPopup : public PanelView {
public:
    inline static const std::string kTitleKey = "title";
    inline static const std::string kMessageKey = "message";

    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> messageLabel;
    engine::Ref<engine::Button> okButton;
    ArgsHandler onClose;

    void PutData(ArgsPtr args) override;
    void OnOk();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    bool closing_ = false;
};

}  // namespace Reward
