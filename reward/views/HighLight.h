#pragma once
// A highlight: darkens the screen, lifts one target control above the mask with a canvas of its
// own, points an animated hand at it and closes when the target, or (unless forced) the mask, is
// tapped. Everything it changed on the target is undone when it goes, while the target lives.
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class HighLight : public OverlayView {
public:
    inline static const std::string kHighlightLayer = "HighLight";
    inline static const std::string kMaskLayer = "HighLightMask";
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr float kMaskSeconds = 0.3f;
    static constexpr int kHandShowFrame = 0;
    static constexpr int kHandHideFrame = 40;

    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> focusMark;
    engine::Ref<engine::Canvas> viewCanvas;
    engine::Ref<engine::Image> maskImage;
    engine::Ref<engine::Button> maskButton;
    engine::Ref<engine::GameObject> target;
    bool savedOverrideSorting = false;
    std::string savedSortingLayer;
    bool canvasAdded = false;
    bool raycasterAdded = false;
    bool forced = false;

    void PutData(ArgsPtr args) override;
    void HandTap(int frameIndex);
    void OnTap();
    void OnClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Canvas> targetCanvas_;
    engine::Ref<engine::GraphicRaycaster> addedRaycaster_;
    engine::Ref<engine::Button> targetButton_;
    std::optional<engine::Event<>::Token> targetClick_;
    engine::tweenlib::TweenHandle maskTween_;
    bool changedTarget_ = false;
};

// Relays the hand animation's frame events.
class HandAniBananaEvent : public engine::Behaviour {
public:
    // HandTapBananaEvent: the frame index.
    engine::Event<int> onHandTap;
    void OnFrameEvent(int frameIndex) { onHandTap.Invoke(frameIndex); }
};

}  // namespace Reward
