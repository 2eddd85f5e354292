/*
 * Presses the example panel's buttons from code and reads back its section states and its log
 * text. The log puts the newest line first, so a smaller offset in the text means a later event,
 * and the order checks rest on that. Ad results reach the log only after a frame has been stepped.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "ads/AdsManagerExampleScript.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace AdsTesting {
namespace {

using Kestrune::AdsManagerExampleScript;

class AdsManagerExampleScriptTest : public AdsFixture {
protected:
    AdsManagerExampleScript& CreatePanel() {
        auto& panel = engine::GameObject::Create("AdsTestPanel").AddComponent<AdsManagerExampleScript>();
        // A frame passes before the panel is handed out, so tests do not use it in the frame it
        // was created.
        Frames(1);
        return panel;
    }
};

TEST_F(AdsManagerExampleScriptTest, ADisabledKindGreysOutItsSectionOnly) {
    // Only the rewarded kind is overridden; the other two keep Dummy, which the banner title
    // shows.
    Start(Settings({{"rewardedVideoType", "Disable"}}));
    auto& panel = CreatePanel();
    EXPECT_TRUE(panel.IsSectionInteractable(AdsManagerExampleScript::BannerSection));
    EXPECT_TRUE(panel.IsSectionInteractable(AdsManagerExampleScript::InterstitialSection));
    EXPECT_FALSE(panel.IsSectionInteractable(AdsManagerExampleScript::RewardVideoSection));
    EXPECT_NE(panel.SectionTitle(AdsManagerExampleScript::BannerSection).find("Dummy"), std::string::npos);
    EXPECT_NE(panel.SectionTitle(AdsManagerExampleScript::RewardVideoSection).find("Disable"), std::string::npos);
}

TEST_F(AdsManagerExampleScriptTest, RewardedWithNothingLoadedShowsTheNoticeAndLogsNoRewardAtTheNextDrain) {
    Start(Settings(), true, /*loadOnStart=*/false);
    auto& panel = CreatePanel();
    panel.RewardedVideoStatusButton();
    // An exact match: the status button writes its line at once, and nothing else has been logged
    // before it.
    EXPECT_EQ(panel.LogText(), "Rewarded video: not loaded");
    panel.ShowRewardedVideoButton();
    EXPECT_EQ(Toasts().size(), 1u);
    Frames(1);
    // The toast's own log lines sit among the panel's lines; the answer comes after the status.
    const std::string& text = panel.LogText();
    const auto noReward = text.find("Rewarded video: no reward");
    // The answer has to be found first, as npos is the largest offset and would make the order
    // check meaningless.
    ASSERT_NE(noReward, std::string::npos) << text;
    EXPECT_LT(noReward, text.find("Rewarded video: not loaded")) << "newest first: " << text;
}

TEST_F(AdsManagerExampleScriptTest, EngineLogLinesAndTheInterstitialAnswerArriveNewestFirst) {
    Start(Settings());
    auto& panel = CreatePanel();
    engine::Debug::Log("first line");
    engine::Debug::LogWarning("second line");
    // Asked right after start-up, before an ad has had time to load, so the answer is the negative
    // one.
    panel.ShowInterstitialButton();
    Frames(2);
    const std::string& text = panel.LogText();
    const auto answer = text.find("Interstitial was not displayed");
    const auto second = text.find("second line");
    const auto first = text.find("first line");
    ASSERT_NE(answer, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    ASSERT_NE(first, std::string::npos) << text;
    // Newest first means answer < second < first, the reverse of the order in which they happened.
    EXPECT_LT(answer, second);
    EXPECT_LT(second, first);
}

}  // namespace
}  // namespace AdsTesting
