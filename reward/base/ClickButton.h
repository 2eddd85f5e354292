#pragma once
// A button that lets one click through at a time: after a click it stays locked for a short real
// time, and of clicks landing in one frame on any of these buttons only the first counts (a quick
// double tap must not open two rewards).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Animator.h"
#include "engine/ui/EventInterfaces.h"

namespace Reward {

class ClickButton final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr float kLockSeconds = 0.5f;
    inline static const std::string kPressTrigger = "Pressed";

    bool interactable = true;
    engine::Event<> onClick;
    // Played on each click that counts, when set.
    engine::Ref<engine::Animator> animator;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // A click as the pointer would make it; true when it counted.
    bool Click();
    bool inputLocked() const;
    // Clicks that counted, over every button of the run.
    static long clicksCounted() { return counter_; }
    static void ResetCounters() {
        counter_ = 0;
        lastClickFrame_ = -1;
    }

private:
    double lockedUntil_ = -1;
    inline static long counter_ = 0;
    inline static long lastClickFrame_ = -1;
};

}  // namespace Reward
