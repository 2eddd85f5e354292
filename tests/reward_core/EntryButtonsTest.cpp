#include "reward/core/EntryButtons.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/TestPageView.h"
#include "engine/ui/Button.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/core/AppConfig.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/WebBridge.h"
#include "reward_base/RewardTestFixture.h"

using Reward::AppFacade;
using Reward::DeviceProfile;
using Reward::RemoteConfig;
using Reward::RemoteConfigModule;

namespace {

class EntryButtonsTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        RemoteConfigModule::ResetStatics();
        Reward::AppConfigValues config = Reward::AppConfig::Get();
        config.serviceHost = "example.com";
        config.wallPageUrl = "https://h5.example.com/wall";
        config.invitePageUrl = "https://h5.example.com/invite.html";
        Reward::AppConfig::Set(config);
        DeviceProfile::SetSimCountryOverride("GB");
        AppFacade::Instance()->AddComponent<Reward::WebBridge>();
    }
    void TearDown() override {
        Reward::AppConfig::Reset();
        RemoteConfigModule::ResetStatics();
        RewardTest::TearDown();
    }
    template <class T>
    T& Make(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(false);
        object.AddComponent<engine::Button>();
        T& entry = object.AddComponent<T>();
        entry.entryName = name;
        object.SetActive(true);
        return entry;
    }
    static void Configure(const std::string& offerCountries, const std::string& partnerCountries,
                          const std::string& invite) {
        RemoteConfig config;
        config.offerWallCountries = offerCountries;
        config.partnerWallCountries = partnerCountries;
        config.inviteFlag = invite;
        RemoteConfigModule::Config = config;
        AppFacade::Emit(Reward::BaseEventNames::Refresh);
    }
};

}  // namespace

TEST_F(EntryButtonsTest, EachButtonShowsInEarnModeWhereItsGateOpens) {
    Reward::OfferWallBtn& offer = Make<Reward::OfferWallBtn>("offerWall");
    Reward::PartnerWallBtn& partner = Make<Reward::PartnerWallBtn>("partnerWall");
    Reward::InviteFriendBtn& invite = Make<Reward::InviteFriendBtn>("invite");
    engine::GameObject& badge = engine::GameObject::Create("Badge");
    invite.badge = &badge;
    engine::Engine::StepFrames(1);

    const struct {
        const char* name;
        bool earnMode;
        std::string offerCountries, partnerCountries, invite;
        bool offerShown, partnerShown, inviteShown;
    } cases[] = {
        {"not earn mode", false, "GB", "GB", RemoteConfig::kOn, false, false, false},
        {"all gates open", true, "GB|US", "GB", RemoteConfig::kOn, true, true, true},
        {"other countries", true, "US", "DE", RemoteConfig::kOn, false, false, true},
        {"invite off", true, "GB", "US", RemoteConfig::kOff, true, false, false},
    };
    for (const auto& c : cases) {
        DeviceProfile::SetWhiteListed(c.earnMode);
        Configure(c.offerCountries, c.partnerCountries, c.invite);
        EXPECT_EQ(offer.gameObject().activeSelf(), c.offerShown) << c.name;
        EXPECT_EQ(partner.gameObject().activeSelf(), c.partnerShown) << c.name;
        EXPECT_EQ(invite.gameObject().activeSelf(), c.inviteShown) << c.name;
        EXPECT_EQ(badge.activeSelf(), c.inviteShown) << c.name << ": the badge goes with the button";
    }
}

TEST_F(EntryButtonsTest, AClickOpensTheButtonsPage) {
    DeviceProfile::SetWhiteListed(true);
    Configure("GB", "GB", RemoteConfig::kOn);
    engine::TestPageViewFactory views;
    const struct {
        engine::GameObject* object;
        std::string url;
    } cases[] = {
        {&Make<Reward::OfferWallBtn>("offerWall").gameObject(), "https://h5.example.com/wall/offers?"},
        {&Make<Reward::PartnerWallBtn>("partnerWall").gameObject(), "https://h5.example.com/wall/partners?"},
        {&Make<Reward::InviteFriendBtn>("invite").gameObject(), "https://h5.example.com/invite.html?"},
    };
    for (const auto& c : cases) {
        c.object->GetComponent<engine::Button>()->onClick.Invoke();
        ASSERT_NE(views.Live(), nullptr) << c.url;
        EXPECT_EQ(views.Live()->url().rfind(c.url, 0), 0u) << views.Live()->url();
    }
}

TEST_F(EntryButtonsTest, WallsPlayOneOfFiveEntrancesAtStartAndOnReturn) {
    engine::GameObject& object = engine::GameObject::Create("offerWall");
    object.SetActive(false);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.AddState("Idle", 1.f);
    for (int i = 1; i <= Reward::WallEntryButton::kEntranceCount; ++i)
        animator.AddState(Reward::WallEntryButton::kEntranceStatePrefix + std::to_string(i), 1.f);
    auto& offer = object.AddComponent<Reward::OfferWallBtn>();
    DeviceProfile::SetWhiteListed(true);
    Configure("GB", "", RemoteConfig::kOff);
    object.SetActive(true);
    engine::Engine::StepFrames(1);
    auto playing = [&] {
        const engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
        for (int i = 1; i <= Reward::WallEntryButton::kEntranceCount; ++i) {
            if (state.IsName(Reward::WallEntryButton::kEntranceStatePrefix + std::to_string(i))) return true;
        }
        return false;
    };
    EXPECT_TRUE(playing()) << "an entrance plays at start";
    animator.Play("Idle");
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(playing()) << "and again on the way back from the background";
    (void)offer;
}
