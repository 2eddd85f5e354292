#pragma once
// The reward page popup: a web page shows while a five-second count-down runs, then the player takes
// the amount once (behind an interstitial) or twice (behind a rewarded ad). The coins fly and the
// amount times the claim's multiplier is credited when the view is gone; the request is answered then.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/base/CanvasWebView.h"
#include "reward/base/ViewBase.h"
#include "reward/views/PopupAnswer.h"
#include "reward/views/ScrollTextBase.h"

namespace Reward {

class WebViewReward : public PanelView {
public:
    static constexpr int kCountdownSeconds = 5;
    inline static const std::string kCountdownSuffix = "s";
    inline static const std::string kReadyText = "Ready!";
    inline static const std::string kLoadingText = "Loading...";

    engine::Ref<engine::GameObject> loadingIndicator;
    engine::Ref<engine::Text> loadingLabel;
    engine::Ref<CanvasWebView> host;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> doubleButton;
    engine::Ref<engine::Text> countdownLabel;
    engine::Ref<ScrollCash> singleAmountLabel;
    engine::Ref<ScrollCash> doubleAmountLabel;
    engine::Ref<engine::GameObject> pageReadyGroup;
    ArgsPtr request;
    float amount = 0.f;
    int multiplier = 0;
    std::string kind;

    void PutData(ArgsPtr args) override;
    void GetOne();
    void GetDouble();
    // The page address a request names, when it may load (http or https only).
    static std::optional<std::string> PageOf(const Args& request);
    bool countingDown() const { return countingDown_; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitSeveralSec(int sec);
    engine::Routine InitWebView();
    void OnLoadProgress(const engine::WebViewLoadProgress& progress);
    void SetClaimsLive(bool live);

    PopupAnswerPtr answer_;
    engine::IWebView* subscribed_ = nullptr;
    bool countingDown_ = true;
    bool claiming_ = false;
};

}  // namespace Reward
