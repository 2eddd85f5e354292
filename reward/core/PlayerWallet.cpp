#include "reward/core/PlayerWallet.h"

#include <climits>

#include "engine/core/Random.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/CmdNames.h"
#include "reward/core/RemoteConfigModule.h"

namespace Reward {
namespace {

ArgsPtr ValueArgs(int value) {
    ArgsPtr args = Args::New();
    args->Set(PlayerWallet::kValueKey, value);
    return args;
}

}  // namespace

PlayerWallet::PlayerWallet() {
    DeclareMethod("FlushRecord", [this] { FlushRecord(); });
}

PlayerWallet::DateTime PlayerWallet::Now() {
    return DateTime(std::chrono::seconds(ClockUtil::Now()));
}

float PlayerWallet::Cash() {
    return WalletRules::CashRead(PrefsStore::GetFloat(kCashKey, 0.f));
}

void PlayerWallet::SetCash(float value) {
    const std::optional<float> stored = WalletRules::CashToStore(value);
    if (!stored) {
        CommUtil::Log("PlayerWallet: ignoring a cash value that is not finite");
        return;
    }
    PrefsStore::SetFloat(kCashKey, *stored);
    AppFacade::Emit(CashChanged);
}

void PlayerWallet::AddCash(float delta) {
    SetCash(Cash() + delta);
}

int PlayerWallet::Props() {
    return PrefsStore::GetInt(kPropsKey, 1);
}

void PlayerWallet::SetProps(int count) {
    PrefsStore::SetInt(kPropsKey, count);
    AppFacade::Emit(CmdNames::PropsChanged, ValueArgs(count));
}

int PlayerWallet::Level() {
    return PrefsStore::GetInt(kLevelKey, 1);
}

void PlayerWallet::SetLevel(int level) {
    PrefsStore::SetInt(kLevelKey, level);
    AppFacade::Emit(CmdNames::LevelChanged, ValueArgs(level));
}

int PlayerWallet::Coins() {
    return PrefsStore::GetInt(kCoinsKey, 100);
}

void PlayerWallet::SetCoins(int value) {
    PrefsStore::SetInt(kCoinsKey, WalletRules::CoinsToStore(value));
    AppFacade::Emit(CoinsChanged);
}

PlayerWallet::DateTime PlayerWallet::LastActiveTime() {
    // Missing or unreadable: two days ahead, so the time away is negative and nothing follows.
    return CommUtil::LoadDateTime(kLastActiveKey, Now() + std::chrono::hours(48));
}

void PlayerWallet::SaveLastActive(DateTime time) {
    CommUtil::SaveDateTime(kLastActiveKey, time);
}

float PlayerWallet::RandomFactor() {
    return engine::Random::Range(0.5f, 1.5f);
}

double PlayerWallet::SecondsAway() {
    return std::chrono::duration<double>(Now() - LastActiveTime()).count();
}

int PlayerWallet::InterInterval() {
    const auto& config = RemoteConfigModule::Config;
    return config ? config->interInterval : RemoteConfig{}.interInterval;
}

void PlayerWallet::CheckAway() {
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(Now() - LastActiveTime());
    if (WalletRules::IsOfflineGap(static_cast<double>(away.count()))) offlineGap = away;
    AppFacade::Emit(CmdNames::WalletChecked);
}

void PlayerWallet::TryShowReEnterAd() {
    if (!WalletRules::AwayLongEnough(SecondsAway(), InterInterval())) return;
    CommUtil::ShowInterstitial(
        AdPlacements::ReEnter, [](ArgsPtr) {}, false);
}

void PlayerWallet::OnTryShowLaunchIter(ArgsPtr /*args*/) {
    if (!PrefsStore::HasKey(kLaunchMarkerKey)) return;
    PrefsStore::SetInt(kLaunchMarkerKey, 1);
    if (!WalletRules::AwayLongEnough(SecondsAway(), InterInterval())) return;
    CommUtil::ShowInterstitial(
        AdPlacements::Launch, [](ArgsPtr) {}, false);
}

void PlayerWallet::OnResumed(ArgsPtr /*args*/) {
    TryShowReEnterAd();
    CheckAway();
}

void PlayerWallet::FlushRecord() {
    EventRecorder::FlushRecord();
}

void PlayerWallet::OnInit() {
    CheckAway();
    Subscribe(BaseEventNames::EarnStateChanged, [](ArgsPtr) {});
    Subscribe(BaseEventNames::ActivityResumed, [this](ArgsPtr args) { OnResumed(std::move(args)); });
    Subscribe(CmdNames::GameReady, [this](ArgsPtr args) { OnTryShowLaunchIter(std::move(args)); });
    Invoke("FlushRecord", 0.5f, INT_MAX);
}

void PlayerWallet::OnPause(bool paused) {
    if (paused) SaveLastActive(Now());
}

void PlayerWallet::OnQuit() {
    SaveLastActive(Now());
}

}  // namespace Reward
