#pragma once
// Shared set-up of the ad tests: a clean engine, a fresh preference store, a clock tied to game
// time, and the ad manager started from settings written inline.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsDummyController.h"
#include "ads/AdsManager.h"
#include "ads/AdsManagerInitModule.h"
#include "ads/DummyHandler.h"
#include "core/Initialiser.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"

namespace AdsTesting {

using Kestrune::AdsManager;
using Kestrune::AdvertisingModules;
using Kestrune::AdsManagerInitModule;

// A power of two, so game time adds up exactly and waits end on the frame they are due.
constexpr double kFrame = 1.0 / 16.0;
constexpr double kEpoch = 1'700'000'000.0;

// A module for a network this build has no SDK for: records what it is asked and reports results
// when the test tells it to.
class FakeModule : public Kestrune::AdvertisingHandler {
public:
    explicit FakeModule(AdvertisingModules type, std::vector<std::string>& calls)
        : AdvertisingHandler(type), calls(calls) {}
    void Init(std::shared_ptr<const Kestrune::AdsData> settings) override {
        adsSettings = std::move(settings);
        isInitialized = true;
        calls.push_back("Init");
    }
    void RequestInterstitial() override {
        calls.push_back("RequestInterstitial");
        interstitialLoaded = true;
    }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowRewardedVideo(RewardedVideoCallback) override { calls.push_back("ShowRewardedVideo"); }
    std::string GetBannerID() override { return "fake"; }
    void SetGDPR(bool state) override { calls.push_back(state ? "SetGDPR(1)" : "SetGDPR(0)"); }
    void ShowInterstitial(InterstitialCallback) override { calls.push_back("ShowInterstitial"); }
    bool IsInterstitialLoaded() override { return interstitialLoaded; }
    void RequestRewardedVideo() override {
        calls.push_back("RequestRewardedVideo");
        rewardedLoaded = true;
    }
    bool IsRewardedVideoLoaded() override { return rewardedLoaded; }
    std::string GetRewardedVideoID() override { return "fake"; }
    std::string GetInterstitialID() override { return "fake"; }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    bool IsGDPRRequired() override { return false; }

    bool interstitialLoaded = false;
    bool rewardedLoaded = false;

private:
    std::vector<std::string>& calls;
};

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Kestrune::Initialiser::ResetStatics();
        AdsManager::ResetStatics();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        AdsManager::Clock() = [] { return kEpoch + engine::Time::time(); };
        Kestrune::AdsDummyController::RegisterTemplate();
    }
    void TearDown() override {
        AdsManager::ResetStatics();
        engine::Engine::Reset();
        Kestrune::Initialiser::ResetStatics();
        AdsManager::Clock() = [] { return kEpoch; };
        engine::Application::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Settings with short delays and every kind Dummy unless the overrides say otherwise.
    static std::shared_ptr<const Kestrune::AdsData> Settings(const nlohmann::json& overrides = {}) {
        nlohmann::json asset = {{"insterstitialFirstDelay", 5}, {"interstitialShowingDelay", 3}};
        if (overrides.is_object()) asset.update(overrides);
        return std::make_shared<const Kestrune::AdsData>(Kestrune::AdsData::FromJson(asset, "test_ads.json"));
    }

    void Start(std::shared_ptr<const Kestrune::AdsData> settings, bool withCanvas = true, bool loadOnStart = true) {
        module.settings = std::move(settings);
        module.dummyCanvasTemplate = withCanvas ? engine::Templates::Find(Kestrune::AdsDummyController::TEMPLATE_NAME)
                                                : nullptr;
        module.loadAdOnStart = loadOnStart;
        AdsManager::Init(module, loadOnStart);
    }

    static Kestrune::DummyHandler& Dummy() {
        return *dynamic_cast<Kestrune::DummyHandler*>(AdsManager::GetModule(AdvertisingModules::Dummy));
    }
    static Kestrune::AdsDummyController* Canvas() { return Dummy().DummyController(); }

    static void Frames(int count) { engine::Engine::StepFrames(count, kFrame); }
    static void Seconds(double seconds) { engine::Engine::StepSeconds(seconds, kFrame); }
    // Steps until the first ads are loaded (or gives up after a minute of game time).
    static bool UntilFirstAdsLoaded() {
        return engine::Engine::StepUntil([] { return AdsManager::IsFirstAdLoaded(); }, 1200, kFrame);
    }

    // The toasts asked for: with no toast on screen in these tests, each one is a log line.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> shown;
        for (const auto& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Info && entry.message.rfind(kToastPrefix, 0) == 0)
                shown.push_back(entry.message.substr(std::string(kToastPrefix).size()));
        }
        return shown;
    }

    static constexpr const char* kToastPrefix = "FloatingMessage: ";
    AdsManagerInitModule module;
    engine::Debug::Capture log;
};

}  // namespace AdsTesting
