#include "reward/views/TouchPass.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Reward {

void TouchPass::Awake() {
    engine::Button* own = gameObject().GetComponent<engine::Button>();
    if (!own) own = &gameObject().AddComponent<engine::Button>();
    engine::Ref<TouchPass> self(this);
    own->onClick.Add([self] {
        TouchPass* pass = self.get();
        if (pass && !pass->target) pass->onMaskClick.Invoke();
    });
    Hook();
}

void TouchPass::SetTarget(engine::GameObject* object) {
    Unhook();
    target = object;
    Hook();
}

void TouchPass::Hook() {
    engine::GameObject* object = target.get();
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<TouchPass> self(this);
    targetButton_ = button;
    targetClick_ = button->onClick.Add([self] {
        if (TouchPass* pass = self.get()) pass->OnTargetButton();
    });
}

void TouchPass::Unhook() {
    if (engine::Button* button = targetButton_.get())
        if (targetClick_) button->onClick.Remove(*targetClick_);
    targetButton_ = nullptr;
    targetClick_.reset();
}

void TouchPass::OnTargetButton() {
    Unhook();
    onTargetClick.Invoke();
}

bool TouchPass::IsRaycastLocationValid(const engine::Vector2& screenPoint) const {
    engine::GameObject* object = target.get();
    if (!object) return true;
    auto* rect = dynamic_cast<const engine::RectTransform*>(&object->transform());
    if (!rect) return true;
    engine::Vector2 corners[4];
    engine::RectTransformUtility::ScreenCorners(*rect, corners);
    return !engine::RectTransformUtility::QuadContains(corners, screenPoint);
}

void TouchPass::OnDestroy() {
    Unhook();
}

}  // namespace Reward
