#pragma once
// Coins that burst and fly to the cash display, then call back. The callback runs exactly once: on
// arrival, or when the flight is destroyed before it arrived, or at once when no flight can open,
// so a credit riding on it is never lost.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tweenlib/ValueTween.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class CoinFlyEffect : public OverlayView {
public:
    inline static const std::string kTargetKey = "target";
    inline static const std::string kStartKey = "start";
    // Registered name (ObjectRegistry) of the cash display the coins fly to.
    inline static const std::string kCashTarget = "CashDisplay";
    static constexpr float kStartDelay = 0.05f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kLingerSeconds = 0.5f;

    engine::Ref<engine::ParticleSystem> burst1, burst2, burst3;
    engine::Ref<engine::ParticleSystem> flying;

    // Opens a flight to the cash display; `onArrival` may be empty.
    static void Fly(std::optional<engine::Vector3> start, std::function<void()> onArrival);

    void PutData(ArgsPtr args) override;
    void Play();
    bool arrived() const { return arrived_; }

    static void RegisterTemplate();

protected:
    void OnDestroy() override;

private:
    void Arrive();
    void Answer();

    ArgsPtr request_;
    std::string target_;
    engine::tweenlib::TweenHandle timer_;
    engine::tweenlib::TweenHandle move_;
    bool arrived_ = false;
    bool answered_ = false;
};

}  // namespace Reward
