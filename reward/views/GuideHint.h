#pragma once
// Blinks a hint object once the guide has reached its last step: 15 s after its routine starts,
// then 5 s shown, 5 s hidden, again and again. The scene binds Restart.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Reward {

class GuideModule;

class GuideHint : public engine::Behaviour {
public:
    static constexpr float kFirstWait = 15.f;
    static constexpr float kShown = 5.f;
    static constexpr float kHidden = 5.f;
    static constexpr float kPoll = 1.f;

    engine::Ref<engine::GameObject> hint;

    void Restart();

protected:
    void Awake() override;

private:
    engine::Routine CoGuide();
    bool GuideHasMoreSteps() const;

    engine::RoutineHandle routine_;
};

}  // namespace Reward
