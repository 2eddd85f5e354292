#pragma once
// The reward layer's settings view: the version line, a close button, two buttons that open the info
// page, and the version button, which is also a hidden door (four taps within a second).
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class Setting : public PanelView {
public:
    static constexpr int kDoorTaps = 4;
    static constexpr double kDoorSeconds = 1.0;
    inline static const std::string kVersionPrefix = "Version ";

    engine::Ref<engine::Text> version;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> versionButton;
    engine::Ref<engine::Button> openButtonA;
    engine::Ref<engine::Button> openButtonB;
    int tapCount = 0;
    std::optional<double> firstTapTime;

    void OnVersionTap();
    static void RegisterTemplate();

protected:
    void Start() override;
};

}  // namespace Reward
