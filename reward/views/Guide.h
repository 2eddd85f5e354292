#pragma once
// The guide's step view: dims the game, shows the step's tip and pointer panels as its StepInfo
// table lays them out, lifts the step's target control above the dark layer and hands taps on the
// target or on the view back to the step.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/base/LiftUI.h"
#include "reward/base/ViewBase.h"
#include "reward/core/GuideModule.h"

namespace Reward {

struct StepInfo {
    int id = 0;
    std::string tipText;
    engine::Vector2 tipAnchorMin, tipAnchorMax, tipPosition;
    std::string pointerKey;
    engine::Vector2 pointerAnchorMin, pointerAnchorMax, pointerPosition;
};

class Guide : public OverlayView {
public:
    inline static const std::string kGuideLayer = "Guide";
    static constexpr int kLiftOrder = 1;
    static constexpr int kPanelOrder = 2;

    engine::Ref<engine::GameObject> tipPanel;
    engine::Ref<engine::Text> tipLabel;
    engine::Ref<engine::GameObject> pointerPanel;
    engine::Ref<engine::Button> panelButton;
    std::vector<StepInfo> stepInfos;
    std::shared_ptr<GuideStep> step;
    bool blockPanelAction = false;

    void PutData(ArgsPtr args) override;
    void ShowStepInfo(int stepId);
    const StepInfo* GetStepInfoByStepId(int stepId) const;
    void OnClick();
    void OnPanelTap();
    // The target is hooked (its click reaches the step).
    bool targetHooked() const { return targetButton_.get() != nullptr; }

    // The layout of the four steps.
    static std::vector<StepInfo> DefaultStepInfos();
    static void RegisterTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Reset();
    // Nothing left to tap: the dark layer must not stay over the game.
    void GiveUp(const std::string& why);

    engine::Ref<engine::Button> targetButton_;
    std::optional<engine::Event<>::Token> targetClick_;
    engine::Ref<LiftUI> targetLift_;
};

}  // namespace Reward
