#pragma once
// The overlay that carries the floating reward over the game, and the builder of the floating
// buttons that page hosts reuse for the floating reward over a reward page.
#include <string>

#include "engine/core/GameObject.h"
#include "reward/base/ViewBase.h"
#include "reward/views/FloatBtn.h"

namespace engine {
class RectTransform;
}

namespace Reward {

class BouncingBubble;
class Parachute;
class WebViewFloatReward;

class FloatRewardLayer : public OverlayView {
public:
    // The template of the floating reward over a reward page (a WebViewFloatReward and its buttons).
    inline static const std::string kPageTemplate = "WebViewFloatReward";
    inline static const std::string kCountDownTemplate = "FloatBtn";
    inline static const std::string kCountDownEntry = "countdown";
    static constexpr float kBubbleSpeed = 240.f;
    // Above the page view's canvas.
    static constexpr int kPageFloatOrder = 950;

    // The count-down button over the game.
    engine::Ref<FloatBtn> countDown;

    struct Buttons {
        BouncingBubble* bubble = nullptr;
        Parachute* parachute = nullptr;
    };
    // A bubble bouncing inside `area` and a parachute dropping through it; clicks name `source`.
    static Buttons BuildButtons(engine::RectTransform& area, engine::GameObject& source);
    static FloatBtn& BuildCountDown(engine::Transform& parent);

    static void RegisterTemplate();

    // The floating reward of the open reward page, or null while no page is open.
    WebViewFloatReward* pageReward() const { return pageReward_.get(); }

protected:
    // Follows the web bridge: a floating reward floats over every open page and goes with it.
    void Update() override;

private:
    engine::Ref<WebViewFloatReward> pageReward_;
};

}  // namespace Reward
