/*
 * Gives each UI test the same starting state and puts the shared state back afterwards. Engine,
 * tweens, audio and preferences are static, so Reset runs both before and after a test and nothing
 * carries over to the next one in the process. Vibrations are recorded in a vector instead of
 * reaching a device, and Frames moves time forward by fixed steps.
 */
#pragma once
// A fresh engine for the UI kit: memory preferences with the typed settings loaded, a tween
// scheduler, a start-up-like carrier object that survives loads, and a quiet mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/Initialiser.h"
#include "core/PrefsSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"
#include "ui/IVibrator.h"
#include "ui/Vibration.h"

namespace ui_test {

// Exact binary steps keep sums of deltas exact.
constexpr double kStep = 0.125;

// The index counts within the list of the setting's own type, which is why both entries have 0. A
// second bool setting would get index 1 and a second value in boolSettings.
inline const char* kPrefsAsset = R"({
  "settings": {
    "settingInfos": [ {"key":"Vibration","fieldType":"Bool","index":0}, {"key":"Volume","fieldType":"Float","index":0} ],
    "boolSettings": [ {"defaultValue": true} ],
    "floatSettings": [ {"defaultValue": 1.0} ]
  }
})";

// A clip of `seconds` of a quiet tone.
inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds) {
    // The sample count is seconds times rate, so 0.1 s gives 800 samples, on one channel.
    const int rate = 8000;
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * std::sin(0.05f * static_cast<float>(i));
    return engine::AudioClip::Create(name, std::move(samples), 1, rate);
}

// Puts all calls into one list of numbers: -1 for the default vibration, 0 for a cancel, otherwise
// the milliseconds. A pattern is added value by value, and its second argument is not recorded.
class RecordingVibrator final : public Kestrune::IVibrator {
public:
    std::vector<std::int64_t>* calls;
    explicit RecordingVibrator(std::vector<std::int64_t>* record) : calls(record) {}
    void VibrateDefault() override { calls->push_back(-1); }
    void Vibrate(std::int64_t milliseconds) override { calls->push_back(milliseconds); }
    void Vibrate(const std::vector<std::int64_t>& pattern, int) override {
        calls->insert(calls->end(), pattern.begin(), pattern.end());
    }
    void Cancel() override { calls->push_back(0); }
    bool HasVibrator() const override { return true; }
};

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        prefs = Kestrune::PrefsSettings::FromJson(nlohmann::json::parse(kPrefsAsset), "test", "prefs");
        prefs->Init();
        carrier = &engine::GameObject::Create("Carrier");
        // Keeps the tween scheduler, and whatever a test attaches to the carrier, alive across
        // scene loads.
        engine::Object::DontDestroyOnLoad(carrier);
        scheduler = &carrier->AddComponent<Kestrune::Tween>();
        scheduler->Init(300, 30, 0, false);
        Kestrune::Vibration::SetVibrator(std::make_unique<RecordingVibrator>(&vibrations));
    }
    void TearDown() override {
        Reset();
        // The prefs object is destroyed with the fixture, after TearDown, so the static pointer is
        // cleared here and does not outlive it. The vibrator is removed for the same reason, as it
        // writes to a member vector.
        Kestrune::PrefsSettings::prefsSettings = nullptr;
        engine::PlayerPrefs::SetStore(nullptr);
        Kestrune::Vibration::SetVibrator(nullptr);
    }
    static void Reset() {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        Kestrune::AudioController::ResetStatics();
        Kestrune::Initialiser::ResetStatics();
        engine::AudioMixer::Reset();
        // A test may stop time with a scale of 0, which would otherwise carry over into the next
        // one.
        engine::Time::SetTimeScale(1.0f);
    }
    static void Frames(int n, double dt = kStep) { engine::Engine::StepFrames(n, dt); }

    std::unique_ptr<Kestrune::PrefsSettings> prefs;
    engine::GameObject* carrier = nullptr;
    Kestrune::Tween* scheduler = nullptr;
    std::vector<std::int64_t> vibrations;
};

}  // namespace ui_test
