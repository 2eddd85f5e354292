#include "reward/core/PlayerWallet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HubProbe.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/CmdNames.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward_base/RewardTestFixture.h"

using Reward::AppFacade;
using Reward::BaseEventNames;
using Reward::ClockUtil;
using Reward::CmdNames;
using Reward::PlayerWallet;
using Reward::PrefsStore;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;

class PlayerWalletTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Reward::RemoteConfigModule::ResetStatics();
        RecordingAdCommand::requests.clear();
        ClockUtil::SetNowOverride(kNow);
        AppFacade::RegisterCommand<RecordingAdCommand>(BaseEventNames::ShowInterstitial);
    }
    void TearDown() override {
        Reward::RemoteConfigModule::ResetStatics();
        RewardTest::TearDown();
    }
    static void StoreLastActive(std::int64_t unixSeconds) {
        PlayerWallet::SaveLastActive(PlayerWallet::DateTime(std::chrono::seconds(unixSeconds)));
    }
    static std::vector<std::string> Placements() {
        std::vector<std::string> out;
        for (const auto& r : RecordingAdCommand::requests) out.push_back(r.placement);
        return out;
    }
};

}  // namespace

TEST_F(PlayerWalletTest, CashIsFlooredAtZeroWithAnEventOnEveryChange) {
    HubProbe& probe = HubProbe::Listen({PlayerWallet::CashChanged});
    PlayerWallet::SetCash(3);
    PlayerWallet::AddCash(-5);
    EXPECT_EQ(PlayerWallet::Cash(), 0.f);
    EXPECT_EQ(probe.Count(PlayerWallet::CashChanged), 2u);
    PlayerWallet::SetCash(0);
    EXPECT_EQ(probe.Count(PlayerWallet::CashChanged), 3u) << "setting 0 still posts";
    PlayerWallet::AddCash(1.25f);
    PlayerWallet::AddCash(0.5f);
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 1.75f);
    EXPECT_EQ(probe.Count(PlayerWallet::CashChanged), 5u);
}

TEST_F(PlayerWalletTest, ValuesThatAreNotFiniteNeverReachTheBalance) {
    HubProbe& probe = HubProbe::Listen({PlayerWallet::CashChanged});
    PlayerWallet::SetCash(4);
    for (float bad :
         {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        PlayerWallet::SetCash(bad);
        PlayerWallet::AddCash(bad);
        EXPECT_EQ(PlayerWallet::Cash(), 4.f) << "after " << bad;
    }
    EXPECT_EQ(probe.Count(PlayerWallet::CashChanged), 1u) << "a refused value posts nothing";
    PrefsStore::SetFloat(PlayerWallet::kCashKey, std::nanf(""));
    EXPECT_EQ(PlayerWallet::Cash(), 0.f) << "a stored value that is not finite reads as 0";
}

TEST_F(PlayerWalletTest, DefaultsAndTheValueEventsOfPropsLevelAndCoins) {
    EXPECT_EQ(PlayerWallet::Cash(), 0.f);
    EXPECT_EQ(PlayerWallet::Props(), 1);
    EXPECT_EQ(PlayerWallet::Level(), 1);
    EXPECT_EQ(PlayerWallet::Coins(), 100);
    HubProbe& probe =
        HubProbe::Listen({CmdNames::PropsChanged, CmdNames::LevelChanged, PlayerWallet::CoinsChanged});
    PlayerWallet::SetProps(-2);
    PlayerWallet::SetLevel(7);
    PlayerWallet::SetCoins(-3);
    EXPECT_EQ(PlayerWallet::Props(), -2) << "props have no lower bound";
    EXPECT_EQ(PlayerWallet::Level(), 7);
    EXPECT_EQ(PlayerWallet::Coins(), 0);
    ASSERT_EQ(probe.Count(CmdNames::PropsChanged), 1u);
    EXPECT_EQ(probe.seen[CmdNames::PropsChanged][0]->Get<int>(PlayerWallet::kValueKey), -2);
    ASSERT_EQ(probe.Count(CmdNames::LevelChanged), 1u);
    EXPECT_EQ(probe.seen[CmdNames::LevelChanged][0]->Get<int>(PlayerWallet::kValueKey), 7);
    EXPECT_EQ(probe.Count(PlayerWallet::CoinsChanged), 1u);
}

TEST_F(PlayerWalletTest, AwayTimeGaps) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // text under the last-active key; none: not stored
        bool gap;
    } cases[] = {
        {"first run", std::nullopt, false},
        {"unreadable time", std::string("yesterday"), false},
        {"exactly 100 minutes", std::to_string(kNow - 6000), false},
        {"100 minutes and a second", std::to_string(kNow - 6001), true},
        {"two days", std::to_string(kNow - 172800), true},
    };
    for (const Case& c : cases) {
        ResetAll();
        ClockUtil::SetNowOverride(kNow);
        if (c.stored) PrefsStore::SetString(PlayerWallet::kLastActiveKey, *c.stored);
        HubProbe& probe = HubProbe::Listen({CmdNames::WalletChecked});
        PlayerWallet& wallet = AppFacade::RegisterModule<PlayerWallet>();
        EXPECT_EQ(wallet.HasOfflineGap(), c.gap) << c.name;
        EXPECT_EQ(probe.Count(CmdNames::WalletChecked), 1u) << c.name;
    }
}

TEST_F(PlayerWalletTest, LastActiveIsStoredOnPauseAndQuitOnly) {
    PlayerWallet& wallet = AppFacade::RegisterModule<PlayerWallet>();
    wallet.OnPause(false);
    EXPECT_FALSE(PrefsStore::HasKey(PlayerWallet::kLastActiveKey));
    wallet.OnPause(true);
    EXPECT_EQ(PlayerWallet::LastActiveTime(), PlayerWallet::DateTime(std::chrono::seconds(kNow)));
    ClockUtil::SetNowOverride(kNow + 50);
    wallet.OnQuit();
    EXPECT_EQ(PlayerWallet::LastActiveTime(), PlayerWallet::DateTime(std::chrono::seconds(kNow + 50)));
}

TEST_F(PlayerWalletTest, ReturningAfterTheIntervalShowsTheReEntryInterstitialThenChecks) {
    PlayerWallet& wallet = AppFacade::RegisterModule<PlayerWallet>();
    std::vector<std::string> order;
    HubProbe& probe = HubProbe::Listen({});
    probe.Subscribe(CmdNames::WalletChecked, [&](Reward::ArgsPtr) {
        order.push_back(RecordingAdCommand::requests.empty() ? "checked" : "ad, then checked");
    });

    wallet.OnPause(true);
    ClockUtil::SetNowOverride(kNow + 99);
    AppFacade::Emit(BaseEventNames::ActivityResumed);
    EXPECT_TRUE(RecordingAdCommand::requests.empty()) << "99 s is under the default interval of 100";

    ClockUtil::SetNowOverride(kNow + 100);
    AppFacade::Emit(BaseEventNames::ActivityResumed);
    ASSERT_EQ(Placements(), std::vector<std::string>{Reward::AdPlacements::ReEnter});
    EXPECT_EQ(RecordingAdCommand::requests[0].command, BaseEventNames::ShowInterstitial);
    EXPECT_EQ(order, (std::vector<std::string>{"checked", "ad, then checked"}));
}

TEST_F(PlayerWalletTest, ReEntryUsesTheConfiguredInterval) {
    Reward::RemoteConfigModule::Config = Reward::RemoteConfig{};
    Reward::RemoteConfigModule::Config->interInterval = 30;
    PlayerWallet& wallet = AppFacade::RegisterModule<PlayerWallet>();
    StoreLastActive(kNow - 30);
    wallet.TryShowReEnterAd();
    EXPECT_EQ(Placements().size(), 1u);
}

TEST_F(PlayerWalletTest, FirstRunShowsNoInterstitialEvenAfterTheInterval) {
    PrefsStore::SetInt(PlayerWallet::kLaunchMarkerKey, 0);
    AppFacade::RegisterModule<PlayerWallet>();
    ClockUtil::SetNowOverride(kNow + 3600);
    AppFacade::Emit(BaseEventNames::ActivityResumed);
    AppFacade::Emit(CmdNames::GameReady);
    EXPECT_TRUE(RecordingAdCommand::requests.empty()) << "no stored time: away is negative";
}

TEST_F(PlayerWalletTest, LaunchInterstitialNeedsTheMarkerAndTheInterval) {
    StoreLastActive(kNow - 500);
    AppFacade::RegisterModule<PlayerWallet>();
    AppFacade::Emit(CmdNames::GameReady);
    EXPECT_TRUE(RecordingAdCommand::requests.empty()) << "never while the marker is absent";
    EXPECT_FALSE(PrefsStore::HasKey(PlayerWallet::kLaunchMarkerKey));

    PrefsStore::SetInt(PlayerWallet::kLaunchMarkerKey, 0);
    AppFacade::Emit(CmdNames::GameReady);
    EXPECT_EQ(Placements(), std::vector<std::string>{Reward::AdPlacements::Launch});
    EXPECT_EQ(PrefsStore::GetInt(PlayerWallet::kLaunchMarkerKey), 1);
}
