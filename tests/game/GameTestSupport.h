#pragma once
// A fresh engine with a tween scheduler, an in-memory preference store, the audio service on the
// shipped audio settings (its plays read back from the mixer's log, vibrations from a recording
// vibrator), no reward handlers, and the game's templates; levels are built in code with rings that are all
// normal ('.') or all obstacle ('#'), so a test does not depend on which part the spinning tower puts under
// the ball.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/GameScene.h"
#include "app/GameTemplates.h"
#include "core/PrefsSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/RewardHooks.h"
#include "game/UIControllerBase.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"
#include "ui/AudioSettings.h"
#include "ui/IVibrator.h"
#include "ui/Vibration.h"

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

// The clip names of the shipped audio settings.
namespace clip {
inline constexpr const char* PlatformDestruct = "platform break";
inline constexpr const char* PlatformBounce = "bounce";
inline constexpr const char* GameOver = "game over";
inline constexpr const char* GameWin = "win";
inline constexpr const char* PlayerHit = "hit";
}  // namespace clip

// Writes down each vibration with the game time it started at.
class RecordingVibrator final : public Kestrune::IVibrator {
public:
    explicit RecordingVibrator(std::vector<std::pair<int, float>>* record) : calls(record) {}
    void VibrateDefault() override {}
    void Vibrate(std::int64_t milliseconds) override {
        calls->push_back({static_cast<int>(milliseconds), engine::Time::time()});
    }
    void Vibrate(const std::vector<std::int64_t>&, int) override {}
    void Cancel() override {}
    bool HasVibrator() const override { return true; }

private:
    std::vector<std::pair<int, float>>* calls;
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
        // The typed settings with the vibration switched off, as a test that wants it says.
        prefs = Kestrune::PrefsSettings::FromJson(nlohmann::json::parse(R"({"settings": {
            "settingInfos": [{"key": "Vibration", "fieldType": "Bool", "index": 0},
                             {"key": "Volume", "fieldType": "Float", "index": 0}],
            "boolSettings": [{"defaultValue": false}], "floatSettings": [{"defaultValue": 1.0}]}})"),
                                                  "test", "prefs");
        prefs->Init();
        audioSettings = Kestrune::AudioSettings::Load("audio_settings.json");
        ASSERT_NE(audioSettings, nullptr) << "the shipped audio settings load";
        auto& audio = engine::GameObject::Create("Audio");
        engine::Object::DontDestroyOnLoad(audio);
        audioService.Init(audioSettings.get(), audio);
        Kestrune::Vibration::SetVibrator(std::make_unique<RecordingVibrator>(&vibrations));
        engine::AudioMixer::ClearPlayLog();
    }
    void TearDown() override {
        Clean();
        Kestrune::PrefsSettings::prefsSettings = nullptr;
        Kestrune::Vibration::SetVibrator(nullptr);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    static void Clean() {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        Kestrune::AdsManager::ResetStatics();
        Kestrune::RewardHooks::ResetHandlers();
        Kestrune::AudioController::ResetStatics();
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
    static void EnableVibration() {
        Kestrune::PrefsSettings::SetBool(Kestrune::PrefsSettings::Key::Vibration, true);
    }
    // What the audio service played since the test began.
    static std::vector<engine::PlayedSound> Sounds() { return engine::AudioMixer::PlayLog(); }
    static int CountSounds(const std::string& clipName) {
        int n = 0;
        for (const auto& s : Sounds()) n += s.clip == clipName ? 1 : 0;
        return n;
    }

    std::shared_ptr<Kestrune::LevelDatabase> database;
    Ringfall::GameScene scene;
    std::unique_ptr<Kestrune::PrefsSettings> prefs;
    std::shared_ptr<const Kestrune::AudioSettings> audioSettings;
    Kestrune::AudioController audioService;
    std::vector<std::pair<int, float>> vibrations;
};

}  // namespace game_test
