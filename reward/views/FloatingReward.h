#pragma once
// The floating reward over the game: from level 3 in earn mode it cycles the bubble styles and the
// parachute, and answers a click with the reward popup.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "reward/base/BaseBehaviour.h"
#include "reward/views/BouncingBubble.h"
#include "reward/views/FloatStyles.h"
#include "reward/views/Parachute.h"

namespace Reward {

class FloatingReward : public EventBehaviour {
public:
    inline static const std::string kClickRecord = "float_reward,click";
    static constexpr int kFirstLevel = 3;
    static constexpr float kPauseSeconds = 30.f;
    // A bubble stays until it is clicked.
    static constexpr float kBubbleSeconds = 999999.f;

    engine::Ref<BouncingBubble> bubble;
    engine::Ref<Parachute> parachute;
    int styleIndex = -1;
    std::vector<std::string> styles = {FloatStyles::kBubbleA, FloatStyles::kBubbleB, FloatStyles::kParachute};
    std::string currentStyle;
    int clickCount = 0;

    void Restart(bool wait);
    void OnClick(const ArgsPtr& args);
    bool IsLooping() const { return loop_.IsRunning(); }

protected:
    void OnCreated() override;
    void Start() override;

private:
    engine::Routine WaitForLevel();
    engine::Routine LoopStyle(bool wait);
    void HideButtons();

    engine::RoutineHandle loop_;
};

}  // namespace Reward
