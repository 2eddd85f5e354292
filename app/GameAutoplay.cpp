#include "app/GameAutoplay.h"

#include <memory>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/LevelRules.h"
#include "game/Platform.h"

namespace Ringfall {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// Game seconds one level may take before the bot gives up.
constexpr double kLevelTimeLimit = 300.0;

}  // namespace

GameBot::Outcome GameBot::Step() {
    Kestrune::GameController* game = scene_.gameController.get();
    Kestrune::PlayerController* player = scene_.playerController.get();
    Kestrune::LevelController* tower = scene_.levelController.get();
    Kestrune::MouseDownZone* zone = scene_.mouseDownZone.get();
    if (!game || !player || !tower || !zone) return Outcome::None;

    const bool won = !player->isEnabled && tower->PlatformsQueueCount() == 0;
    const bool dead = !player->isEnabled && !won;
    if (won || dead) {
        if (down_) {
            zone->OnPointerUp();
            down_ = false;
        }
        if (answered_) return Outcome::None;
        answered_ = true;
        lastLevel_ = Kestrune::LevelRules::LevelNumber(Kestrune::GameController::CurrentLevelIndex());
        lastScore_ = Kestrune::GameController::Score();
        if (won)
            game->NextLevelButton();
        else
            game->ReplayLevelButton();
        return won ? Outcome::Win : Outcome::GameOver;
    }
    answered_ = false;
    // The game can let go of the ball itself (a money ring): the finger has to come down again.
    if (down_ && !player->mouseDown) down_ = false;

    Kestrune::Platform* next = tower->NextPlatform();
    const bool danger = next && player->CheckPlatformGround(*next);
    if (down_ && danger) {
        zone->OnPointerUp();
        down_ = false;
    } else if (!down_ && !danger && next && !player->IsFalling()) {
        zone->OnPointerDown();
        down_ = player->mouseDown;
    }
    return Outcome::None;
}

int RunAutoplay(int levels, unsigned seed, std::FILE* out) {
    engine::Random::InitState(seed);
    try {
        RegisterGameScene();
        if (!engine::SceneManager::LoadSceneNow(kGameScene)) return 1;
    } catch (const engine::AssetError& error) {
        std::fprintf(out, "autoplay: %s\n", error.what());
        return 1;
    }
    const GameScene scene = FindGameScene();
    if (!scene.gameController || !scene.mouseDownZone) {
        std::fprintf(out, "autoplay: the Game scene has no game controller or input zone\n");
        return 1;
    }

    GameBot bot(scene);
    int played = 0;
    double levelTime = 0.0;
    while (played < levels) {
        engine::Engine::Step(kFrameTime);
        levelTime += kFrameTime;
        const GameBot::Outcome outcome = bot.Step();
        if (outcome == GameBot::Outcome::None) {
            if (levelTime > kLevelTimeLimit) {
                std::fprintf(
                    out, "level %d: stalled\n",
                    Kestrune::LevelRules::LevelNumber(Kestrune::GameController::CurrentLevelIndex()));
                return 1;
            }
            continue;
        }
        std::fprintf(out, "level %d: %s (score %d)\n", bot.lastLevel(),
                     outcome == GameBot::Outcome::Win ? "win" : "game over", bot.lastScore());
        std::fflush(out);
        ++played;
        levelTime = 0.0;
    }
    // Let the last answer land so the saved state is complete.
    engine::Engine::StepFrames(3, kFrameTime);
    return 0;
}

int InstallAutoplayBot() {
    auto bot = std::make_shared<std::optional<GameBot>>();
    return engine::Engine::AddHook(engine::FramePhase::EndFrame, [bot] {
        // A scene load drops the old scene's objects: look for the new one until it is there.
        if (!bot->has_value() || !bot->value().scene().gameController) {
            const GameScene scene = FindGameScene();
            if (!scene.gameController || !scene.mouseDownZone) {
                bot->reset();
                return;
            }
            bot->emplace(scene);
        }
        bot->value().Step();
    });
}

}  // namespace Ringfall
