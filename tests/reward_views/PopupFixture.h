#pragma once
// Reward-popup tests: the view root and templates, and a scripted ad-show command that records
// every request and answers it at once (or later, when held), with or without the failure key.
#include <functional>
#include <string>
#include <vector>

#include "ViewTestFixture.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/core/ShowAD.h"

class ScriptedAdCommand : public Reward::CommandBase {
public:
    struct Request {
        std::string command;
        std::string placement;
        bool flag = false;
        Reward::ArgsPtr args;
    };
    inline static std::vector<Request> requests;
    inline static bool fail = false;
    inline static bool hold = false;

    static void Install() {
        requests.clear();
        fail = false;
        hold = false;
        Reward::AppFacade::RegisterCommand<ScriptedAdCommand>(Reward::BaseEventNames::ShowRewarded);
        Reward::AppFacade::RegisterCommand<ScriptedAdCommand>(Reward::BaseEventNames::ShowInterstitial);
    }
    static std::size_t Count(const std::string& command) {
        std::size_t n = 0;
        for (const Request& r : requests) n += r.command == command;
        return n;
    }
    // Answers a held request.
    static void Answer(std::size_t index, bool failed) {
        Reward::ArgsPtr args = requests.at(index).args;
        if (failed) args->Set(Reward::ShowAD::kRewardFailKey, true);
        if (args->Callback) args->Callback(args);
    }

    void Exe(Reward::ArgsPtr args, std::string cmd) override {
        Request request{cmd, args->Get<std::string>(Reward::CommUtil::kPlacementKey), false, args};
        try {
            request.flag = args->Get<bool>(Reward::CommUtil::kFlagKey);
        } catch (const Reward::InvalidCastError&) {
        }
        requests.push_back(request);
        if (hold) return;
        Answer(requests.size() - 1, fail);
    }
};

class PopupTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ScriptedAdCommand::Install();
    }
    void TearDown() override {
        ScriptedAdCommand::requests.clear();
        ViewTest::TearDown();
    }

    // A request as the reward-popup command hands it on, answered into `answers`.
    Reward::ArgsPtr Request(double factor, const std::string& source = "float") {
        auto args = Reward::Args::New();
        args->Set("source", source);
        args->Set("factor", static_cast<float>(factor));
        args->Callback = [this](Reward::ArgsPtr result) { answers.push_back(result); };
        return args;
    }
    static void StepSeconds(float seconds) {
        engine::Engine::StepFrames(static_cast<int>(seconds * 60.f) + 2);
    }

    std::vector<Reward::ArgsPtr> answers;
};
