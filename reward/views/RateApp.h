#pragma once
// Five stars that light up one after the other, with a pointing hand; the fifth star opens the
// app's store page. Showing it once sets the device profile's app-rate flag.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class RateApp : public PanelView {
public:
    static constexpr std::size_t kStarCount = 5;
    static constexpr float kStarSeconds = 0.2f;
    static constexpr float kHandSeconds = 0.6f;
    inline static const std::string kStorePrefix = "https://play.google.com/store/apps/details?id=";

    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::Transform> handTransform;
    engine::Ref<engine::Button> closeButton;

    void OnStar(int index);
    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowStar();
    std::vector<engine::tweenlib::TweenHandle> tweens_;
};

}  // namespace Reward
