#include "reward/views/Setting.h"

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "reward/base/AppFacade.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {

void Setting::Start() {
    PanelView::Start();
    if (engine::Text* line = version.get()) line->SetText(kVersionPrefix + engine::Application::version());
    engine::Ref<Setting> self(this);
    if (engine::Button* close = closeButton.get())
        close->onClick.Add([self] {
            if (Setting* view = self.get()) view->Close();
        });
    if (engine::Button* door = versionButton.get())
        door->onClick.Add([self] {
            if (Setting* view = self.get()) view->OnVersionTap();
        });
    for (engine::Button* open : {openButtonA.get(), openButtonB.get()})
        if (open) open->onClick.Add([] { AppFacade::ShowView(ViewNames::Info); });
}

void Setting::OnVersionTap() {
    // The real-time clock of the frame loop: steady, so a clock change cannot open or shut the door.
    const double now = engine::Time::realtimeSinceStartup();
    if (tapCount == 0) firstTapTime = now;
    tapCount += 1;
    if (tapCount >= kDoorTaps && firstTapTime && now - *firstTapTime < kDoorSeconds) {
        tapCount = 0;
        AppFacade::ShowView(ViewNames::DebugBoard);
        Close();
    }
}

void Setting::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::Setting), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.08f, 0.3f}, {0.92f, 0.7f},
                                               engine::Color(0.12f, 0.12f, 0.18f, 1.f));
        ViewLayout::Label("Title", panel.transform(), {0.f, 0.82f}, {1.f, 0.98f}, "Settings", 56);
        auto& view = root.AddComponent<Setting>();
        const engine::Color blue(0.25f, 0.35f, 0.6f, 1.f);
        view.openButtonA = &ViewLayout::Button("PrivacyButton", panel.transform(), {0.15f, 0.6f},
                                               {0.85f, 0.75f}, "Privacy policy", blue);
        view.openButtonB = &ViewLayout::Button("TermsButton", panel.transform(), {0.15f, 0.4f},
                                               {0.85f, 0.55f}, "Terms of use", blue);
        engine::Button& versionButton =
            ViewLayout::Button("VersionButton", panel.transform(), {0.15f, 0.08f}, {0.85f, 0.22f}, "",
                               engine::Color(0.f, 0.f, 0.f, 0.f));
        view.versionButton = &versionButton;
        view.version = versionButton.gameObject().GetComponentInChildren<engine::Text>();
        view.closeButton = &ViewLayout::Button("CloseButton", panel.transform(), {0.85f, 0.87f},
                                               {0.98f, 0.98f}, "X", engine::Color(0.5f, 0.2f, 0.2f, 1.f));
    });
}

}  // namespace Reward
