#pragma once
// A raycast filter for a mask: touches pass through only inside the target control, so the target
// takes its own taps and the mask takes the rest.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"

namespace Reward {

class TouchPass : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    engine::Ref<engine::GameObject> target;
    engine::Event<> onMaskClick;
    engine::Event<> onTargetClick;

    void SetTarget(engine::GameObject* object);
    // True without a target; otherwise true exactly outside the target's rectangle.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hook();
    void Unhook();
    void OnTargetButton();

    engine::Ref<engine::Button> targetButton_;
    std::optional<engine::Event<>::Token> targetClick_;
};

}  // namespace Reward
