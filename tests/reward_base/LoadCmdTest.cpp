#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Time.h"
#include "reward/base/LoadCmd.h"
#include "reward/base/ModuleBase.h"

namespace {

using Reward::LoadCmd;

// Notes each progress report with the frame it came in.
class ProgressModule : public Reward::ModuleBase {
public:
    void OnInit() override {
        Subscribe(LoadCmd::kProgressEvent, [this](Reward::ArgsPtr args) {
            reports.push_back({engine::Time::frameCount(), args->Get<float>(LoadCmd::kProgressKey)});
        });
    }
    std::vector<std::pair<long, float>> reports;
};

// The chained step: notes the frame it ran in and how many reports came before it.
class NextCmd : public Reward::CommandBase {
public:
    void Exe(Reward::ArgsPtr, std::string) override { ran.push_back(module->reports.size()); }
    inline static ProgressModule* module = nullptr;
    inline static std::vector<std::size_t> ran;
};

class LoadCmdTest : public RewardTest {};

TEST_F(LoadCmdTest, ReportsOverTwoHundredFortyFramesThenChainsThenReportsOneAgain) {
    auto& module = Reward::AppFacade::RegisterModule<ProgressModule>();
    NextCmd::module = &module;
    NextCmd::ran.clear();
    Reward::AppFacade::RegisterCommand<LoadCmd>("load");
    Reward::AppFacade::RegisterCommand<NextCmd>("next");
    engine::Engine::StepFrames(1);
    auto command = Reward::AppFacade::CreateCommand("load");
    command->Then("next", nullptr);
    const long start = engine::Time::frameCount();
    // Emitted without arguments: the command keeps its own.
    command->Exe(nullptr, "load");
    command.reset();
    engine::Engine::StepFrames(LoadCmd::kFrames + 5);

    ASSERT_EQ(module.reports.size(), static_cast<std::size_t>(LoadCmd::kFrames + 1));
    for (int i = 0; i < LoadCmd::kFrames; ++i) {
        EXPECT_EQ(module.reports[i].first, start + i) << "one report per frame, report " << i;
        EXPECT_FLOAT_EQ(module.reports[i].second, static_cast<float>(i + 1) / LoadCmd::kFrames)
            << "report " << i;
    }
    EXPECT_FLOAT_EQ(module.reports[LoadCmd::kFrames - 1].second, 1.f);
    EXPECT_EQ(module.reports[LoadCmd::kFrames].first, start + LoadCmd::kFrames)
        << "1.0 again on the next frame";
    EXPECT_FLOAT_EQ(module.reports[LoadCmd::kFrames].second, 1.f);
    EXPECT_EQ(NextCmd::ran, std::vector<std::size_t>{static_cast<std::size_t>(LoadCmd::kFrames)})
        << "the chained command runs between the two reports of 1.0";
}

TEST_F(LoadCmdTest, WritesIntoTheArgumentsItWasGiven) {
    auto& module = Reward::AppFacade::RegisterModule<ProgressModule>();
    Reward::AppFacade::RegisterCommand<LoadCmd>("load");
    Reward::ArgsPtr args = Reward::Args::New();
    Reward::AppFacade::Emit("load", args);
    ASSERT_EQ(module.reports.size(), 1u);
    EXPECT_FLOAT_EQ(args->Get<float>(LoadCmd::kProgressKey), 1.f / LoadCmd::kFrames);
}

}  // namespace
