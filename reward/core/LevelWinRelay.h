#pragma once
// Answers the game's level-win event by going on to the next level, so that earn mode never stops
// at a won level. The in-game reward panel takes this over once it exists.
#include "reward/base/ModuleBase.h"

namespace Reward {

class LevelWinRelay : public ModuleBase {
public:
    void OnInit() override;
    // The number of wins passed on so far.
    int relayed() const { return relayed_; }

private:
    void OnLevelWin();
    int relayed_ = 0;
};

}  // namespace Reward
