/*
 * Keeps one consent panel alive across scenes and routes its buttons to the ad manager. The
 * registered template builds the canvas, the window and the buttons with the visible part switched
 * off; Awake then claims the static instance and decides whether to ask. The static calls go
 * through that instance, so before Awake has run they log a warning or report the panel as closed.
 * An answer is stored first and the window hidden after it; hiding keeps the objects, so the
 * settings can open the same panel again.
 */
#include "ads/GDPRPanel.h"

#include "ads/AdsManager.h"
#include "ads/AdsUiBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Template.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrune {

using engine::Debug;

void GDPRPanel::Awake() {
    // The first panel to wake keeps the instance. A later copy returns before it touches the
    // instance, DontDestroyOnLoad or the ad settings.
    if (GDPRPanel* existing = instance.get(); existing && existing != this) {
        Debug::Log("GDPRPanel: a consent panel already exists; this copy is destroyed");
        Destroy(&gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(&gameObject());
    // Both must hold for the question to appear: consent is enabled and no answer is stored yet.
    // OpenWindow skips this test, which is how an answered question can be shown again.
    const bool ask = AdsManager::Settings().IsGDPREnabled() && !AdsManager::IsGDPRStateExist();
    // Only the visible part is switched. The component's own object stays as it is, so a hidden
    // panel can still be reached through the instance.
    if (auto* panel = panelObject.get()) panel->SetActive(ask);
}

void GDPRPanel::OnDestroy() {
    // A surplus copy destroyed by Awake must not clear the reference to the panel that survives,
    // hence the comparison.
    if (instance.get() == this) instance.reset();
}

void GDPRPanel::SetPanelActive(bool active) {
    GDPRPanel* panel = instance.get();
    if (!panel || !panel->panelObject) {
        Debug::LogWarning("GDPRPanel: no consent panel exists");
        return;
    }
    panel->panelObject->SetActive(active);
}

void GDPRPanel::OpenWindow() { SetPanelActive(true); }
void GDPRPanel::CloseWindow() { SetPanelActive(false); }

bool GDPRPanel::IsPanelOpened() {
    GDPRPanel* panel = instance.get();
    // A panel that is switched on under an inactive parent counts as closed. With no instance or
    // no panel object the answer is false, without a warning.
    return panel && panel->panelObject && panel->panelObject->activeInHierarchy();
}

void GDPRPanel::SetGDPRStateButton(bool state) {
    AdsManager::SetGDPR(state);
    CloseWindow();
}

// Shared by both link buttons; the text in what only names the link in the warnings. An empty link
// is caught before the platform is asked to open it.
void GDPRPanel::OpenLink(const std::string& link, const char* what) {
    if (link.empty()) {
        Debug::LogWarning("GDPRPanel: no ", what, " address is set");
        return;
    }
    if (!engine::Application::OpenURL(link)) Debug::LogWarning("GDPRPanel: the ", what, " address could not be opened");
}

void GDPRPanel::OpenPrivacyLinkButton() { OpenLink(AdsManager::Settings().PrivacyLink(), "privacy policy"); }
void GDPRPanel::OpenTermsOfUseLinkButton() { OpenLink(AdsManager::Settings().TermsOfUseLink(), "terms of use"); }

void GDPRPanel::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE_NAME, [](engine::GameObject& root) {
        using B = AdsUiBuilder;
        using engine::Color;
        using engine::TextAnchor;
        using engine::Vector2;
        const Color ink(0.12f, 0.13f, 0.16f, 1.f);
        const Color link(0.16f, 0.36f, 0.75f, 1.f);
        auto& component = root.AddComponent<GDPRPanel>();
        // The answer buttons capture this handle by value and resolve it at the tap, so a tap that
        // finds no live component does nothing.
        engine::Ref<GDPRPanel> self = &component;
        // Above the placeholder ads: the question comes before any ad is loaded.
        engine::Canvas& canvas = B::ScreenCanvas(root, "Canvas", 950);

        // The dimmed backdrop takes every tap, so nothing behind is pressed until the player answers.
        engine::Image& panel = B::Box("Panel", canvas.transform(), Color(0.f, 0.f, 0.f, 0.6f));
        // The window is a child of the backdrop, so switching the backdrop off hides the whole
        // question at once.
        engine::Image& window = B::Box("Window", panel.transform(), Color(0.97f, 0.97f, 0.98f, 1.f));
        // The corners are fractions of the parent measured from the bottom left: 0.08 to 0.92
        // takes 84% of the width, 0.15 to 0.85 takes 70% of the height.
        B::Place(window.gameObject(), Vector2(0.08f, 0.15f), Vector2(0.92f, 0.85f));
        engine::Transform& content = window.transform();

        engine::Text& title = B::Label("Title", content, "Your privacy", 56, TextAnchor::MiddleCenter, ink);
        B::Place(title.gameObject(), Vector2(0.05f, 0.83f), Vector2(0.95f, 0.97f));
        engine::Text& question = B::Label(
            "Question", content,
            "We and our ad partners use data from this device to show you ads and to measure how they do. "
            "Do you agree? You can change your answer later in the settings.",
            38, TextAnchor::UpperLeft, ink);
        B::Place(question.gameObject(), Vector2(0.07f, 0.4f), Vector2(0.93f, 0.8f));

        engine::Button& privacy = B::MakeButton("PrivacyButton", content, "Privacy policy", link,
                                                B::Call(component, &GDPRPanel::OpenPrivacyLinkButton));
        B::Place(privacy.gameObject(), Vector2(0.06f, 0.26f), Vector2(0.48f, 0.36f));
        engine::Button& terms = B::MakeButton("TermsButton", content, "Terms of use", link,
                                              B::Call(component, &GDPRPanel::OpenTermsOfUseLinkButton));
        B::Place(terms.gameObject(), Vector2(0.52f, 0.26f), Vector2(0.94f, 0.36f));

        engine::Button& decline =
            B::MakeButton("DeclineButton", content, "Decline", Color(0.45f, 0.47f, 0.52f, 1.f), [self] {
                if (GDPRPanel* live = self.get()) live->SetGDPRStateButton(false);
            });
        B::Place(decline.gameObject(), Vector2(0.06f, 0.05f), Vector2(0.48f, 0.18f));
        engine::Button& agree =
            B::MakeButton("AgreeButton", content, "Agree", Color(0.18f, 0.56f, 0.3f, 1.f), [self] {
                if (GDPRPanel* live = self.get()) live->SetGDPRStateButton(true);
            });
        B::Place(agree.gameObject(), Vector2(0.52f, 0.05f), Vector2(0.94f, 0.18f));

        // Awake opens or closes it as the stored answer says.
        panel.gameObject().SetActive(false);
        // Awake and the static calls reach the visible part only through this reference; while it
        // is unset, SetPanelActive just warns.
        component.panelObject = &panel.gameObject();
    });
}

}  // namespace Kestrune
