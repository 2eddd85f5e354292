#include <string>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/platform/TestBannerAdSdk.h"
#include "engine/platform/TestDeviceBridge.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/ModuleBase.h"

namespace {

using engine::TestBannerAdSdk;
using Reward::AdPlacements;
using Reward::BannerAdManager;

// Hears the banner events and what the extra banner's click hook had done by then.
class BannerEventsModule : public Reward::ModuleBase {
public:
    void OnInit() override {
        for (const std::string* name : {&AdPlacements::BannerLoadedEvent, &AdPlacements::BannerShownEvent,
                                        &AdPlacements::BannerClickedEvent}) {
            Subscribe(*name, [this, name](Reward::ArgsPtr args) {
                heard.push_back(*name + " " + args->Get<std::string>(AdPlacements::PlacementKey) + " hooks " +
                                std::to_string(bridge->extraBannerClicks()));
            });
        }
    }
    engine::TestDeviceBridge* bridge = nullptr;
    std::vector<std::string> heard;
};

class BannerAdManagerTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        AdPlacements::Banner = "banner";
        AdPlacements::Extra1 = "extra";
        AdPlacements::Extra2 = "extra";
        auto sdk = std::make_unique<TestBannerAdSdk>();
        sdk_ = sdk.get();
        engine::BannerAdSdk::Set(std::move(sdk));
        auto bridge = std::make_unique<engine::TestDeviceBridge>();
        bridge_ = bridge.get();
        engine::DeviceBridge::Set(std::move(bridge));
        engine::Screen::SetSize(1080, 2340);
        events_ = &Reward::AppFacade::RegisterModule<BannerEventsModule>();
        events_->bridge = bridge_;
    }
    void TearDown() override {
        BannerAdManager::Instance().Reset();
        engine::BannerAdSdk::Set(nullptr);
        engine::DeviceBridge::Set(nullptr);
        RewardTest::TearDown();
    }
    BannerAdManager& Manager() {
        BannerAdManager::Instance().Reset();
        return BannerAdManager::Instance();
    }
    void LoadedFromSdk(const std::string& placement) {
        sdk_->RaiseFromThread([&](TestBannerAdSdk& sdk) { sdk.loaded(placement); });
        engine::Engine::StepFrames(2);
    }

    TestBannerAdSdk* sdk_ = nullptr;
    engine::TestDeviceBridge* bridge_ = nullptr;
    BannerEventsModule* events_ = nullptr;
};

TEST_F(BannerAdManagerTest, HeightsComeFromTheDensityAndTheFirstLoadsFollowTheStart) {
    struct Case {
        float dpi;
        int tall;
        int banner;
    };
    // 255 and 60 density-independent pixels, truncated.
    const Case cases[] = {{160, 255, 60}, {420, 669, 157}, {96, 153, 36}};
    for (const Case& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        sdk_->ClearCalls();
        BannerAdManager& manager = Manager();
        manager.Initialize("app", "key");
        manager.Initialize("app", "key");
        EXPECT_EQ(sdk_->CountCalls("Init app key"), 1) << "started once at dpi " << c.dpi;
        EXPECT_TRUE(sdk_->loads().empty()) << "loads wait for the start";
        ASSERT_TRUE(sdk_->FinishInit(true));
        engine::Engine::StepFrames(1);
        const auto loads = sdk_->loads();
        ASSERT_EQ(loads.size(), 3u) << "dpi " << c.dpi;
        const std::pair<std::string, int> expected[] = {
            {"extra", c.tall}, {"banner", c.banner}, {"extra", c.banner}};
        for (std::size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(loads[i].placement, expected[i].first) << "load " << i << " at dpi " << c.dpi;
            EXPECT_EQ(loads[i].options.height, expected[i].second) << "load " << i << " at dpi " << c.dpi;
            EXPECT_EQ(loads[i].options.width, 1080);
            EXPECT_EQ(loads[i].options.adaptiveWidth, 1080);
        }
    }
}

TEST_F(BannerAdManagerTest, AStartFailureOnlyLogs) {
    engine::Debug::Capture capture;
    BannerAdManager& manager = Manager();
    manager.Initialize("app", "key");
    sdk_->FinishInit(false, "no network");
    engine::Engine::StepFrames(1);
    EXPECT_TRUE(sdk_->loads().empty());
    EXPECT_TRUE(capture.Contains("no network"));
}

TEST_F(BannerAdManagerTest, ShowLoadsFirstThenShowsAtTheBottomThenWithoutAPosition) {
    BannerAdManager& manager = Manager();
    manager.ShowBanner("banner");
    EXPECT_EQ(sdk_->calls(), std::vector<std::string>{"LoadBanner banner"});
    EXPECT_FALSE(manager.IsLoaded("banner"));
    LoadedFromSdk("banner");
    EXPECT_TRUE(manager.IsLoaded("banner"));
    ASSERT_EQ(events_->heard.size(), 1u) << "the loaded event reaches the hub on a later frame";
    EXPECT_EQ(events_->heard[0], AdPlacements::BannerLoadedEvent + " banner hooks 0");
    sdk_->ClearCalls();
    manager.ShowBanner("banner");
    manager.ShowBanner("banner");
    manager.HideBanner("banner");
    EXPECT_EQ(sdk_->calls(), (std::vector<std::string>{"ShowBannerAtBottom banner", "ShowBanner banner",
                                                       "HideBanner banner"}));
}

TEST_F(BannerAdManagerTest, TheExtraBannersClickRunsTheHookBeforeItsEvent) {
    // The callbacks are subscribed by the manager's first load.
    Manager().LoadBanner("banner", 10, 10);
    sdk_->RaiseFromThread([](TestBannerAdSdk& sdk) {
        sdk.clicked("extra");
        sdk.clicked("banner");
        sdk.impression("banner");
    });
    EXPECT_EQ(bridge_->extraBannerClicks(), 0) << "nothing runs on the SDK's thread";
    engine::Engine::StepFrames(3);
    EXPECT_EQ(events_->heard, (std::vector<std::string>{AdPlacements::BannerClickedEvent + " extra hooks 1",
                                                        AdPlacements::BannerClickedEvent + " banner hooks 1",
                                                        AdPlacements::BannerShownEvent + " banner hooks 1"}));
}

TEST_F(BannerAdManagerTest, CentredShowsAtTheTallHeightInTheMiddle) {
    engine::Screen::SetDpi(160);
    BannerAdManager& manager = Manager();
    manager.ShowCentered("extra");
    ASSERT_EQ(sdk_->loads().size(), 1u);
    EXPECT_EQ(sdk_->loads()[0].options.height, 255)
        << "an unloaded placement loads at the rectangle's height";
    LoadedFromSdk("extra");
    manager.ShowCentered("extra");
    EXPECT_EQ(sdk_->calls().back(), "ShowBannerAt extra 0,1043,1080,255");
    manager.RemoveBanner("extra");
    EXPECT_FALSE(manager.IsLoaded("extra"));
    EXPECT_EQ(sdk_->calls().back(), "DestroyBanner extra");
}

}  // namespace
