#pragma once
// The floating reward over a reward page: follows the configuration's floating-coin row, cycles its
// styles on the configured interval and answers a click with a small cash reward, sometimes behind a
// rewarded ad.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "reward/base/BaseBehaviour.h"
#include "reward/base/RaycastPass.h"
#include "reward/views/BouncingBubble.h"
#include "reward/views/FloatStyles.h"
#include "reward/views/Parachute.h"

namespace Reward {

class WebViewFloatReward : public EventBehaviour {
public:
    inline static const std::string kClickRecordPrefix = "page_float,";
    inline static const std::string kBubblePart = "bubble";
    inline static const std::string kParachutePart = "parachute";
    inline static const std::string kOtherPart = "other";
    inline static const std::string kBubblePassPart = "_bubble_pass";
    inline static const std::string kParachutePassPart = "_parachute_pass";
    inline static const std::string kAdPlacement = "page_float";
    inline static const std::string kToastBefore = "You got ";
    inline static const std::string kToastAfter = "!";
    static constexpr float kBubbleSeconds = 20.f;
    static constexpr float kMinReward = 1.f;
    static constexpr float kMaxReward = 5.f;
    static constexpr float kLowerAfterSeconds = 1.5f;

    engine::Ref<BouncingBubble> bubble;
    engine::Ref<Parachute> parachute;
    engine::Ref<RaycastPass> bubbleRegion;
    engine::Ref<RaycastPass> parachuteRegion;
    int styleIndex = 0;
    std::vector<std::string> styles;
    std::string currentStyle;
    bool firstRound = true;

    void OnConfig();
    void Restart();
    void OnClick(const ArgsPtr& args);
    bool IsLooping() const { return loop_.IsRunning(); }
    // Grants a floating reward: the credit runs once, when the coin flight arrives.
    static void Grant(engine::Ref<WebViewFloatReward> owner);

protected:
    void OnCreated() override;
    void Start() override;

private:
    engine::Routine LoopStyle();
    void HideButtons();

    engine::RoutineHandle loop_;
};

}  // namespace Reward
