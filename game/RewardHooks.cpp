/*
 * Keeps one process-wide set of optional callbacks through which the game reaches the reward
 * layer. Setters overwrite a slot, and the matching call looks the slot up again each time, so
 * installing or replacing a handler takes effect on the next call. Ad requests pass the caller's
 * callback on to the handler, or to AnswerNoAd when the slot is empty. Gates and reports simply
 * fall back to false or to nothing.
 */
#include "game/RewardHooks.h"

#include "engine/core/Debug.h"
#include "tween/Tween.h"

namespace Kestrune {
namespace {

// An empty std::function in a slot means that nothing is installed there.
struct Handlers {
    std::function<bool()> earnMode;
    std::function<bool()> nature;
    RewardHooks::AdRequest interstitial;
    RewardHooks::AdRequest rewarded;
    std::function<void()> moneyRing;
    std::function<void(int)> walletLevel;
    std::function<void(engine::GameObject&)> camera;
};

// A function-local static is built on first use, so a setter called during another file's static
// initialisation still finds a live object.
Handlers& Current() {
    static Handlers handlers;
    return handlers;
}

void AnswerNoAd(RewardHooks::AdCallback callback) {
    // Calling an empty std::function throws, so a request without a callback ends here.
    if (!callback) return;
    if (!Tween::instance())
        engine::Debug::LogWarning("RewardHooks: no tween scheduler runs; the \"no ad\" answer waits for one");
    Tween::NextFrame([callback = std::move(callback)] { callback(true); });
}

}  // namespace

void RewardHooks::SetEarnModeGate(std::function<bool()> gate) {
    Current().earnMode = std::move(gate);
}
bool RewardHooks::IsEarnMode() {
    return Current().earnMode ? Current().earnMode() : false;
}
void RewardHooks::SetNatureGate(std::function<bool()> gate) {
    Current().nature = std::move(gate);
}
bool RewardHooks::IsNature() {
    return Current().nature ? Current().nature() : false;
}

void RewardHooks::SetInterstitialHandler(AdRequest handler) {
    Current().interstitial = std::move(handler);
}
void RewardHooks::SetRewardedHandler(AdRequest handler) {
    Current().rewarded = std::move(handler);
}
bool RewardHooks::HasInterstitialHandler() {
    // True says only that a handler is installed, not that an ad will be shown.
    return static_cast<bool>(Current().interstitial);
}
bool RewardHooks::HasRewardedHandler() {
    return static_cast<bool>(Current().rewarded);
}

void RewardHooks::ShowInterstitial(const std::string& placement, AdCallback callback) {
    if (Current().interstitial) {
        // A copy: the handler may replace itself while it runs.
        auto handler = Current().interstitial;
        handler(placement, std::move(callback));
        return;
    }
    AnswerNoAd(std::move(callback));
}

void RewardHooks::ShowRewarded(const std::string& placement, AdCallback callback) {
    if (Current().rewarded) {
        // Copied as in ShowInterstitial: overwriting the slot during the call would destroy the
        // closure that is still running.
        auto handler = Current().rewarded;
        handler(placement, std::move(callback));
        return;
    }
    AnswerNoAd(std::move(callback));
}

void RewardHooks::SetMoneyRingHandler(std::function<void()> handler) {
    Current().moneyRing = std::move(handler);
}
void RewardHooks::RaiseMoneyRing() {
    if (Current().moneyRing) Current().moneyRing();
}

void RewardHooks::SetWalletLevelHandler(std::function<void(int)> handler) {
    Current().walletLevel = std::move(handler);
}
void RewardHooks::SetWalletLevel(int level) {
    // Nothing is stored for later: a level reported before the handler is installed is lost, and
    // installing one does not replay it.
    if (Current().walletLevel) Current().walletLevel(level);
}

void RewardHooks::SetCameraHandler(std::function<void(engine::GameObject&)> handler) {
    Current().camera = std::move(handler);
}
void RewardHooks::HandOverCamera(engine::GameObject& cameraObject) {
    if (Current().camera) Current().camera(cameraObject);
}

void RewardHooks::ResetHandlers() {
    // Assigning a fresh struct empties every slot at once and frees what the old handlers
    // captured. A "no ad" answer already queued still arrives, because it no longer looks at the
    // slots.
    Current() = Handlers{};
}

}  // namespace Kestrune
