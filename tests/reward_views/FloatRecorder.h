#pragma once
// Stands in for the reward-popup command: keeps each request so a test can answer it when it likes.
#include <vector>

#include "reward/base/AppFacade.h"
#include "reward/base/CommandBase.h"
#include "reward/core/CmdNames.h"

class PopupRecorder : public Reward::CommandBase {
public:
    inline static std::vector<Reward::ArgsPtr> requests;

    static void Install() {
        requests.clear();
        Reward::AppFacade::RegisterCommand<PopupRecorder>(Reward::CmdNames::RewardPop);
    }
    // Answers the oldest request still waiting.
    static void AnswerNext() {
        if (requests.empty()) return;
        Reward::ArgsPtr request = requests.front();
        requests.erase(requests.begin());
        if (request->Callback) request->Callback(Reward::Args::New());
    }
    void Exe(Reward::ArgsPtr args, std::string) override { requests.push_back(args); }
};
