#include "reward/core/WebBridge.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/platform/FullscreenAdSdk.h"
#include "engine/platform/Json.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TestDeviceBridge.h"
#include "engine/platform/TestFullscreenAdSdk.h"
#include "engine/platform/TestPageView.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/AppConfig.h"
#include "reward/core/PageRules.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/ShowAD.h"
#include "reward_base/RewardTestFixture.h"

using engine::AdInfo;
using engine::TestFullscreenAdSdk;
using engine::TestPageView;
using Reward::AppFacade;
using Reward::DeviceProfile;
using Reward::PageKinds;
using Reward::PlayerWallet;
using Reward::ShowAD;
using Reward::WebBridge;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;
const std::string kWall = "https://h5.example.com/wall";
const std::string kR1 = "rewarded-1";
const std::string kI1 = "inter-1";

class WebBridgeTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Reward::RemoteConfigModule::ResetStatics();
        Reward::ClockUtil::SetNowOverride(kNow);
        Reward::AppConfigValues config = Reward::AppConfig::Get();
        config.serviceHost = "example.com";
        config.serviceUrl = "https://api.example.com";
        Reward::AppConfig::Set(config);
        Reward::AdPlacements::RewardedUnit1 = kR1;
        Reward::AdPlacements::RewardedUnit2 = "rewarded-2";
        Reward::AdPlacements::InterstitialUnit1 = kI1;
        Reward::AdPlacements::InterstitialUnit2 = "inter-2";
        auto bridge = std::make_unique<engine::TestDeviceBridge>();
        device_ = bridge.get();
        engine::DeviceBridge::Set(std::move(bridge));
        auto sdk = std::make_unique<TestFullscreenAdSdk>();
        sdk_ = sdk.get();
        engine::FullscreenAdSdk::Set(std::move(sdk));
        Reward::FullscreenAdManager& manager =
            AppFacade::Instance()->AddComponent<Reward::FullscreenAdManager>();
        manager.Initialize("key");
        sdk_->RaiseFromThread([](TestFullscreenAdSdk& sdk) { sdk.initialized(); });
        engine::Engine::StepFrames(2);
        AppFacade::RegisterModule<PlayerWallet>();
        AppFacade::RegisterModule<Reward::RemoteConfigModule>();
        AppFacade::RegisterCommand<ShowAD>(Reward::BaseEventNames::ShowRewarded);
        AppFacade::RegisterCommand<ShowAD>(Reward::BaseEventNames::ShowInterstitial);
        bridge_ = &AppFacade::Instance()->AddComponent<WebBridge>();
    }
    void TearDown() override {
        engine::Clipboard::SetWriter(nullptr);
        engine::Application::SetUrlOpener(nullptr);
        engine::FullscreenAdSdk::Set(nullptr);
        engine::DeviceBridge::Set(nullptr);
        Reward::AppConfig::Reset();
        Reward::RemoteConfigModule::ResetStatics();
        RewardTest::TearDown();
    }

    TestPageView& Open(const std::string& url = kWall, std::function<void()> onClose = nullptr) {
        bridge_->OpenPage(url, std::move(onClose));
        EXPECT_NE(views_.Live(), nullptr);
        return *views_.Live();
    }
    // Sends a message from the open page; returns the scripts it made run.
    std::vector<std::string> Send(const std::string& address) {
        TestPageView* view = views_.Live();
        if (!view) return {};
        const std::size_t before = view->scripts.size();
        view->InjectAddress(address);
        return {view->scripts.begin() + static_cast<std::ptrdiff_t>(before), view->scripts.end()};
    }
    static std::string Quoted(const std::string& text) { return engine::Json(text).dump(); }
    void Ready(const std::string& unit, bool rewarded) {
        const AdInfo info{unit, "Desktop"};
        sdk_->SetAdInfo(unit, info);
        if (rewarded)
            sdk_->SetRewardedReady(unit, true);
        else
            sdk_->SetInterstitialReady(unit, true);
        Raise([&](TestFullscreenAdSdk& sdk) {
            (rewarded ? sdk.rewarded : sdk.interstitial).loaded(unit, info);
        });
    }
    void Raise(const std::function<void(TestFullscreenAdSdk&)>& raise) {
        sdk_->RaiseFromThread(raise);
        engine::Engine::StepFrames(2);
    }
    void FinishRewarded(const std::string& unit, bool earned) {
        const AdInfo info{unit, "Desktop"};
        Raise([&](TestFullscreenAdSdk& sdk) {
            sdk.rewarded.displayed(unit, info);
            if (earned) sdk.rewarded.rewardReceived(unit, info);
            sdk.rewarded.hidden(unit, info);
        });
    }

    engine::TestPageViewFactory views_;
    engine::TestDeviceBridge* device_ = nullptr;
    TestFullscreenAdSdk* sdk_ = nullptr;
    WebBridge* bridge_ = nullptr;
};

}  // namespace

TEST_F(WebBridgeTest, OpensTheAddressWithTheFixedQueryAndTimeStampFullScreen) {
    const struct {
        std::string url;
        const char* separator;
    } cases[] = {{kWall, "?"}, {kWall + "?tab=2", "&"}};
    for (const auto& c : cases) {
        TestPageView& view = Open(c.url);
        const std::string query = DeviceProfile::PageQuery();
        EXPECT_EQ(query.rfind(Reward::ClockUtil::UtcDateHour(kNow), 0), 0u)
            << "the query starts with the UTC date and hour";
        EXPECT_EQ(view.url(), c.url + c.separator + Reward::PageRules::kFixedQuery + query);
        const std::vector<std::string> expected = {"Spinner 1",
                                                   "Frame 0,0," + std::to_string(engine::Screen::width()) +
                                                       "," + std::to_string(engine::Screen::height()),
                                                   "Toolbar 0", "Load " + view.url(),
                                                   "Show fade=0 slide=0 0.4"};
        const std::vector<std::string> last(view.calls.end() - 5, view.calls.end());
        EXPECT_EQ(last, expected) << c.url;
    }
    EXPECT_EQ(views_.made.size(), 1u) << "a second page loads into the open view";
}

TEST_F(WebBridgeTest, CreditsAndWithdrawalsTakeOnlyWholeAmounts) {
    const struct {
        std::string kind;
        std::string amount;
        float cash;
        std::optional<int> marked;
    } cases[] = {
        {PageKinds::AddCash, "2.5", 12.5f, {}},     {PageKinds::AddCash, " 1 ", 11.f, {}},
        {PageKinds::AddCash, "NaN", 10.f, {}},      {PageKinds::AddCash, "inf", 10.f, {}},
        {PageKinds::AddCash, "0x10", 10.f, {}},     {PageKinds::AddCash, "2abc", 10.f, {}},
        {PageKinds::AddCash, "-3", 10.f, {}},       {PageKinds::AddCash, "1e400", 10.f, {}},
        {PageKinds::Withdraw, "2.9", 7.1f, 2},      {PageKinds::Withdraw, "abc", 10.f, 0},
        {PageKinds::Withdraw, "-5", 10.f, 0},       {PageKinds::Withdraw, "nan", 10.f, 0},
        {PageKinds::Withdraw, "3e9", 0.f, INT_MAX}, {PageKinds::Refund, "1.5", 11.5f, {}},
        {PageKinds::Refund, "-1.5", 10.f, {}},      {PageKinds::Refund, "Infinity", 10.f, {}},
    };
    for (const auto& c : cases) {
        PlayerWallet::SetCash(10.f);
        Open();
        Send("ringfall://" + c.kind + "?amount=" + c.amount);
        EXPECT_FLOAT_EQ(PlayerWallet::Cash(), c.cash) << c.kind << " " << c.amount;
        if (c.marked) {
            EXPECT_TRUE(WebBridge::WasWithdrawn(*c.marked)) << c.kind << " " << c.amount;
        }
    }
    PlayerWallet::SetCash(10.f);
    Send("ringfall://withdraw");
    Send("ringfall://addCash");
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 10.f) << "a message without its amount does nothing";
}

TEST_F(WebBridgeTest, RewardedFromAPageAnswersSuccessOrFailureWithTheUnit) {
    Open();
    // No ad ready: the failure prefix with the default unit, and the not-ready alert.
    EXPECT_EQ(Send("ringfall://rewarded?cb=onAd"),
              std::vector<std::string>{"onAd(false," + Quoted(WebBridge::kNoUnit) + ")"});
    EXPECT_TRUE(AppFacade::IsViewOpen(ShowAD::kAlertView));
    EXPECT_FALSE(views_.Live()->spinnerVisible()) << "the page's spinner goes off for the ad";

    const struct {
        bool earned;
        std::string answer;
    } cases[] = {{true, "onAd(true," + Quoted(kR1) + ")"}, {false, "onAd(false," + Quoted(kR1) + ")"}};
    for (const auto& c : cases) {
        Ready(kR1, true);
        const std::size_t before = views_.Live()->scripts.size();
        EXPECT_TRUE(Send("ringfall://rewarded?cb=onAd").empty()) << "no answer before the ad ends";
        FinishRewarded(kR1, c.earned);
        // The configuration's page events about the ad come too; the answer comes once.
        std::vector<std::string> answers;
        for (std::size_t i = before; i < views_.Live()->scripts.size(); ++i) {
            if (views_.Live()->scripts[i].starts_with("onAd(")) answers.push_back(views_.Live()->scripts[i]);
        }
        EXPECT_EQ(answers, std::vector<std::string>{c.answer}) << "earned " << c.earned;
    }

    // The page that asked is gone when the ad ends: the next page hears nothing of it.
    Ready(kR1, true);
    Send("ringfall://rewarded?cb=onAd");
    bridge_->ClosePage();
    TestPageView& next = Open();
    FinishRewarded(kR1, true);
    for (const std::string& script : next.scripts) EXPECT_FALSE(script.starts_with("onAd(")) << script;
}

TEST_F(WebBridgeTest, InterstitialFromAPageAnswersOnlyWhenShown) {
    Open();
    DeviceProfile::SetNatureFlag(false);
    EXPECT_TRUE(Send("ringfall://interstitial?cb=onInter").empty()) << "no ad: no answer at all";
    Ready(kI1, false);
    Send("ringfall://interstitial?cb=onInter");
    const AdInfo info{kI1, "Desktop"};
    Raise([&](TestFullscreenAdSdk& sdk) {
        sdk.interstitial.displayed(kI1, info);
        sdk.interstitial.hidden(kI1, info);
    });
    ASSERT_FALSE(views_.Live()->scripts.empty());
    EXPECT_EQ(views_.Live()->scripts.back(), "onInter(" + Quoted(kI1) + ")");

    // An organic player's interstitial is a rewarded show: closed early it failed on the other key.
    DeviceProfile::SetNatureFlag(true);
    Ready(kR1, true);
    const std::size_t before = views_.Live()->scripts.size();
    Send("ringfall://interstitial?cb=onInter");
    FinishRewarded(kR1, false);
    EXPECT_EQ(views_.Live()->scripts.size(), before) << "a failed organic interstitial is no success";
}

TEST_F(WebBridgeTest, SignCoversTheLoweredTimeAndAnswersTheRealOne) {
    Open();
    engine::Debug::Capture log;
    const std::vector<std::string> scripts = Send("ringfall://sign?cb=onSign&key=pageKey&b=2&a=x%26y&ts=1");
    ASSERT_EQ(scripts.size(), 1u);
    const std::string expectedSign =
        engine::Crypto::Md5Hex("a=x&y&b=2&ts=" + std::to_string(kNow - 7) + "&key=pageKey");
    EXPECT_EQ(
        scripts[0],
        "onSign(" + Quoted(R"({"sign":")" + expectedSign + R"(","ts":)" + std::to_string(kNow) + "}") + ")");
    EXPECT_TRUE(Send("ringfall://sign?cb=onSign&a=1").empty()) << "without the page key there is no answer";
    EXPECT_TRUE(log.Contains("WebBridge: page message sign")) << "the message itself is logged";
    EXPECT_FALSE(log.Contains("pageKey")) << "but not the page's signing key";
}

TEST_F(WebBridgeTest, EventCountersComeInTheOrderCBAD) {
    Reward::EventRecorder& recorder = Reward::EventRecorder::Instance();
    recorder.AddReward("wall");
    for (int i = 0; i < 2; ++i) recorder.AddRewardedClick("wall");
    for (int i = 0; i < 3; ++i) recorder.AddInterClick("wall");
    for (int i = 0; i < 4; ++i) recorder.AddInterShow("wall");
    Open();
    const std::string counts = std::string(R"({")") + WebBridge::kRewardCountKey + R"(":"1",")" +
                               WebBridge::kRewardedClickKey + R"(":"2",")" + WebBridge::kInterClickKey +
                               R"(":"3",")" + WebBridge::kInterShowKey + R"(":"4"})";
    EXPECT_EQ(Send("ringfall://adCounts?cb=onCounts&name=wall"),
              std::vector<std::string>{"onCounts(" + Quoted(counts) + ")"});
    EXPECT_TRUE(Send("ringfall://adCounts?cb=onCounts").empty()) << "no name, no answer";
}

TEST_F(WebBridgeTest, RejectsCallbacksThatAreNotScriptNames) {
    Open();
    for (const std::string callback : {"alert(1)", "a%3Bb", "1abc", "a..b", "x%3D1", "", "a%20b"})
        EXPECT_TRUE(Send("ringfall://cash?cb=" + callback).empty()) << callback;
    EXPECT_TRUE(Send("ringfall://cash").empty()) << "no callback at all";
    PlayerWallet::SetCash(2.9f);
    EXPECT_EQ(Send("ringfall://cash?cb=window.app.onCash"),
              std::vector<std::string>{"window.app.onCash(2.9)"});
}

TEST_F(WebBridgeTest, TextsGoBackAsJsonStringLiterals) {
    const std::string hostile = "\");alert(1);(\"\n</script>";
    DeviceProfile::SetSimCountryOverride(hostile);
    Open();
    const std::vector<std::string> scripts = Send("ringfall://simCountry?cb=onSim");
    ASSERT_EQ(scripts.size(), 1u);
    const std::string& script = scripts[0];
    ASSERT_TRUE(script.starts_with("onSim(") && script.ends_with(")")) << script;
    const auto literal = engine::ParseJson(script.substr(6, script.size() - 7), "answer");
    ASSERT_TRUE(literal && literal->is_string()) << script;
    EXPECT_EQ(literal->get<std::string>(), hostile);
}

TEST_F(WebBridgeTest, ActsOnlyForPagesOfTheServiceOrTheOpenedHost) {
    const struct {
        std::string opened;
        std::string sender;
        bool answered;
    } cases[] = {
        {kWall, kWall, true},
        {kWall, "https://evil.test/", false},
        {kWall, "https://example.com.evil.test/", false},
        {"https://partner.test/offers", "https://partner.test/next", true},
        {"https://partner.test/offers", "https://other.test/", false},
        {"https://partner.test/offers", "https://api.example.com/p", true},
    };
    for (const auto& c : cases) {
        TestPageView& view = Open(c.opened);
        const std::size_t before = view.scripts.size();
        view.InjectAddress("ringfall://cash?cb=onCash", c.sender);
        EXPECT_EQ(view.scripts.size() > before, c.answered) << c.opened << " <- " << c.sender;
    }
}

TEST_F(WebBridgeTest, ClosingTwiceRunsTheCloseCallbackOnce) {
    int closed = 0;
    Open(kWall, [&] { ++closed; });
    Send("ringfall://close");
    Send("ringfall://closePage");
    EXPECT_NE(views_.Live(), nullptr) << "a close from the page's own message waits for the next update";
    EXPECT_EQ(closed, 0);
    engine::Engine::StepFrames(1);
    EXPECT_EQ(views_.Live(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(bridge_->ClosePage());
    EXPECT_EQ(closed, 1) << "a later close finds no callback";

    Open(kWall, [&] { ++closed; });
    EXPECT_TRUE(views_.Live()->InjectCloseRequest());
    EXPECT_TRUE(bridge_->ClosePage());
    engine::Engine::StepFrames(1);
    EXPECT_EQ(closed, 2) << "the player's close and a caller's close together: one callback";
    EXPECT_EQ(views_.Live(), nullptr);
}

TEST_F(WebBridgeTest, EventRecordsKeepValuesWithCommasWhole) {
    Reward::EventRecorder::Reset();
    Open();
    Send("ringfall://event?category=shop&params=" +
         std::string("%7B%22name%22%3A%22buy%22%2C%22item%22%3A%22a%2Cb%22%2C%22n%22%3A3%7D"));
    Send("ringfall://event?params=not%20json");
    const std::vector<Reward::EventRecord> records = Reward::EventRecorder::PendingRecords();
    ASSERT_EQ(records.size(), 1u) << "malformed parameters make no record";
    EXPECT_EQ(records[0][Reward::EventRecorder::kFirstKey], "buy");
    EXPECT_EQ(records[0][Reward::EventRecorder::kSecondKey], "shop");
    EXPECT_EQ(Reward::EventRecord::parse(records[0][Reward::EventRecorder::kParamsKey].get<std::string>()),
              Reward::EventRecord::parse(R"({"item":"a,b","n":"3"})"));
}

TEST_F(WebBridgeTest, ClipboardShareAndAddressesGoThroughTheirSeams) {
    std::vector<std::string> copied, opened;
    engine::Clipboard::SetWriter([&](const std::string& text) {
        copied.push_back(text);
        return true;
    });
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    device_->SetChooserResult(true);
    Open();
    EXPECT_EQ(Send("ringfall://copy?cb=onCopy&text=code%20123"), std::vector<std::string>{"onCopy()"});
    EXPECT_EQ(copied, std::vector<std::string>{"code 123"});
    EXPECT_EQ(Send("ringfall://share?cb=onShare&text=join"),
              std::vector<std::string>{"onShare(" + Quoted("true") + ")"});
    EXPECT_EQ(device_->chooserTexts(), std::vector<std::string>{"join"});
    Send("ringfall://openUrl?url=https%3A%2F%2Fstore.test%2Fapp");
    Send("ringfall://openUrl?url=file%3A%2F%2F%2Fetc%2Fpasswd");
    Send("ringfall://openUrl?url=javascript%3Aalert(1)");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/app"})
        << "only http and https leave the program";
}

TEST_F(WebBridgeTest, ConfigurationScriptsReachTheOpenPageOnly) {
    Reward::ArgsPtr args = Reward::Args::New();
    args->Set(Reward::RemoteConfigModule::kScriptKey, std::string("setAdCounts(1,2)"));
    AppFacade::Emit(Reward::RemoteConfigModule::kPageScriptEvent, args);
    TestPageView& view = Open();
    AppFacade::Emit(Reward::RemoteConfigModule::kPageScriptEvent, args);
    EXPECT_EQ(view.scripts, std::vector<std::string>{"setAdCounts(1,2)"}) << "dropped while no page was open";
    Reward::ArgsPtr event = Reward::Args::New();
    event->Set("count", 3);
    bridge_->SendPageEvent("onShown", event);
    bridge_->SendPageEvent("onEmpty", nullptr);
    EXPECT_EQ(view.scripts.at(1), R"(onPageEvent("onShown",{"count":3}))");
    EXPECT_EQ(view.scripts.at(2), R"(onPageEvent("onEmpty",{}))");
}

TEST_F(WebBridgeTest, PageInformationAndIdentifiers) {
    PlayerWallet::SetLevel(7);
    Open();
    const std::vector<std::string> scripts = Send("ringfall://pageInfo?cb=onInfo");
    ASSERT_EQ(scripts.size(), 1u);
    const auto info = engine::ParseJson(scripts[0].substr(7, scripts[0].size() - 8), "page info");
    ASSERT_TRUE(info && info->is_object()) << scripts[0];
    EXPECT_EQ(info->at(WebBridge::kLevelKey), "7");
    EXPECT_EQ(info->at(WebBridge::kFrameRateKey), 60);
    EXPECT_EQ(info->at(WebBridge::kServiceKey), "https://api.example.com");
    EXPECT_EQ(info->size(), 16u);
    EXPECT_EQ(Send("ringfall://identifier?cb=onId&type=deviceId"),
              std::vector<std::string>{"onId(" + Quoted(DeviceProfile::DeviceId()) + ")"});
    EXPECT_TRUE(Send("ringfall://identifier?cb=onId&type=other").empty());
}
