#pragma once
// The power-up panel: use one (the ball is invincible for the rest of the level) or earn one with a
// rewarded ad. A use closes the panel once; an ad answer that comes after the panel closed still
// adds its power-up.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class PlayerWallet;

class Props : public PanelView {
public:
    inline static const std::string kUseEvent = "props,use";
    inline static const std::string kPlacement = "props_free";
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 10.f;
    static constexpr int kShakeVibrato = 10;

    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Text> remainTxt;
    engine::Ref<engine::Button> btnUse;
    engine::Ref<engine::Button> btnAd;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> handGuide;
    PlayerWallet* _profile = nullptr;

    void UpdateCount();
    void ClickUseNow();
    void ClickFree();
    void ClickClose();

    static std::string ButtonLine(int count);
    static std::string RemainLine(int count);
    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::tweenlib::TweenHandle shake_;
    bool used_ = false;
    bool adOut_ = false;
};

}  // namespace Reward
