#pragma once
// A UI region that takes part in routing touches to web views: it keeps its screen corners current,
// answers whether a point lies inside them, and may let a share of the taps through to the page.
#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Reward {

class CanvasWebView;
struct TouchRegions;

class RaycastPass : public engine::Behaviour {
public:
    // Set by the template: the key of the pass-through draw; empty never lets a tap through.
    std::string chanceKey;

    // UI draw order: later in the hierarchy (and on a canvas sorted higher) is deeper.
    int Depth() const;
    // Reads the corners on screen as the UI places them; without a UI camera nothing changes.
    void UpdateScreenQuad(engine::Component* camera);
    // Even-odd test over the screen corners: the lower edge is inside, the upper edge outside.
    bool Contains(float x, float y) const;
    bool RollPass();
    // Clamped to [0, 1].
    void SetPassThreshold(float value);
    float passThreshold() const { return passThreshold_; }
    bool LastPassed() const { return lastPassed_; }
    bool IsActive() const { return isActive_; }
    // The host on this object; null once it is gone. The touch thread reads it under the regions' lock.
    CanvasWebView* canvasWebView() const { return canvasWebView_.get(); }
    // From the host's destroy step: drops every reference the touch routing holds to it.
    void ForgetHost(const CanvasWebView* host);
    const std::array<engine::Vector3, 4>& screenCorners() const { return screenCorners_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::array<engine::Vector3, 4> screenCorners_{};
    friend class CanvasWebViewTouchCtrl;

    std::atomic<bool> isActive_{false};
    engine::Ref<CanvasWebView> canvasWebView_;
    // The regions this one is listed in, kept even when their controller goes first.
    std::shared_ptr<TouchRegions> registeredWith_;
    std::atomic<float> passThreshold_{0};
    std::atomic<bool> lastPassed_{false};
};

}  // namespace Reward
