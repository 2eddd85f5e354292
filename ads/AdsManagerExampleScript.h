#pragma once
// The ad manager's test panel: a section each for banners, interstitials and rewarded videos with
// a button per operation, and a log view that shows every engine log line, newest first.
//
// The view state (log text, section titles, whether a section's buttons take presses) is held
// here and shown on the texts and buttons the panel's template binds; without them the panel
// still works, it only has nothing to show the state on.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsData.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kestrune {

class AdsManagerExampleScript : public engine::Behaviour {
public:
    enum Section { BannerSection = 0, InterstitialSection = 1, RewardVideoSection = 2 };

    // The name the test panel template is registered under.
    static inline const std::string TEMPLATE_NAME = "AdsTestPanel";
    // Registers the test panel template: the three sections with their buttons bound to the
    // operations below, and the log view. Instantiate it after the ad manager has started.
    static void RegisterTemplate();
    // The log view keeps this many newest lines, so a long session does not grow it without end.
    static constexpr std::size_t kMaxLogLines = 200;

    // Set by the template before the component wakes.
    void SetLogText(engine::Text* text);
    void SetSection(Section section, engine::Text* title, const std::vector<engine::Button*>& buttons);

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

    const std::string& LogText() const { return logContent; }
    const std::string& SectionTitle(Section section) const { return titles[section]; }
    bool IsSectionInteractable(Section section) const { return interactable[section]; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeLogLines();
    void ShowLog();
    engine::Ref<engine::Text>& TitleText(Section section);
    std::vector<engine::Ref<engine::Button>>& Buttons(Section section);

    engine::Vector2 scrollView;
    engine::Ref<engine::Text> logText;
    engine::Ref<engine::Text> bannerTitleText;
    engine::Ref<engine::Text> interstitialTitleText;
    engine::Ref<engine::Text> rewardVideoTitleText;
    std::vector<engine::Ref<engine::Button>> bannerButtons;
    std::vector<engine::Ref<engine::Button>> interstitialButtons;
    std::vector<engine::Ref<engine::Button>> rewardVideoButtons;
    AdsData settings = AdsData::Disabled();

    std::string logContent;
    std::array<std::string, 3> titles;
    std::array<bool, 3> interactable{true, true, true};
    // The engine log has no subscriber event; a capture collects its lines for the view.
    std::unique_ptr<engine::Debug::Capture> logCapture;
};

}  // namespace Kestrune
