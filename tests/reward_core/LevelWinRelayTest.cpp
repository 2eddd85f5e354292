#include "reward/core/LevelWinRelay.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/UIController.h"
#include "reward/core/CmdNames.h"
#include "reward_base/RewardTestFixture.h"

namespace {

class LevelWinRelayTest : public RewardTest {};

TEST_F(LevelWinRelayTest, TheGamesWinEventIsTheLayersLevelWin) {
    EXPECT_EQ(Kestrune::UIController::kLevelWinEvent, Reward::CmdNames::LevelWin)
        << "the win panel raises the event the reward layer listens to";
}

TEST_F(LevelWinRelayTest, AWinWithNoGameRunningIsLoggedAndPassesNothingOn) {
    Reward::LevelWinRelay& relay = Reward::AppFacade::RegisterModule<Reward::LevelWinRelay>();
    engine::Debug::Capture capture;
    Reward::AppFacade::Emit(Reward::CmdNames::LevelWin);
    EXPECT_EQ(relay.relayed(), 0);
    EXPECT_TRUE(capture.Contains("no game running"));
}

}  // namespace
