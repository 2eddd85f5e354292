/*
 * Checks the joint between the game and the reward layer. ConnectOperator turns an operator
 * address into the base address, host and cipher key, and ConnectRewardLayer makes the game's
 * RewardHooks calls arrive as facade commands or in the wallet module. Handlers, addresses and
 * recorded requests are static, so they are reset around the tests. In the ad callbacks true means
 * that the ad failed, not that it was shown.
 */
#include <gtest/gtest.h>

#include <string>

#include <utility>
#include <vector>

#include "app/RewardWiring.h"
#include "game/RewardHooks.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/HttpCmd.h"
#include "reward/core/AppConfig.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/ShowAD.h"
#include "reward_base/RewardTestFixture.h"
#include "tween/Tween.h"

TEST(RewardWiring, HostOfAnAddress) {
    struct Case {
        const char* url;
        const char* host;
    };
    // The host comes out without scheme, user name, port, path or query. Brackets around an IPv6
    // host are dropped as well, and the colons inside them are not taken for the start of a port.
    // Text without a scheme gives an empty host.
    for (const Case& c : {Case{"http://127.0.0.1:8080", "127.0.0.1"},
                          Case{"https://api.example.com/v1?x=1", "api.example.com"},
                          Case{"https://user@host.example:443/", "host.example"},
                          Case{"http://[::1]:9000/", "::1"}, Case{"no scheme", ""}}) {
        EXPECT_EQ(Ringfall::HostOf(c.url), c.host) << c.url;
    }
}

TEST(RewardWiring, ConnectOperatorSetsTheAddressAndTheHostsCipherKey) {
    Ringfall::ConnectOperator("http://127.0.0.1:8080/");
    EXPECT_EQ(Reward::HttpCmd::BaseUrl, "http://127.0.0.1:8080") << "paths bring their own slash";
    // The key depends on the host alone: the port and the trailing slash of the address play no
    // part in it.
    EXPECT_EQ(Reward::HttpCmd::CipherKey(), Reward::HttpCmd::DeriveCipherKey("127.0.0.1"));
    EXPECT_EQ(Reward::AppConfig::Get().serviceUrl, "http://127.0.0.1:8080")
        << "the start-up sets the same address";
    EXPECT_EQ(Reward::AppConfig::Get().serviceHost, "127.0.0.1");
    // This test has no fixture, so it clears the static address and key itself before other tests
    // run.
    Reward::HttpCmd::Reset();
    Reward::AppConfig::Reset();
}

namespace {

// Stands in for the ad-show command: records the request and answers with the scripted result.
class ScriptedAdCommand : public Reward::CommandBase {
public:
    // Static because registration names just the type, so the tests hold no instance to ask.
    inline static std::vector<std::pair<std::string, std::string>> requests;
    // Stays set until a test changes it; Exe reads it without clearing it.
    inline static bool failNext = false;

    void Exe(Reward::ArgsPtr args, std::string cmd) override {
        requests.emplace_back(cmd, args->Get<std::string>(Reward::CommUtil::kPlacementKey));
        auto result = Reward::Args::New();
        // The key is present on failure and absent otherwise, so a successful ad is reported by a
        // result without it.
        if (failNext) result->Set(Reward::ShowAD::kRewardFailKey, true);
        if (args->Callback) args->Callback(result);
    }
};

class RewardWiringAdsTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Kestrune::Tween::ResetStatics();
        Kestrune::RewardHooks::ResetHandlers();
        ScriptedAdCommand::requests.clear();
        ScriptedAdCommand::failNext = false;
        // Comes last, since a ResetHandlers call after it would remove the handlers it has just
        // connected.
        Ringfall::ConnectRewardLayer();
    }
    void TearDown() override {
        Kestrune::RewardHooks::ResetHandlers();
        Kestrune::Tween::ResetStatics();
        Reward::HttpCmd::Reset();
        RewardTest::TearDown();
    }
};

TEST_F(RewardWiringAdsTest, TheGamesAdRequestsGoToTheAdShowCommandAndReadItsFailureKey) {
    Reward::AppFacade::RegisterCommand<ScriptedAdCommand>(Reward::BaseEventNames::ShowInterstitial);
    Reward::AppFacade::RegisterCommand<ScriptedAdCommand>(Reward::BaseEventNames::ShowRewarded);
    struct Case {
        bool rewarded;
        bool fail;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    // Each pass expects exactly one command with the matching event name and placement, and one
    // answer. For the rewarded case with fail set, that is ShowRewarded with kRevivePlacement, and
    // answers holds a single true.
    for (const Case& c : cases) {
        ScriptedAdCommand::requests.clear();
        ScriptedAdCommand::failNext = c.fail;
        std::vector<bool> answers;
        auto callback = [&answers](bool failed) { answers.push_back(failed); };
        if (c.rewarded)
            Kestrune::RewardHooks::ShowRewarded(Kestrune::RewardHooks::kRevivePlacement, callback);
        else
            Kestrune::RewardHooks::ShowInterstitial(Kestrune::RewardHooks::kNextLevelPlacement, callback);
        ASSERT_EQ(ScriptedAdCommand::requests.size(), 1u);
        EXPECT_EQ(ScriptedAdCommand::requests[0].first, c.rewarded
                                                            ? Reward::BaseEventNames::ShowRewarded
                                                            : Reward::BaseEventNames::ShowInterstitial);
        EXPECT_EQ(ScriptedAdCommand::requests[0].second, c.rewarded
                                                             ? Kestrune::RewardHooks::kRevivePlacement
                                                             : Kestrune::RewardHooks::kNextLevelPlacement);
        EXPECT_EQ(answers, std::vector<bool>{c.fail}) << "rewarded " << c.rewarded << ", fail " << c.fail;
    }
}

TEST_F(RewardWiringAdsTest, WithoutTheAdShowCommandTheAnswerIsNoAdOnTheNextFrame) {
    engine::GameObject::Create("Tween").AddComponent<Kestrune::Tween>().Init(10, 10, 0, false);
    // Brings up the facade with no ad-show command registered, so nobody is there to answer the
    // request.
    Reward::AppFacade::Instance();
    std::vector<bool> answers;
    Kestrune::RewardHooks::ShowInterstitial(Kestrune::RewardHooks::kReplayPlacement,
                                            [&answers](bool failed) { answers.push_back(failed); });
    // Callers may rely on their callback not running before ShowInterstitial returns, even when no
    // ad can be had.
    EXPECT_TRUE(answers.empty()) << "never inside the request";
    engine::Engine::StepFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardWiringAdsTest, TheWalletHearsTheLevelOnlyWhileItIsRegistered) {
    // Level 3 is dropped, not kept for later: the wallet takes up level 4 because that call comes
    // after its registration.
    Kestrune::RewardHooks::SetWalletLevel(3);
    EXPECT_NE(Reward::PlayerWallet::Level(), 3) << "a game played without the layer tells no one";
    Reward::AppFacade::RegisterModule<Reward::PlayerWallet>();
    Kestrune::RewardHooks::SetWalletLevel(4);
    EXPECT_EQ(Reward::PlayerWallet::Level(), 4);
}

}  // namespace
