#include "app/GameAutoplay.h"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "app/PopupBot.h"
#include "app/ProjectAssets.h"
#include "app/RewardWiring.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/LevelRules.h"
#include "engine/platform/DesktopFullscreenAdSdk.h"
#include "engine/platform/FullscreenAdSdk.h"
#include "game/Platform.h"
#include "game/RewardHooks.h"
#include "reward/base/AppFacade.h"
#include "reward/base/DeviceProfile.h"
#include "reward/core/AppConfig.h"
#include "reward/core/PlayerWallet.h"
#include "reward/base/AppRoot.h"
#include "reward/core/RewardPopCmd.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/LaunchView.h"
#include "reward/views/ViewNames.h"

namespace Ringfall {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// Game seconds one level may take before the bot gives up.
constexpr double kLevelTimeLimit = 300.0;
// Game seconds the launch view may take to load the game.
constexpr double kLaunchTimeLimit = 60.0;
// Game seconds after a win by which its reward must be answered and credited.
constexpr double kWinSettleLimit = 120.0;
constexpr double kCalmSeconds = 0.5;
// Real seconds the reward run waits for the operator's configuration.
constexpr double kConfigWaitSeconds = 10.0;

using LevelDone = void (*)(std::FILE* out);

// An interstitial placeholder stays until closed: the bot closes it as a player would. A rewarded
// one is left to count down, so its reward is earned.
void CloseShownInterstitial() {
    auto* sdk = dynamic_cast<engine::DesktopFullscreenAdSdk*>(engine::FullscreenAdSdk::Peek());
    if (!sdk) return;
    const std::optional<engine::DesktopFullscreenAdSdk::Showing> shown = sdk->showing();
    if (shown && shown->kind == engine::FullscreenAdKind::Interstitial) sdk->Close();
}

// A card's coins may still be on their way after its popup answered.
bool CoinsInFlight() {
    Reward::AppRoot* root = Reward::AppFacade::Root();
    if (!root) return false;
    for (const engine::Ref<engine::GameObject>& overlay : root->overlays())
        if (overlay && overlay->GetComponent<Reward::CoinFlyEffect>()) return true;
    return false;
}

// In earn mode a win asks for a reward a second later and the next level follows its answer: frames
// go on (with the bot taking the reward) until the request is answered and its coins have landed.
bool SettleWinReward(int winsBefore) {
    double waited = 0.0;
    double calm = 0.0;
    while (waited < kWinSettleLimit) {
        engine::Engine::Step(kFrameTime);
        waited += kFrameTime;
        CloseShownInterstitial();
        const bool settled =
            LevelWinsHeard() > winsBefore && Reward::RewardPopCmd::OpenRequests() == 0 && !CoinsInFlight();
        // A flight opened at a popup's close is still loading for a few frames: settled must hold a while.
        calm = settled ? calm + kFrameTime : 0.0;
        if (calm >= kCalmSeconds) return true;
    }
    return false;
}

// Plays `levels` levels of the loaded Game scene; `afterLevel` prints what follows each level line.
// With `settleWins`, a level won in earn mode ends once its reward has been taken.
int PlayLevels(int levels, std::FILE* out, LevelDone afterLevel, bool settleWins = false) {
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
        CloseShownInterstitial();
        const int winsBefore = LevelWinsHeard();
        const GameBot::Outcome outcome = bot.Step();
        if (outcome == GameBot::Outcome::None) {
            if (levelTime > kLevelTimeLimit) {
                std::fprintf(out, "level %d: stalled\n",
                             Kestrune::LevelRules::LevelNumber(Kestrune::GameController::CurrentLevelIndex()));
                return 1;
            }
            continue;
        }
        // The win's reward belongs to the level: its credit line comes before the level's line.
        if (settleWins && outcome == GameBot::Outcome::Win && Kestrune::RewardHooks::IsEarnMode() &&
            !SettleWinReward(winsBefore)) {
            std::fprintf(out, "level %d: the win's reward never settled\n", bot.lastLevel());
            return 1;
        }
        std::fprintf(out, "level %d: %s (score %d)\n", bot.lastLevel(),
                     outcome == GameBot::Outcome::Win ? "win" : "game over", bot.lastScore());
        if (afterLevel) afterLevel(out);
        std::fflush(out);
        ++played;
        levelTime = 0.0;
    }
    // Let the last answer land so the saved state is complete.
    engine::Engine::StepFrames(3, kFrameTime);
    return 0;
}

void PrintWallet(std::FILE* out) {
    std::fprintf(out, "wallet: cash %.2f level %d\n", static_cast<double>(Reward::PlayerWallet::Cash()),
                 Reward::PlayerWallet::Level());
}

Reward::LaunchView* OpenLaunchView() {
    return dynamic_cast<Reward::LaunchView*>(Reward::AppFacade::FindView(Reward::ViewNames::Launch));
}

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
        // In earn mode the win panel takes no tap: the reward layer moves on to the next level.
        if (!won)
            game->ReplayLevelButton();
        else if (!Kestrune::RewardHooks::IsEarnMode())
            game->NextLevelButton();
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
    return PlayLevels(levels, out, nullptr);
}

int RunRewardAutoplay(int levels, unsigned seed, std::FILE* out) {
    engine::Random::InitState(seed);
    SetRewardLayerEnabled(true);
    if (!engine::SceneManager::LoadSceneNow(kInitScene)) return 1;

    // The launch view: accept once when it asks, then wait until it has loaded the game afresh (a game
    // the start-up object loaded before it goes with that load).
    bool sawLaunch = false;
    bool finished = false;
    engine::Ref<Kestrune::GameController> before;
    double launchTime = 0.0;
    while (true) {
        engine::Engine::Step(kFrameTime);
        launchTime += kFrameTime;
        if (Reward::LaunchView* launch = OpenLaunchView()) {
            if (!sawLaunch) std::fprintf(out, "reward: launch view\n");
            sawLaunch = true;
            if (launch->finished() && !finished) {
                finished = true;
                before = FindGameScene().gameController;
            }
            engine::Button* accept = launch->acceptButton.get();
            if (accept && accept->gameObject().activeInHierarchy()) accept->onClick.Invoke();
        }
        const bool closed = finished && !Reward::AppFacade::IsViewOpen(Reward::ViewNames::Launch);
        const engine::Ref<Kestrune::GameController> now = FindGameScene().gameController;
        if (closed && !before && now) break;
        if (launchTime > kLaunchTimeLimit) {
            std::fprintf(out, "autoplay: the launch view did not load the game\n");
            return 1;
        }
    }
    // The new game's first frame loads its level.
    engine::Engine::StepFrames(2, kFrameTime);
    // The configuration comes over real sockets: frames go on at a real pace until it is here.
    const auto waitUntil =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kConfigWaitSeconds);
    while (Reward::AppConfig::HasService() && !Reward::DeviceProfile::IsEarnMode() &&
           std::chrono::steady_clock::now() < waitUntil) {
        engine::Engine::Step(kFrameTime);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::fprintf(out, "reward: %s\n", Reward::DeviceProfile::IsEarnMode() ? "earn mode" : "not in earn mode");
    std::fflush(out);
    InstallPopupBot(out);
    return PlayLevels(levels, out, &PrintWallet, true);
}

int InstallAutoplayBot() {
    auto bot = std::make_shared<std::optional<GameBot>>();
    return engine::Engine::AddHook(engine::FramePhase::EndFrame, [bot] {
        // With the reward layer the bot accepts the launch view and closes interstitials, as a player would.
        if (RewardLayerEnabled()) {
            CloseShownInterstitial();
            if (Reward::LaunchView* launch = OpenLaunchView())
                if (engine::Button* accept = launch->acceptButton.get())
                    if (accept->gameObject().activeInHierarchy()) accept->onClick.Invoke();
        }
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
