/*
 * Builds the ad test panel and runs it. The registered template creates the canvas, texts and
 * buttons and hands them to the component, whose Start turns the ad settings into section titles
 * and enabled or disabled buttons. Button presses go straight to the static AdsManager. Text
 * reaches the view by two paths: status and reward handlers prepend a line directly, while engine
 * log lines wait in a capture that Update empties. Both end in one bounded string that is written
 * to the bound text.
 */
#include "ads/AdsManagerExampleScript.h"

#include "ads/AdsManager.h"
#include "ads/AdsUiBuilder.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrune {

namespace {
const char* const kLoaded = "loaded";
const char* const kNotLoaded = "not loaded";
}  // namespace

void AdsManagerExampleScript::SetLogText(engine::Text* text) {
    logText = text;
}

// Stores handles rather than the raw pointers, so a widget destroyed later reads as null.
// Assigning replaces earlier buttons, so binding a section twice does not duplicate them.
void AdsManagerExampleScript::SetSection(Section section, engine::Text* title,
                                         const std::vector<engine::Button*>& buttons) {
    TitleText(section) = title;
    auto& bound = Buttons(section);
    bound.assign(buttons.begin(), buttons.end());
}

// Returns a reference so that SetSection can bind through it and Start can read through it. The
// default branch serves RewardVideoSection.
engine::Ref<engine::Text>& AdsManagerExampleScript::TitleText(Section section) {
    switch (section) {
        case BannerSection:
            return bannerTitleText;
        case InterstitialSection:
            return interstitialTitleText;
        default:
            return rewardVideoTitleText;
    }
}

std::vector<engine::Ref<engine::Button>>& AdsManagerExampleScript::Buttons(Section section) {
    switch (section) {
        case BannerSection:
            return bannerButtons;
        case InterstitialSection:
            return interstitialButtons;
        default:
            return rewardVideoButtons;
    }
}

void AdsManagerExampleScript::Awake() { logCapture = std::make_unique<engine::Debug::Capture>(); }

void AdsManagerExampleScript::Start() {
    // A copy taken once: titles and button states do not follow later settings changes. If this
    // runs before AdsManager::Init, every kind is Disable and all three sections stop taking
    // presses.
    settings = AdsManager::Settings();
    logContent.clear();
    ShowLog();
    const AdvertisingModules kinds[] = {settings.BannerType(), settings.InterstitialType(),
                                        settings.RewardedVideoType()};
    const char* const names[] = {"Banner", "Interstitial", "Rewarded video"};
    // The enumerators 0, 1 and 2 index kinds, names, titles and interactable alike, so a new
    // section needs an entry in each, in the same order.
    for (Section section : {BannerSection, InterstitialSection, RewardVideoSection}) {
        titles[section] = std::string(names[section]) + " (" + ToString(kinds[section]) + ")";
        interactable[section] = kinds[section] != AdvertisingModules::Disable;
        if (engine::Text* title = TitleText(section).get()) title->SetText(titles[section]);
        for (const auto& button : Buttons(section))
            if (engine::Button* live = button.get()) live->SetInteractable(interactable[section]);
    }
    // Lines written before the panel's first frame stay out of the freshly cleared view.
    if (logCapture) logCapture->Clear();
}

void AdsManagerExampleScript::Update() { TakeLogLines(); }

// With the capture gone, TakeLogLines returns at its first check.
void AdsManagerExampleScript::OnDestroy() { logCapture.reset(); }

void AdsManagerExampleScript::TakeLogLines() {
    if (!logCapture) return;
    // Takes its own copy, so clearing the capture below does not empty the list being walked.
    // Entries are prepended one by one, which leaves the last line of a batch on top.
    const auto entries = logCapture->Entries();
    if (entries.empty()) return;
    logCapture->Clear();
    for (const auto& entry : entries) Log(entry.message, "", entry.level);
}

void AdsManagerExampleScript::Log(const std::string& condition) {
    // The first line gets no trailing newline, so n single-line entries hold n - 1 separators; the
    // trimming below relies on that.
    logContent = logContent.empty() ? condition : condition + "\n" + logContent;
    // Keep the newest lines: cut at the separator after the last line kept.
    std::size_t end = 0;
    // Each pass moves end to the next newline. With 200 lines there are only 199 newlines, so the
    // last pass yields npos and nothing is cut. A 201st line supplies the 200th newline, and the
    // erase drops it and the oldest line. A message with line breaks counts as several lines.
    for (std::size_t kept = 0; kept < kMaxLogLines && end != std::string::npos; ++kept)
        end = logContent.find('\n', kept == 0 ? 0 : end + 1);
    if (end != std::string::npos) logContent.erase(end);
    ShowLog();
}

void AdsManagerExampleScript::ShowLog() {
    if (engine::Text* view = logText.get()) view->SetText(logContent);
}

// Takes the shape of a captured entry; the stack trace and level are dropped, so errors look like
// plain lines in the view.
void AdsManagerExampleScript::Log(const std::string& condition, const std::string& /*stackTrace*/,
                                  engine::LogLevel /*type*/) {
    Log(condition);
}

void AdsManagerExampleScript::ShowBannerButton() { AdsManager::ShowBanner(); }
void AdsManagerExampleScript::HideBannerButton() { AdsManager::HideBanner(); }
void AdsManagerExampleScript::DestroyBannerButton() { AdsManager::DestroyBanner(); }
void AdsManagerExampleScript::RequestInterstitialButton() { AdsManager::RequestInterstitial(); }

void AdsManagerExampleScript::ShowInterstitialButton() {
    // Captures nothing, so it can run after the panel is destroyed. The result goes to the engine
    // log and reaches the view through the capture.
    AdsManager::ShowInterstitial([](bool isDisplayed) {
        engine::Debug::Log("Interstitial ", isDisplayed ? "was displayed" : "was not displayed", ".");
    });
}

void AdsManagerExampleScript::InterstitialStatusButton() {
    Log(std::string("Interstitial: ") + (AdsManager::IsInterstitialLoaded() ? kLoaded : kNotLoaded));
}

void AdsManagerExampleScript::RequestRewardedVideoButton() { AdsManager::RequestRewardBasedVideo(); }

void AdsManagerExampleScript::ShowRewardedVideoButton() {
    // The result arrives on a later frame, when the panel may already be gone. The handle then
    // gives null and the line is skipped, where a captured raw this would dangle.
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

void AdsManagerExampleScript::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE_NAME, [](engine::GameObject& root) {
        using B = AdsUiBuilder;
        using engine::Color;
        using engine::TextAnchor;
        using engine::Vector2;
        using Self = AdsManagerExampleScript;
        // Added before the widgets because each button's action is bound to this instance.
        auto& panel = root.AddComponent<AdsManagerExampleScript>();
        // Under the placeholder ads, so a shown ad covers the panel as it would cover the game.
        engine::Canvas& canvas = B::ScreenCanvas(root, "Canvas", 100);
        engine::Image& background = B::Box("Background", canvas.transform(), Color(0.1f, 0.1f, 0.12f, 1.f));

        struct Entry {
            const char* name;
            const char* label;
            void (Self::*action)();
        };
        struct SectionSpec {
            Section section;
            const char* name;
            Entry buttons[3];
        };
        const SectionSpec sections[] = {
            {BannerSection,
             "BannerSection",
             {{"ShowButton", "Show", &Self::ShowBannerButton},
              {"HideButton", "Hide", &Self::HideBannerButton},
              {"DestroyButton", "Destroy", &Self::DestroyBannerButton}}},
            {InterstitialSection,
             "InterstitialSection",
             {{"RequestButton", "Request", &Self::RequestInterstitialButton},
              {"ShowButton", "Show", &Self::ShowInterstitialButton},
              {"StatusButton", "Status", &Self::InterstitialStatusButton}}},
            {RewardVideoSection,
             "RewardVideoSection",
             {{"RequestButton", "Request", &Self::RequestRewardedVideoButton},
              {"ShowButton", "Show", &Self::ShowRewardedVideoButton},
              {"StatusButton", "Status", &Self::RewardedVideoStatusButton}}},
        };
        const float sectionHeight = 0.19f;
        for (const SectionSpec& layout : sections) {
            engine::GameObject& group = B::Group(layout.name, background.transform());
            // The section number picks the vertical slot: tops fall at 0.98, 0.79 and 0.60,
            // bottoms at 0.80, 0.61 and 0.42. That leaves a 0.01 gap between sections and keeps
            // the last one above the log box, which ends at 0.4.
            const float top = 0.98f - sectionHeight * static_cast<float>(layout.section);
            B::Place(group, Vector2(0.04f, top - sectionHeight + 0.01f), Vector2(0.96f, top));
            // The title shows its module once the panel starts.
            engine::Text& title = B::Label("Title", group.transform(), layout.name, 48, TextAnchor::MiddleLeft);
            B::Place(title.gameObject(), Vector2(0.f, 0.62f), Vector2(1.f, 1.f));
            std::vector<engine::Button*> buttons;
            for (int i = 0; i < 3; ++i) {
                const Entry& entry = layout.buttons[i];
                engine::Button& button =
                    B::MakeButton(entry.name, group.transform(), entry.label, Color(0.25f, 0.42f, 0.7f, 1.f),
                                  B::Call(panel, entry.action));
                // Three columns 0.32 wide start at 0, 0.34 and 0.68, so the last ends exactly at
                // 1.0. A fourth button would fall outside the group.
                const float left = 0.34f * static_cast<float>(i);
                B::Place(button.gameObject(), Vector2(left, 0.f), Vector2(left + 0.32f, 0.58f));
                buttons.push_back(&button);
            }
            panel.SetSection(layout.section, &title, buttons);
        }

        engine::Image& logBox = B::Box("LogView", background.transform(), Color(0.04f, 0.04f, 0.05f, 1.f));
        B::Place(logBox.gameObject(), Vector2(0.03f, 0.02f), Vector2(0.97f, 0.4f));
        engine::Text& log = B::Label("LogText", logBox.transform(), "", 30, TextAnchor::UpperLeft,
                                     Color(0.8f, 0.9f, 0.8f, 1.f));
        B::Place(log.gameObject(), Vector2(0.f, 0.f), Vector2(1.f, 1.f), Vector2(16.f, 16.f),
                 Vector2(-16.f, -16.f));
        panel.SetLogText(&log);
    });
}

}  // namespace Kestrune
