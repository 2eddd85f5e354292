#include <string>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/TestDeviceBridge.h"
#include "reward/base/AndroidBridge.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ModuleBase.h"

namespace {

using engine::ActivityEvent;
using engine::DeviceText;
using engine::TestDeviceBridge;
using Reward::AndroidBridge;
using Reward::DeviceProfile;

class ResumeModule : public Reward::ModuleBase {
public:
    void OnInit() override {
        Subscribe(Reward::BaseEventNames::ActivityResumed, [this](Reward::ArgsPtr) { ++resumed; });
    }
    int resumed = 0;
};

class AndroidBridgeTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        AndroidBridge::Reset();
        auto bridge = std::make_unique<TestDeviceBridge>();
        bridge_ = bridge.get();
        engine::DeviceBridge::Set(std::move(bridge));
        engine::Screen::SetSize(720, 1280);
    }
    void TearDown() override {
        RewardTest::TearDown();
        engine::DeviceBridge::Set(nullptr);
        AndroidBridge::Reset();
    }
    AndroidBridge& MakeBridge() { return engine::GameObject::Create("Bridge").AddComponent<AndroidBridge>(); }

    TestDeviceBridge* bridge_ = nullptr;
};

TEST_F(AndroidBridgeTest, InitFillsTheDeviceRecordAndTheProfile) {
    MakeBridge();
    AndroidBridge::Init();
    const Reward::DeviceRecord& record = DeviceProfile::Record();
    EXPECT_EQ(record.advertisingId, "test-gaid");
    EXPECT_EQ(record.deviceId, "TEST-DEVICE") << "upper-cased";
    EXPECT_EQ(record.deviceModel, "Test Phone");
    EXPECT_EQ(record.screenWidth, 720.f);
    EXPECT_EQ(record.screenHeight, 1280.f);
    EXPECT_EQ(record.helperNumber, 7.f);
    EXPECT_EQ(record.helperInt, 3);
    EXPECT_EQ(record.network, "wifi");
    EXPECT_EQ(DeviceProfile::SimCountry(), "US");
    EXPECT_EQ(DeviceProfile::SimOperator(), "00101");
    EXPECT_EQ(DeviceProfile::Gaid(), "test-gaid");
    EXPECT_FALSE(AndroidBridge::IsRetryingGaid());
}

TEST_F(AndroidBridgeTest, NetworkKindsByReachability) {
    const std::pair<engine::NetworkReachability, const char*> cases[] = {
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "mobile"},
        {engine::NetworkReachability::NotReachable, "none"}};
    for (const auto& [reachability, text] : cases) EXPECT_EQ(AndroidBridge::NetworkKind(reachability), text);
}

TEST_F(AndroidBridgeTest, AFailedReadIsLoggedAndLeavesOnlyThatFieldEmpty) {
    bridge_->FailReads(DeviceText::SimCountry);
    bridge_->FailReads(DeviceText::DeviceModel);
    engine::Debug::Capture capture;
    AndroidBridge::Init();
    EXPECT_EQ(DeviceProfile::Record().simCountry, "");
    EXPECT_EQ(DeviceProfile::Record().deviceModel, "");
    EXPECT_EQ(DeviceProfile::Record().simOperator, "00101") << "the other fields are still read";
    EXPECT_EQ(DeviceProfile::Gaid(), "test-gaid") << "start-up goes on";
    EXPECT_TRUE(capture.Contains("the SIM country"));
}

TEST_F(AndroidBridgeTest, AMissingAdvertisingIdIsAskedForEveryTenthOfASecondByOneRetry) {
    bridge_->DelayAdvertisingId(6);
    engine::Debug::Capture capture;
    AndroidBridge::Init();
    AndroidBridge::Init();  // the second read is empty too, and must not start a second retry
    EXPECT_TRUE(AndroidBridge::IsRetryingGaid());
    EXPECT_EQ(DeviceProfile::Gaid(), DeviceProfile::kDefaultGaid);
    const int readsAfterInit = bridge_->advertisingIdReads();
    engine::Engine::StepSeconds(0.35, 0.05);
    EXPECT_NEAR(bridge_->advertisingIdReads() - readsAfterInit, 3, 1) << "about one read per 0.1 s";
    EXPECT_EQ(DeviceProfile::Gaid(), DeviceProfile::kDefaultGaid);
    engine::Engine::StepSeconds(0.6, 0.05);
    EXPECT_EQ(DeviceProfile::Gaid(), "test-gaid");
    EXPECT_EQ(DeviceProfile::Record().advertisingId, "test-gaid");
    EXPECT_FALSE(AndroidBridge::IsRetryingGaid());
    const int reads = bridge_->advertisingIdReads();
    engine::Engine::StepSeconds(1, 0.05);
    EXPECT_EQ(bridge_->advertisingIdReads(), reads) << "asking stops once an id came";
    EXPECT_TRUE(capture.Contains("advertising id test-gaid"));
}

TEST_F(AndroidBridgeTest, ComingBackFromTheBackgroundPostsOneResumedEventOnALaterFrame) {
    auto& module = Reward::AppFacade::RegisterModule<ResumeModule>();
    MakeBridge();
    engine::Engine::StepFrames(1);
    struct Case {
        const char* name;
        std::vector<ActivityEvent> events;
        int resumed;
    };
    const Case cases[] = {
        {"first resume after start", {ActivityEvent::Resumed}, 0},
        {"an own second activity opens and closes",
         {ActivityEvent::Paused, ActivityEvent::Started, ActivityEvent::Resumed, ActivityEvent::Paused,
          ActivityEvent::Stopped, ActivityEvent::Resumed},
         0},
        {"home and back",
         {ActivityEvent::Paused, ActivityEvent::Stopped, ActivityEvent::Started, ActivityEvent::Resumed,
          ActivityEvent::Resumed},
         1},
    };
    for (const Case& c : cases) {
        module.resumed = 0;
        for (ActivityEvent event : c.events) bridge_->FeedFromThread(event);
        EXPECT_EQ(module.resumed, 0) << c.name << ": never inside the platform's call";
        engine::Engine::StepFrames(1);
        EXPECT_EQ(module.resumed, 0) << c.name << ": the delayed emit waits a frame";
        engine::Engine::StepFrames(2);
        EXPECT_EQ(module.resumed, c.resumed) << c.name;
    }
}

TEST_F(AndroidBridgeTest, ToastsAndTheChooserGoThroughTheDevice) {
    AndroidBridge::ShowToast("hello");
    EXPECT_EQ(bridge_->toasts(), std::vector<std::string>{"hello"});
    EXPECT_TRUE(AndroidBridge::OpenChooser("share me"));
    bridge_->SetChooserResult(false);
    EXPECT_FALSE(AndroidBridge::OpenChooser("cannot"));
    EXPECT_EQ(bridge_->chooserTexts(), (std::vector<std::string>{"share me", "cannot"}));
}

TEST_F(AndroidBridgeTest, ADestroyedBridgeStopsListening) {
    AndroidBridge& bridge = MakeBridge();
    EXPECT_EQ(bridge_->LifecycleCallbackCount(), 1u);
    engine::Object::Destroy(&bridge.gameObject());
    engine::Engine::StepFrames(1);
    EXPECT_EQ(bridge_->LifecycleCallbackCount(), 0u);
}

}  // namespace
