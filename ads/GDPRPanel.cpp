#include "ads/GDPRPanel.h"

#include "ads/AdsManager.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace Kestrune {

using engine::Debug;

void GDPRPanel::Awake() {
    if (GDPRPanel* existing = instance.get(); existing && existing != this) {
        Debug::Log("GDPRPanel: a consent panel already exists; this copy is destroyed");
        Destroy(&gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(&gameObject());
    const bool ask = AdsManager::Settings().IsGDPREnabled() && !AdsManager::IsGDPRStateExist();
    if (auto* panel = panelObject.get()) panel->SetActive(ask);
}

void GDPRPanel::OnDestroy() {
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
    return panel && panel->panelObject && panel->panelObject->activeInHierarchy();
}

void GDPRPanel::SetGDPRStateButton(bool state) {
    AdsManager::SetGDPR(state);
    CloseWindow();
}

void GDPRPanel::OpenLink(const std::string& link, const char* what) {
    if (link.empty()) {
        Debug::LogWarning("GDPRPanel: no ", what, " address is set");
        return;
    }
    if (!engine::Application::OpenURL(link)) Debug::LogWarning("GDPRPanel: the ", what, " address could not be opened");
}

void GDPRPanel::OpenPrivacyLinkButton() { OpenLink(AdsManager::Settings().PrivacyLink(), "privacy policy"); }
void GDPRPanel::OpenTermsOfUseLinkButton() { OpenLink(AdsManager::Settings().TermsOfUseLink(), "terms of use"); }

}  // namespace Kestrune
