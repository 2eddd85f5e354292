/*
 * Drives the reward popup command from an emitted request to the answer its callback gets. A
 * request picks a view from the rotated popup type or, without one, from the level; requests that
 * overlap wait for the answer of the one before. Around the popup the command hides the banner
 * and, for card popups, mutes the sound and keeps the player's volume in the prefs until it is
 * restored. Its counts and volume state are static, so the fixture resets them before and after
 * each test. Views open and close over engine frames, which is why the helpers step frames before
 * they look.
 */
#include "reward/core/RewardPopCmd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Template.h"
#include "engine/platform/BannerAdSdk.h"
#include "engine/platform/TestBannerAdSdk.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/CmdNames.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/RewardKeys.h"
#include "reward/views/CardReward.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/RewardViews.h"
#include "reward/views/ViewNames.h"
#include "reward_views/ViewTestFixture.h"
#include "ui/AudioController.h"

using Kestrune::AudioController;
using Reward::AppFacade;
using Reward::Args;
using Reward::ArgsPtr;
using Reward::RemoteConfigModule;
using Reward::RewardKeys;
using Reward::RewardPopCmd;
using Reward::ViewNames;

namespace {

// Collects the answers and swaps in a banner SDK that records its calls. The command, the config
// module and the banner manager hold state that outlives a test, so SetUp and TearDown both reset
// them.
class RewardPopCmdTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        RewardPopCmd::Reset();
        RemoteConfigModule::ResetStatics();
        Reward::BannerAdManager::Instance().Reset();
        engine::BannerAdSdk::Set(std::make_unique<engine::TestBannerAdSdk>());
        Reward::RewardViews::RegisterTemplates();
        AppFacade::RegisterCommand<RewardPopCmd>(Reward::CmdNames::RewardPop);
        // 0.8 differs from both the muted 0 and the 1 that TearDown sets, so a check for 0.8
        // proves that the player's own volume came back.
        AudioController::SetVolume(0.8f);
    }
    void TearDown() override {
        AudioController::SetVolume(1.f);
        RewardPopCmd::Reset();
        RemoteConfigModule::ResetStatics();
        Reward::BannerAdManager::Instance().Reset();
        engine::BannerAdSdk::Set(nullptr);
        ViewTest::TearDown();
    }

    // Installs a single popTypes row for every country, with the comma-separated list as its
    // types, by passing a whole answer with code 200 through the module. Without this call a
    // request has no popup type and the level decides. The ASSERT ends just this helper, not the
    // calling test.
    static void Rotate(const std::string& list) {
        RemoteConfigModule& module = AppFacade::RegisterModule<RemoteConfigModule>();
        const engine::Json data = {
            {"popTypes",
             engine::Json::array({{{"countries", "*"}, {"popTypeList", list}, {"mode", "rotate"}}})}};
        ASSERT_TRUE(module.ApplyAnswer(engine::Json{{"code", 200}, {"data", data}}.dump()));
    }
    // A request with a level entry (or none) that counts its answers.
    ArgsPtr Request(const int* level = nullptr) {
        // A null level leaves kLevel out of the request altogether, which is not the same as
        // sending 0. The callback holds the fixture's this pointer, so a request must not be
        // answered after the fixture is gone.
        ArgsPtr args = Args::New();
        args->Set(RewardKeys::kSource, RewardKeys::kSourceFloat);
        args->Set(RewardKeys::kFactor, 0.5f);
        if (level) args->Set(RewardKeys::kLevel, *level);
        args->Callback = [this](ArgsPtr result) { answers.push_back(result); };
        return args;
    }
    // Steps two frames before searching, so a view opened by the last Emit has had time to appear.
    static Reward::ViewBase* Shown(const std::string& view) {
        engine::Engine::StepFrames(2);
        return AppFacade::FindView(view);
    }
    // The second pair of frames lets the close finish, after which the tests expect the answer to
    // have arrived. On a null view the ASSERT leaves this helper alone and the test carries on.
    static void CloseAndStep(Reward::ViewBase* view) {
        ASSERT_NE(view, nullptr);
        view->Close();
        engine::Engine::StepFrames(2);
    }
    static std::vector<std::string> BannerCalls() {
        return static_cast<engine::TestBannerAdSdk&>(engine::BannerAdSdk::Get()).calls();
    }
    // Matches the start of a recorded call, so "Show" finds any call beginning with it but not
    // "HideBanner".
    static bool Called(const std::string& prefix) {
        const auto calls = BannerCalls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }

    std::vector<ArgsPtr> answers;
};

TEST_F(RewardPopCmdTest, PicksTheViewByPopTypeOrLevel) {
    const std::string card = "gold", page = "https://rewards.example/p", plain = "http://x";
    const int three = 3, six = 6, nine = 9, four = 4, one = 1;
    struct Case {
        const std::string* popType;
        const int* level;
        std::string view;
    } cases[] = {{&card, &three, ViewNames::CardReward},      {&page, nullptr, ViewNames::WebViewReward},
                 {&plain, nullptr, ViewNames::WebViewReward}, {nullptr, &three, ViewNames::DoubleReward},
                 {nullptr, &six, ViewNames::DoubleReward},    {nullptr, &nine, ViewNames::DoubleReward},
                 {nullptr, &four, ViewNames::Reward},         {nullptr, &one, ViewNames::Reward},
                 {nullptr, nullptr, ViewNames::Reward}};
    for (const Case& c : cases)
        EXPECT_EQ(RewardPopCmd::ViewFor(c.popType, c.level), c.view)
            << (c.popType ? *c.popType : "no type") << " level " << (c.level ? *c.level : -1);
}

TEST_F(RewardPopCmdTest, WithoutARotationALevelOfThreeOpensTheDoublePopupUnmutedAndHidesTheBanner) {
    const int level = 3;
    AppFacade::Emit(Reward::CmdNames::RewardPop, Request(&level));
    Reward::ViewBase* view = Shown(ViewNames::DoubleReward);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AudioController::GetVolume(), 0.8f) << "only card popups mute";
    EXPECT_TRUE(Called("HideBanner"));
    EXPECT_FALSE(Called("Show")) << "no show while the popup is open";
    CloseAndStep(view);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Called("Show") || Called("LoadBanner")) << "the banner comes back";
    EXPECT_EQ(RewardPopCmd::OpenRequests(), 0u);
}

// The list is used in order, gold and then silver. The second popup starts from a volume that may
// already be 0, so the command must not take that 0 for the player's setting; the final 0.8 shows
// it kept the first value. The prefs key must be gone at the end, or a later start would recover
// an outdated volume.
TEST_F(RewardPopCmdTest, TwoOverlappingRequestsRotateTwoTypesMutedAndRestoreTheVolumeOnce) {
    Rotate("gold,silver");
    AppFacade::Emit(Reward::CmdNames::RewardPop, Request());
    AppFacade::Emit(Reward::CmdNames::RewardPop, Request());
    EXPECT_EQ(RewardPopCmd::OpenRequests(), 2u);
    EXPECT_EQ(RewardPopCmd::WaitingRequests(), 1u) << "the second waits for the first's answer";
    Reward::ViewBase* first = Shown(ViewNames::CardReward);
    ASSERT_NE(first, nullptr);
    auto* card = dynamic_cast<Reward::CardReward*>(first);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->request->Get<std::string>(RewardKeys::kPopType), "gold");
    EXPECT_EQ(AudioController::GetVolume(), 0.f);
    CloseAndStep(first);
    EXPECT_EQ(answers.size(), 1u);
    Reward::ViewBase* second = Shown(ViewNames::CardReward);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(dynamic_cast<Reward::CardReward*>(second)->request->Get<std::string>(RewardKeys::kPopType),
              "silver");
    EXPECT_EQ(AudioController::GetVolume(), 0.f) << "muted during the second as well";
    CloseAndStep(second);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(AudioController::GetVolume(), 0.8f) << "the player's volume, not the muted one";
    EXPECT_FALSE(Reward::PrefsStore::HasKey(RewardPopCmd::kMutedVolumeKey));
}

TEST_F(RewardPopCmdTest, ARunKilledWhileMutedGetsItsVolumeBackAtTheNextStart) {
    Rotate("gold");
    AppFacade::Emit(Reward::CmdNames::RewardPop, Request());
    ASSERT_EQ(AudioController::GetVolume(), 0.f);
    // The next run: nothing of this one's memory, the stored volume 0, and what the command kept aside.
    RewardPopCmd::Reset();
    AudioController::SetVolume(0.f);
    RewardPopCmd::RecoverVolume();
    EXPECT_EQ(AudioController::GetVolume(), 0.8f);
    AudioController::SetVolume(0.3f);
    RewardPopCmd::RecoverVolume();
    EXPECT_EQ(AudioController::GetVolume(), 0.3f) << "recovered once only";
}

// The rotation gives the page to the first request and gold to the second. No frame is stepped
// before the first answer is checked, so a popup that cannot open has to answer within Emit. That
// answer also releases the queue, leaving the card request as the one still open.
TEST_F(RewardPopCmdTest, APopupThatCannotOpenAnswersAtOnceAndTheNextOneOpens) {
    Rotate("https://rewards.example/page,gold");
    // Without the page view's template the first request is answered as not shown.
    engine::Templates::Clear();
    Reward::CardReward::RegisterTemplate();
    Reward::CoinFlyEffect::RegisterTemplate();
    AppFacade::Emit(Reward::CmdNames::RewardPop, Request());
    AppFacade::Emit(Reward::CmdNames::RewardPop, Request());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0]->Get<bool>(RewardKeys::kNotShown));
    EXPECT_NE(Shown(ViewNames::CardReward), nullptr) << "the waiting request goes on";
    EXPECT_EQ(RewardPopCmd::OpenRequests(), 1u);
}

// The open count goes down through the answer, so a request with no callback must still pass
// through that path or the count would stay at 1.
TEST_F(RewardPopCmdTest, ARequestWithoutACallbackIsStillAnsweredForTheCounts) {
    AppFacade::Emit(Reward::CmdNames::RewardPop, Args::New());
    Reward::ViewBase* view = Shown(ViewNames::Reward);
    CloseAndStep(view);
    EXPECT_EQ(RewardPopCmd::OpenRequests(), 0u);
    EXPECT_EQ(AudioController::GetVolume(), 0.8f);
}

}  // namespace
