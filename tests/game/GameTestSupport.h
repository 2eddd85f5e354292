#pragma once
// A fresh engine with a tween scheduler, an in-memory preference store, no reward or audio handlers,
// and the game's templates; levels are built in code with rings that are all normal ('.') or all
// obstacle ('#'), so a test does not depend on which part the spinning tower puts under the ball.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/GameScene.h"
#include "app/GameTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/GameAudio.h"
#include "game/RewardHooks.h"
#include "game/UIControllerBase.h"
#include "tween/Tween.h"

namespace game_test {

constexpr double kFrame = 1.0 / 50.0;  // One fixed step per frame.

// Rings from the top of the tower down: "..#" is two normal rings over an obstacle ring at index 0.
inline Kestrune::Level MakeLevel(const std::string& topDown, int parts = 8) {
    Kestrune::Level level;
    level.levelPlatformTypeID = parts == 12 ? 1 : 0;
    for (auto it = topDown.rbegin(); it != topDown.rend(); ++it)
        level.levelPlatformsData.emplace_back(
            std::vector<uint8_t>(static_cast<std::size_t>(parts), *it == '#' ? 1 : 0));
    return level;
}

inline std::shared_ptr<Kestrune::LevelDatabase> MakeDatabase(const std::vector<std::string>& levels) {
    auto database = std::make_shared<Kestrune::LevelDatabase>();
    database->levelPlatformTypes = {{"Ring of eight", 8, Ringfall::kPlatform8Template},
                                    {"Ring of twelve", 12, Ringfall::kPlatform12Template}};
    Kestrune::LevelColorPreset preset;
    preset.startColor = engine::Color(1, 0, 0, 1);
    preset.endColor = engine::Color(0, 0, 1, 1);
    database->levelColorPresets = {preset};
    for (const auto& level : levels) database->levels.push_back(MakeLevel(level));
    database->Init();
    return database;
}

// The default tuning with a still tower.
inline std::shared_ptr<const Kestrune::ProjectData> StillTuning() {
    auto data = std::make_shared<Kestrune::ProjectData>();
    data->platformsRotationSpeed = 0.0f;
    return data;
}

// A HUD that writes down what the game flow asks of it.
class RecordingUI : public Kestrune::UIControllerBase {
public:
    std::vector<std::string> calls;
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    void Init(int levelID, int totalPlatforms) override {
        calls.push_back("Init " + std::to_string(levelID) + " " + std::to_string(totalPlatforms));
    }
    void SetProgress(float value) override { calls.push_back("SetProgress " + std::to_string(value)); }
    void SetScoreText(int score) override { calls.push_back("SetScoreText " + std::to_string(score)); }
    void ShowMenu() override { calls.push_back("ShowMenu"); }
    void ShowLevelProgres() override { calls.push_back("ShowLevelProgres"); }
    void ShowWinPanel() override { calls.push_back("ShowWinPanel"); }
    void HideWinPanel() override { calls.push_back("HideWinPanel"); }
    void ShowGameOverPanel(bool showRevive) override {
        calls.push_back(showRevive ? "ShowGameOverPanel revive" : "ShowGameOverPanel");
    }
    void HideGameOverPanel() override { calls.push_back("HideGameOverPanel"); }
    void DisableGameOverPanel() override { calls.push_back("DisableGameOverPanel"); }
    void SkipRevive() override { calls.push_back("SkipRevive"); }
    void DisableReviveRoutine() override { calls.push_back("DisableReviveRoutine"); }
};

struct SoundRecord {
    Kestrune::GameSound sound;
    float volume;
    float pitch;
};

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Random::InitState(7);
        Ringfall::RegisterGameTemplates();
        auto& go = engine::GameObject::Create("Tween");
        go.AddComponent<Kestrune::Tween>().Init(300, 30, 0, false);
        Kestrune::GameAudio::SetSoundHandler([this](Kestrune::GameSound sound, float volume, float pitch) {
            sounds.push_back({sound, volume, pitch});
        });
        Kestrune::GameAudio::SetVibrateHandler([this](int ms) {
            vibrations.push_back({ms, engine::Time::time()});
        });
    }
    void TearDown() override {
        Clean();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    static void Clean() {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        Kestrune::AdsManager::ResetStatics();
        Kestrune::RewardHooks::ResetHandlers();
        Kestrune::GameAudio::ResetHandlers();
        engine::Time::SetTimeScale(1.0f);
    }

    // Builds the scene; the level loads at its first frame.
    Ringfall::GameScene BuildScene(const std::vector<std::string>& levels,
                                   std::shared_ptr<const Kestrune::ProjectData> tuning = StillTuning()) {
        database = MakeDatabase(levels);
        scene = Ringfall::BuildGameScene({database, std::move(tuning)});
        return scene;
    }
    // Builds the scene and runs its first frame.
    Ringfall::GameScene Build(const std::vector<std::string>& levels,
                              std::shared_ptr<const Kestrune::ProjectData> tuning = StillTuning()) {
        BuildScene(levels, std::move(tuning));
        Frames(1);
        return scene;
    }
    static void Frames(int n) { engine::Engine::StepFrames(n, kFrame); }
    static bool Until(const std::function<bool()>& done, int maxFrames = 2000) {
        return engine::Engine::StepUntil(done, maxFrames, kFrame);
    }

    Kestrune::GameController& game() { return *scene.gameController; }
    Kestrune::PlayerController& player() { return *scene.playerController; }
    Kestrune::LevelController& tower() { return *scene.levelController; }
    int CountSounds(Kestrune::GameSound sound) const {
        int n = 0;
        for (const auto& s : sounds) n += s.sound == sound ? 1 : 0;
        return n;
    }

    std::shared_ptr<Kestrune::LevelDatabase> database;
    Ringfall::GameScene scene;
    std::vector<SoundRecord> sounds;
    std::vector<std::pair<int, float>> vibrations;
};

}  // namespace game_test
