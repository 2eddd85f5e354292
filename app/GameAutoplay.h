#pragma once
// A bot that plays the Game scene through its input zone, as a finger would: it presses while the
// ring under the ball has no obstacle part there, lets go as soon as one comes under it, and taps
// the win and game-over buttons. Used by `--autoplay` and by the flow tests.
#include <cstdio>
#include <string>

#include "app/GameScene.h"

namespace Ringfall {

class GameBot {
public:
    enum class Outcome { None, Win, GameOver };

    explicit GameBot(const GameScene& scene) : scene_(scene) {}

    // Looks at the ball and the tower once and moves the finger; call once per frame, after the step.
    // Returns the outcome when a level ended in this call (the bot then asks for the next level or
    // the replay).
    Outcome Step();
    // The level number (index + 1) and score of the level that ended last.
    int lastLevel() const { return lastLevel_; }
    int lastScore() const { return lastScore_; }
    const GameScene& scene() const { return scene_; }

private:
    GameScene scene_;
    bool down_ = false;
    bool answered_ = false;
    int lastLevel_ = 0;
    int lastScore_ = 0;
};

// Plays `levels` levels of the registered Game scene headless with the bot, printing
// "level <n>: win" or "level <n>: game over" with the score for each; 0 on success, 1 when the game
// stalls or the scene cannot be built.
int RunAutoplay(int levels, unsigned seed, std::FILE* out = stdout);

// The same run through the reward layer: the start-up scene with the layer's root, the launch view
// (accepted as a player would), the configuration from the operator's service when one is connected,
// then the levels, each followed by "wallet: cash <US dollars> level <n>". 0 on success, 1 when the
// start-up or a level stalls.
int RunRewardAutoplay(int levels, unsigned seed, std::FILE* out = stdout);

// Lets the bot play whatever Game scene the frame loop runs (a window run: `--autoplay` with a
// window, or a screenshot of the game in play). It moves the finger at the end of every frame and
// picks up each newly loaded Game scene. Returns the hook's token (Engine::RemoveHook ends it).
int InstallAutoplayBot();

}  // namespace Ringfall
