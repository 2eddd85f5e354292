#pragma once
// The ad manager's test panel: a section each for banners, interstitials and rewarded videos with
// a button per operation, and a log view that shows every engine log line, newest first.
//
// The view state (log text, section titles, whether a section's buttons take presses) is held
// here; the panel's texts and buttons show it.
#include <array>
#include <memory>
#include <string>

#include "ads/AdsData.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Vector2.h"

namespace Kestrune {

class AdsManagerExampleScript : public engine::Behaviour {
public:
    enum Section { BannerSection = 0, InterstitialSection = 1, RewardVideoSection = 2 };

    void ShowBannerButton();
    void HideBannerButton();
    void DestroyBannerButton();
    void RequestInterstitialButton();
    void ShowInterstitialButton();
    void InterstitialStatusButton();
    void RequestRewardedVideoButton();
    void ShowRewardedVideoButton();
    void RewardedVideoStatusButton();

    // Adds a line at the top of the log view.
    void Log(const std::string& condition);
    void Log(const std::string& condition, const std::string& stackTrace, engine::LogLevel type);

    const std::string& LogText() const { return logText; }
    const std::string& SectionTitle(Section section) const { return titles[section]; }
    bool IsSectionInteractable(Section section) const { return interactable[section]; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeLogLines();

    engine::Vector2 scrollView;
    std::string logText;
    std::array<std::string, 3> titles;
    std::array<bool, 3> interactable{true, true, true};
    AdsData settings = AdsData::Disabled();
    // The engine log has no subscriber event; a capture collects its lines for the view.
    std::unique_ptr<engine::Debug::Capture> logCapture;
};

}  // namespace Kestrune
