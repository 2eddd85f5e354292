#pragma once
// Tests of the in-game reward panel and the guide: the view root, the wallet and a configuration
// with level bands and GB as a rate country, and a reward-popup command that records each request
// and answers it only when the test says so.
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "reward/base/DeviceProfile.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/views/CommUIPanel.h"
#include "reward/views/ViewNames.h"

class RecordingRewardPop : public Reward::CommandBase {
public:
    inline static std::vector<Reward::ArgsPtr> requests;
    // Answers every request at once (the guide's flow) instead of waiting for Answer.
    inline static bool answerAtOnce = false;

    static void Install() {
        requests.clear();
        answerAtOnce = false;
        Reward::AppFacade::RegisterCommand<RecordingRewardPop>(Reward::CmdNames::RewardPop);
    }
    static void Answer(std::size_t index) {
        Reward::ArgsPtr args = requests.at(index);
        if (args->Callback) args->Callback(Reward::Args::New());
    }
    void Exe(Reward::ArgsPtr args, std::string /*cmd*/) override {
        requests.push_back(args);
        if (answerAtOnce) Answer(requests.size() - 1);
    }
};

class PanelTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        Reward::RemoteConfigModule::ResetStatics();
        RecordingRewardPop::Install();
        Reward::AppFacade::RegisterModule<Reward::PlayerWallet>();
        Reward::RemoteConfigModule& config = Reward::AppFacade::RegisterModule<Reward::RemoteConfigModule>();
        const engine::Json bands = engine::Json::array(
            {{{"bandId", 1}, {"levels", {1, 10}}, {"levelReward", {2.0, 4.0}}, {"ringReward", {0.5, 1.5}}}});
        const engine::Json data = {{"levelBands", bands}, {"rateCountries", "gb"}};
        ASSERT_TRUE(config.ApplyAnswer(engine::Json{{"code", 200}, {"data", data}}.dump()));
        Reward::DeviceProfile::SetSimCountryOverride("GB");
        SetEarnMode(true);
    }
    void TearDown() override {
        RecordingRewardPop::requests.clear();
        Reward::RemoteConfigModule::ResetStatics();
        PopupTest::TearDown();
    }
    static void SetEarnMode(bool on) { Reward::DeviceProfile::SetWhiteListed(on); }
    Reward::CommUIPanel* OpenPanel() { return Open<Reward::CommUIPanel>(Reward::ViewNames::InGame); }
};
