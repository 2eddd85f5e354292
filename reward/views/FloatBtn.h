#pragma once
// The count-down reward button: fills its ring for five seconds, then a claim opens the reward popup
// with twice a random factor; the popup's answer starts the count-down again.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tweenlib/ValueTween.h"
#include "reward/base/EarningEntry.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Reward {

class FloatBtn : public EarningEntry {
public:
    inline static const std::string kClaimText = "Claim";
    inline static const std::string kSecondsSuffix = "s";
    inline static const std::string kCountDownState = "CountDown";
    inline static const std::string kClaimableState = "Claimable";
    static constexpr float kCountDownSeconds = 5.f;

    engine::Ref<engine::GameObject> claimVisual;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> ring;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> claimGlow;
    float elapsed = 0;
    bool claimable = false;
    int clickCount = 0;

    void OnClick();

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowClaimable();
    engine::Routine CoCountDown();

    engine::tweenlib::TweenHandle fill_;
    engine::RoutineHandle countDown_;
};

}  // namespace Reward
