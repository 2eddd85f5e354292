#pragma once
// The ad caps' status overlay of the debug tools: one text per cap, drawn above the game.
#include <string>

#include "engine/ui/Text.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class FbAdStatus : public OverlayView {
public:
    // The sorting layer the overlay's canvas moves to, above the game and the other views.
    inline static const std::string kSortingLayer = "Debug";
    static constexpr int kSortingOrder = 1000;

    engine::Ref<engine::Text> interStatus;
    engine::Ref<engine::Text> rewardStatus;

    void OnShowStatus(const ArgsPtr& args);

    // The template the view manager makes it from, under FbAdCtrl::kStatusView.
    static void RegisterTemplate();

protected:
    void Awake() override;
};

}  // namespace Reward
