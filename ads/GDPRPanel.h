#pragma once
// The data-protection consent panel: asks the question, opens the privacy policy and the terms of
// use, and passes the answer to the ad manager. One panel at a time: a second one destroys itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Kestrune {

class GDPRPanel : public engine::Behaviour {
public:
    // The name the consent panel template is registered under.
    static inline const std::string TEMPLATE_NAME = "GDPRPanel";
    // Registers the consent panel template: the question, the two link buttons and the two answer
    // buttons bound to the operations below. Instantiate it after the ad manager has started.
    static void RegisterTemplate();

    // The visible panel with the question, the two link buttons and the two answer buttons.
    engine::Ref<engine::GameObject> panelObject;

    static void OpenWindow();
    static void CloseWindow();
    static bool IsPanelOpened();
    static GDPRPanel* Instance() { return instance.get(); }

    // Answer buttons: agree (true) or decline (false).
    void SetGDPRStateButton(bool state);
    void OpenPrivacyLinkButton();
    void OpenTermsOfUseLinkButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void SetPanelActive(bool active);
    static void OpenLink(const std::string& link, const char* what);

    static inline engine::Ref<GDPRPanel> instance;
};

}  // namespace Kestrune
