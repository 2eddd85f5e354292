#include "reward/views/WebViewFloatReward.h"

#include "engine/core/Random.h"
#include "reward/base/AndroidBridge.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/EventRecorder.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/LocalCurrency.h"

namespace Reward {
namespace {

RemoteConfigModule* Config() {
    try {
        return &AppFacade::GetModule<RemoteConfigModule>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

void WebViewFloatReward::OnCreated() {
    Subscribe(FloatStyles::ClickEvent, [this](ArgsPtr args) { OnClick(args); });
}

void WebViewFloatReward::Start() {
    OnConfig();
}

void WebViewFloatReward::HideButtons() {
    if (bubble) bubble->gameObject().SetActive(false);
    if (parachute) parachute->gameObject().SetActive(false);
}

void WebViewFloatReward::OnConfig() {
    HideButtons();
    RemoteConfigModule* config = Config();
    if (!config) return;
    if (const BubbleCoinCfg* row = config->GetCurrBubbleCoinCfg()) {
        if (bubbleRegion) bubbleRegion->SetPassThreshold(row->passThreshold);
        if (parachuteRegion) parachuteRegion->SetPassThreshold(row->passThreshold);
    }
    if (auto list = config->BubbleCoinStyles()) {
        styles = *list;
        styleIndex = 0;
        Restart();
    }
}

void WebViewFloatReward::Restart() {
    StopRoutine(loop_);
    HideButtons();
    loop_ = StartRoutine(LoopStyle());
}

engine::Routine WebViewFloatReward::LoopStyle() {
    while (!styles.empty()) {
        if (!firstRound) {
            RemoteConfigModule* config = Config();
            const int interval = config ? config->BubbleCoinValue() : -1;
            // Without a positive interval a round still lets a frame pass.
            if (interval > 0)
                co_await engine::WaitForSeconds(static_cast<float>(interval));
            else
                co_await engine::WaitForNextFrame{};
        }
        firstRound = false;
        if (styleIndex >= static_cast<int>(styles.size()) || styleIndex < 0) styleIndex = 0;
        currentStyle = styles[styleIndex];
        styleIndex += 1;
        if (bubble) bubble->SetStyle(currentStyle);
        if (parachute) parachute->SetStyle(currentStyle);
        if (FloatStyles::IsBubble(currentStyle)) {
            co_await engine::WaitForSeconds(kBubbleSeconds);
        } else if (currentStyle == FloatStyles::kParachute && parachute) {
            const engine::RoutineHandle drop = parachute->StartRoutine(parachute->Move());
            co_await drop;
        }
    }
}

void WebViewFloatReward::OnClick(const ArgsPtr& args) {
    if (!args || args->Get<engine::GameObject*>(FloatStyles::kSourceKey) != &gameObject()) return;
    // The buttons go at the first click: a click while the ad is pending cannot grant again.
    StopRoutine(loop_);
    HideButtons();
    const bool isBubble = FloatStyles::IsBubble(currentStyle);
    const bool isParachute = currentStyle == FloatStyles::kParachute;
    std::string record = kClickRecordPrefix + (isBubble      ? kBubblePart
                                               : isParachute ? kParachutePart
                                                             : kOtherPart);
    if (parachuteRegion && parachuteRegion->LastPassed())
        record += isParachute ? kParachutePassPart : kBubblePassPart;
    EventRecorder::Record(record, false);

    engine::Ref<WebViewFloatReward> self(this);
    RemoteConfigModule* config = Config();
    if (config && config->RollBubbleAd()) {
        // Whatever the ad's result, the click is rewarded once.
        CommUtil::ShowRewarded(
            kAdPlacement, [self](ArgsPtr) { Grant(self); }, false);
    } else {
        Grant(self);
    }
}

void WebViewFloatReward::Grant(engine::Ref<WebViewFloatReward> owner) {
    const float reward = engine::Random::Range(kMinReward, kMaxReward);
    ArgsPtr lift = Args::New();
    // The common panel lifts its cash display above the page while the flag is there.
    lift->Set(CommUtil::kFlagKey, true);
    AppFacade::Emit(CmdNames::FloatReward, lift);
    CoinFlyEffect::Fly(std::nullopt, [reward] {
        PlayerWallet::AddCash(reward);
        AndroidBridge::ShowToast(kToastBefore + LocalCurrency::FormatMoney(reward) + kToastAfter);
        AppFacade::EmitDelayed(CmdNames::FloatReward, nullptr, kLowerAfterSeconds);
    });
    if (owner) owner->Restart();
}

}  // namespace Reward
