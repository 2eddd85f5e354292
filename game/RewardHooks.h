#pragma once
// The game's only doors into the reward layer. Each is a handler the reward layer installs once it is
// running; until then every door has a safe answer, so the game plays on its own: the gates say no,
// an ad request is answered "no ad" on the next frame, and reports go nowhere.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Kestrune {

class RewardHooks {
public:
    RewardHooks() = delete;

    // Ad placements the game asks for; the ad-show command must accept them.
    static constexpr const char* kNextLevelPlacement = "next_level";
    static constexpr const char* kReplayPlacement = "replay";
    static constexpr const char* kRevivePlacement = "revive";
    // Seconds between breaking a money ring and the money-ring event.
    static constexpr float kMoneyRingDelay = 0.7f;

    // True when the ad could not be shown or the result holds the failure key.
    using AdCallback = std::function<void(bool failed)>;
    // Must call the callback exactly once, on the main thread.
    using AdRequest = std::function<void(const std::string& placement, AdCallback callback)>;

    // DeviceProfile.IsEarnMode; false while no gate is installed.
    static void SetEarnModeGate(std::function<bool()> gate);
    static bool IsEarnMode();
    // DeviceProfile.IsNature; false while no gate is installed.
    static void SetNatureGate(std::function<bool()> gate);
    static bool IsNature();

    // The ad-show command for an interstitial and for a rewarded video. Without a handler the callback
    // receives "failed" one frame later (through the tween scheduler), never inside this call.
    static void SetInterstitialHandler(AdRequest handler);
    static void ShowInterstitial(const std::string& placement, AdCallback callback);
    static void SetRewardedHandler(AdRequest handler);
    static void ShowRewarded(const std::string& placement, AdCallback callback);
    static bool HasInterstitialHandler();
    static bool HasRewardedHandler();

    // Raised kMoneyRingDelay seconds after a money ring broke (the hub's money-ring event).
    static void SetMoneyRingHandler(std::function<void()> handler);
    static void RaiseMoneyRing();

    // PlayerWallet.SetLevel with the 1-based level.
    static void SetWalletLevelHandler(std::function<void(int level)> handler);
    static void SetWalletLevel(int level);

    // The game camera's object, for AppRoot.SetCamera and the web-page touch controller.
    static void SetCameraHandler(std::function<void(engine::GameObject& cameraObject)> handler);
    static void HandOverCamera(engine::GameObject& cameraObject);

    // Back to no handlers at all (tests).
    static void ResetHandlers();
};

}  // namespace Kestrune
