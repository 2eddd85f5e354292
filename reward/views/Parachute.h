#pragma once
// A floating reward button that drops in from the top of its parent, sways, and falls out of it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tweenlib/ValueTween.h"

namespace Reward {

class Parachute : public engine::Behaviour {
public:
    inline static const std::string kPictureKind = "parachute";

    engine::Ref<engine::GameObject> clickSource;

    // Active exactly when the style is the parachute style.
    void SetStyle(const std::string& style);
    // One drop; ends when the fall out of the parent's rectangle is over.
    engine::Routine Move();
    // Starts the drop tweens; a drop still running is stopped first, so drops never pile up.
    void MoveDown();
    bool IsFalling() const { return falling_; }
    // The drop's tweens still running (tests).
    std::size_t RunningTweens() const;
    void OnClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTweens();

    std::vector<engine::tweenlib::TweenHandle> tweens_;
    bool falling_ = false;
};

}  // namespace Reward
