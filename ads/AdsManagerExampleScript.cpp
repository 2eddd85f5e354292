#include "ads/AdsManagerExampleScript.h"

#include "ads/AdsManager.h"

namespace Kestrune {

namespace {
const char* const kLoaded = "loaded";
const char* const kNotLoaded = "not loaded";
}  // namespace

void AdsManagerExampleScript::Awake() { logCapture = std::make_unique<engine::Debug::Capture>(); }

void AdsManagerExampleScript::Start() {
    settings = AdsManager::Settings();
    logText.clear();
    const AdvertisingModules kinds[] = {settings.BannerType(), settings.InterstitialType(), settings.RewardedVideoType()};
    const char* const names[] = {"Banner", "Interstitial", "Rewarded video"};
    for (int i = 0; i < 3; ++i) {
        titles[i] = std::string(names[i]) + " (" + ToString(kinds[i]) + ")";
        interactable[i] = kinds[i] != AdvertisingModules::Disable;
    }
    // Lines written before the panel's first frame stay out of the freshly cleared view.
    if (logCapture) logCapture->Clear();
}

void AdsManagerExampleScript::Update() { TakeLogLines(); }

void AdsManagerExampleScript::OnDestroy() { logCapture.reset(); }

void AdsManagerExampleScript::TakeLogLines() {
    if (!logCapture) return;
    const auto entries = logCapture->Entries();
    if (entries.empty()) return;
    logCapture->Clear();
    for (const auto& entry : entries) Log(entry.message, "", entry.level);
}

void AdsManagerExampleScript::Log(const std::string& condition) {
    logText = logText.empty() ? condition : condition + "\n" + logText;
}

void AdsManagerExampleScript::Log(const std::string& condition, const std::string& /*stackTrace*/,
                                  engine::LogLevel /*type*/) {
    Log(condition);
}

void AdsManagerExampleScript::ShowBannerButton() { AdsManager::ShowBanner(); }
void AdsManagerExampleScript::HideBannerButton() { AdsManager::HideBanner(); }
void AdsManagerExampleScript::DestroyBannerButton() { AdsManager::DestroyBanner(); }
void AdsManagerExampleScript::RequestInterstitialButton() { AdsManager::RequestInterstitial(); }

void AdsManagerExampleScript::ShowInterstitialButton() {
    AdsManager::ShowInterstitial([](bool isDisplayed) {
        engine::Debug::Log("Interstitial ", isDisplayed ? "was displayed" : "was not displayed", ".");
    });
}

void AdsManagerExampleScript::InterstitialStatusButton() {
    Log(std::string("Interstitial: ") + (AdsManager::IsInterstitialLoaded() ? kLoaded : kNotLoaded));
}

void AdsManagerExampleScript::RequestRewardedVideoButton() { AdsManager::RequestRewardBasedVideo(); }

void AdsManagerExampleScript::ShowRewardedVideoButton() {
    engine::Ref<AdsManagerExampleScript> self = this;
    AdsManager::ShowRewardBasedVideo(
        [self](bool hasReward) {
            if (auto* panel = self.get()) panel->Log(hasReward ? "Rewarded video: reward granted" : "Rewarded video: no reward");
        },
        true);
}

void AdsManagerExampleScript::RewardedVideoStatusButton() {
    Log(std::string("Rewarded video: ") + (AdsManager::IsRewardBasedVideoLoaded() ? kLoaded : kNotLoaded));
}

}  // namespace Kestrune
