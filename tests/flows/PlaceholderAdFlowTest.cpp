/*
 * Runs the ad manager against the desktop SDK and its placeholder panels without a window,
 * stepping the engine by hand so that ad timing is measured in frames and game time. SetUp
 * installs the panels, starts the manager and lets the ads load; each test then requests an ad,
 * steps time, and checks both the callbacks and the panel on screen. Taps go through the manual
 * pointer source and the EventSystem, as a player's would. The SDK, pointer and placement ids are
 * global, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/DesktopAdPanels.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/BannerAdSdk.h"
#include "engine/platform/DesktopBannerAdSdk.h"
#include "engine/platform/DesktopFullscreenAdSdk.h"
#include "engine/platform/FullscreenAdSdk.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/PrefsStore.h"

namespace {

using engine::Engine;
using Reward::AdPlacements;
using Reward::FullscreenAdManager;

// The reward layer's ad manager on the desktop SDK, with the placeholder panels, stepped headless.
class PlaceholderAdFlowTest : public ::testing::Test {
protected:
    // Old objects and SDKs are cleared first. The unit ids are set before the manager is
    // initialised, because the manager loads ads for those units during the 1.5 s stepped at the
    // end; a test can therefore request an ad at once.
    void SetUp() override {
        Engine::Reset();
        engine::Screen::Reset();
        Reward::AppFacade::Reset();
        // An in-memory store keeps saved preferences from an earlier run out of the test.
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Reward::PrefsStore::UnloadSalt();
        Reward::EventRecorder::Reset();
        engine::FullscreenAdSdk::Set(nullptr);
        engine::BannerAdSdk::Set(nullptr);
        Reward::BannerAdManager::Instance().Reset();
        AdPlacements::RewardedUnit1 = "desk-r1";
        AdPlacements::RewardedUnit2 = "desk-r2";
        AdPlacements::InterstitialUnit1 = "desk-i1";
        AdPlacements::InterstitialUnit2 = "desk-i2";
        AdPlacements::Banner = "desk-banner";
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        panels_ = &Kestrune::DesktopAdPanels::Install();
        manager_ = &Reward::AppFacade::Instance()->AddComponent<FullscreenAdManager>();
        manager_->Initialize("desktop-key");
        // Started, and the four units loaded after about a second.
        Engine::StepSeconds(1.5);
    }
    // Engine::Reset comes first, so the scene's objects go while the SDKs they use are still set.
    // The pointer is reset as well, so that a press cannot carry over into the next test.
    void TearDown() override {
        Engine::Reset();
        engine::FullscreenAdSdk::Set(nullptr);
        engine::BannerAdSdk::Set(nullptr);
        Reward::BannerAdManager::Instance().Reset();
        engine::PointerSource::manual().Reset();
        Reward::AppFacade::Reset();
    }
    // Taps the middle of a UI object. The target must have a RectTransform, since the cast is
    // unchecked. Press and release are each followed by a step of their own, so the event system
    // sees the button go down on one frame and up on the next.
    static void Tap(engine::GameObject& target) {
        auto& rect = static_cast<engine::RectTransform&>(target.transform());
        const engine::Rect area = rect.rect();
        // rect() is in the object's local space, so its centre is transformed before it is used as
        // a pointer position.
        const engine::Vector3 centre =
            rect.TransformPoint(engine::Vector3(area.center().x, area.center().y, 0.f));
        engine::PointerSource::manual().Press(engine::Vector2(centre.x, centre.y));
        Engine::Step(1.0 / 60);
        engine::PointerSource::manual().Release();
        Engine::Step(1.0 / 60);
    }
    // Requests a rewarded ad and logs its answers in the order they arrive, for example "earned at
    // frame 340". The fourth callback is left empty, so that event leaves no entry. A failure is
    // logged too, which makes the size checks in the tests fail instead of hiding it.
    void ShowRewarded(std::vector<std::string>& heard) {
        // The vector is captured by reference and must outlive the ad; the label is a pointer to a
        // string literal, so copying the pointer is enough.
        auto note = [&heard](const char* what) {
            return [&heard, what](const std::string&) {
                heard.push_back(std::string(what) + " at frame " +
                                std::to_string(engine::Time::frameCount()));
            };
        };
        manager_->ShowRewarded(
            "flow", AdPlacements::RewardedUnit1, note("displayed"), {}, note("closed"), note("earned"),
            [&heard](const std::string&, int code) { heard.push_back("failed " + std::to_string(code)); });
    }

    Kestrune::DesktopAdPanels* panels_ = nullptr;
    FullscreenAdManager* manager_ = nullptr;
};

TEST_F(PlaceholderAdFlowTest, ARewardedPlaceholderCountsDownAndRewardsOnALaterFrame) {
    ASSERT_TRUE(engine::FullscreenAdSdk::Get().IsRewardedAdReady(AdPlacements::RewardedUnit1));
    std::vector<std::string> heard;
    // Remembered so that the reward's frame can be compared with the frame of the request.
    const long requested = engine::Time::frameCount();
    ShowRewarded(heard);
    EXPECT_TRUE(heard.empty()) << "nothing answers inside the request";
    Engine::StepFrames(3);
    EXPECT_TRUE(panels_->RewardedPanel()->activeInHierarchy());
    // A few frames have already passed and the text still says 5; two seconds later it says 3. The
    // part second already used does not take a whole second off the display.
    EXPECT_NE(panels_->RewardedText().find("Reward in 5 s"), std::string::npos) << panels_->RewardedText();
    Engine::StepSeconds(2);
    EXPECT_NE(panels_->RewardedText().find("Reward in 3 s"), std::string::npos) << panels_->RewardedText();
    // The ad is on screen but not finished, so it is not counted yet.
    EXPECT_EQ(FullscreenAdManager::AdCount(), 0);
    // Together with the 2 s above this makes 5.5 s, just past the five-second countdown. The panel
    // then closes without a tap.
    Engine::StepSeconds(3.5);
    // The order matters here: the reward is reported before the close. rfind(word, 0) == 0 is a
    // test for a prefix, as the frame number after it varies.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].rfind("displayed", 0), 0u);
    EXPECT_EQ(heard[1].rfind("earned", 0), 0u);
    EXPECT_EQ(heard[2].rfind("closed", 0), 0u);
    // Takes the number after the last space: "earned at frame 340" gives 340.
    EXPECT_GT(std::stol(heard[1].substr(heard[1].rfind(' ') + 1)), requested)
        << "the reward comes on a later frame";
    EXPECT_EQ(FullscreenAdManager::AdCount(), 1);
    EXPECT_FALSE(panels_->RewardedPanel()->activeInHierarchy());
    // Showing an ad uses it up; this is time for the manager to load the next one for the same
    // unit.
    Engine::StepSeconds(1.5);
    EXPECT_TRUE(engine::FullscreenAdSdk::Get().IsRewardedAdReady(AdPlacements::RewardedUnit1)) << "reloaded";
}

TEST_F(PlaceholderAdFlowTest, ClosingTheRewardedPlaceholderEarlyGivesNoReward) {
    std::vector<std::string> heard;
    ShowRewarded(heard);
    Engine::StepFrames(3);
    // Only direct children of the panel are searched, so the button must stay directly under it.
    engine::GameObject* close = nullptr;
    for (engine::Transform* child : panels_->RewardedPanel()->transform().children())
        if (child->gameObject().name() == "CloseButton") close = &child->gameObject();
    ASSERT_NE(close, nullptr);
    Tap(*close);
    Engine::StepFrames(3);
    // The two entries are the display and the close. An "earned" entry would make it three.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].rfind("closed", 0), 0u);
    EXPECT_EQ(FullscreenAdManager::AdCount(), 0);
    EXPECT_FALSE(panels_->RewardedPanel()->activeInHierarchy());
}

TEST_F(PlaceholderAdFlowTest, AnInterstitialStaysUntilItsCloseButtonAndABannerShowsAtTheBottom) {
    int closed = 0;
    ASSERT_TRUE(manager_->ShowInterstitial("flow", AdPlacements::InterstitialUnit1,
                                           [&closed](const std::string&) { ++closed; }));
    // Far longer than the rewarded countdown, to show that an interstitial does not close on a
    // timer.
    Engine::StepSeconds(10);
    ASSERT_TRUE(panels_->InterstitialPanel()->activeInHierarchy());
    EXPECT_EQ(closed, 0);
    for (engine::Transform* child : panels_->InterstitialPanel()->transform().children())
        if (child->gameObject().name() == "CloseButton") Tap(child->gameObject());
    Engine::StepFrames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panels_->InterstitialPanel()->activeInHierarchy());

    Reward::BannerAdManager& banners = Reward::BannerAdManager::Instance();
    // Banners have a manager of their own, which is started here and given the same 1.5 s before a
    // banner is requested.
    banners.Initialize("app", "key");
    Engine::StepSeconds(1.5);
    banners.ShowBanner(AdPlacements::Banner);
    Engine::StepFrames(2);
    ASSERT_EQ(panels_->BannerStrips().size(), 1u);
    auto& strip = static_cast<engine::RectTransform&>(panels_->BannerStrips()[0]->transform());
    // A rect's x and y are its lower-left corner in local space; transformed, y must come out at
    // 0, the bottom edge of the screen.
    const engine::Vector3 bottomLeft =
        strip.TransformPoint(engine::Vector3(strip.rect().x, strip.rect().y, 0.f));
    EXPECT_NEAR(bottomLeft.y, 0.f, 1.f) << "at the bottom of the window";
    // The strip's height is in layout units, so it is multiplied by the canvas scale to compare
    // with bannerHeight(), which is in pixels.
    EXPECT_NEAR(strip.rect().height * strip.lossyScale().y, banners.bannerHeight(), 2.f)
        << "as high as the banner height in pixels";
}

}  // namespace
