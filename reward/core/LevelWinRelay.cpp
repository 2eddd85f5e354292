/*
 * Passes each level-win event on to the running game's next-level action.
 */
#include "reward/core/LevelWinRelay.h"

#include "game/GameController.h"
#include "reward/base/CommUtil.h"
#include "reward/core/CmdNames.h"

namespace Reward {

void LevelWinRelay::OnInit() {
    Subscribe(CmdNames::LevelWin, [this](ArgsPtr) { OnLevelWin(); });
}

void LevelWinRelay::OnLevelWin() {
    Kestrune::GameController* game = Kestrune::GameController::Instance();
    if (!game) {
        CommUtil::Log("LevelWinRelay: a level was won with no game running");
        return;
    }
    // Counted before the call, so code run by NextLevelButton already sees this win.
    ++relayed_;
    game->NextLevelButton();
}

}  // namespace Reward
