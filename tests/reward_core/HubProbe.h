#pragma once
// Records hub events by name, and ad-show commands with their placements, for reward-core tests.
#include <map>
#include <string>
#include <vector>

#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ModuleBase.h"

class HubProbe : public Reward::ModuleBase {
public:
    std::map<std::string, std::vector<Reward::ArgsPtr>> seen;

    // Registers the probe (once per test) and listens to the names.
    static HubProbe& Listen(std::initializer_list<std::string> names) {
        HubProbe& probe = Reward::AppFacade::RegisterModule<HubProbe>();
        for (const std::string& name : names)
            probe.Subscribe(name, [&probe, name](Reward::ArgsPtr args) { probe.seen[name].push_back(args); });
        return probe;
    }
    std::size_t Count(const std::string& name) const {
        const auto found = seen.find(name);
        return found == seen.end() ? 0 : found->second.size();
    }
};

// Stands in for the ad-show command: records each request's name and placement, and answers it.
class RecordingAdCommand : public Reward::CommandBase {
public:
    struct Request {
        std::string command;
        std::string placement;
    };
    inline static std::vector<Request> requests;

    void Exe(Reward::ArgsPtr args, std::string cmd) override {
        requests.push_back({cmd, args ? args->Get<std::string>(Reward::CommUtil::kPlacementKey) : ""});
        if (args && args->Callback) args->Callback(args);
    }
};
