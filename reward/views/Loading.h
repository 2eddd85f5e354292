#pragma once
// The spinner panel, and a placeholder flight component with a busy flag.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tweenlib/ValueTween.h"
#include "reward/base/ViewBase.h"

namespace Tolvane::View::Loading {

class Loading : public Reward::PanelView {
public:
    inline static const std::string kDurationKey = "duration";

    engine::Ref<engine::Transform> loading;
    // Seconds per turn.
    float duration = 5.f;

    void PutData(Reward::ArgsPtr args) override;
    static void RegisterTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::tweenlib::TweenHandle spin_;
};

}  // namespace Tolvane::View::Loading

namespace Reward {

class FlyEffectStub : public engine::Behaviour {
public:
    bool busy = false;
    void Play(const engine::Vector3& /*position*/, float /*amount*/, engine::GameObject* /*target*/) {
        busy = true;
    }
    void Complete(const std::function<void()>& /*callback*/) { busy = false; }
};

}  // namespace Reward
