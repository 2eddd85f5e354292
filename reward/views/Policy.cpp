/*
 * Builds the privacy page and closes it from its back button. RegisterTemplate stores a builder
 * under the Policy view's resource path; the builder lays out the page, adds the view to the root
 * and hands it the button. Awake then ties that button's click to Close, and without a button it
 * hooks nothing.
 */
#include "reward/views/Policy.h"

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/base/AppFacade.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {

void Policy::Awake() {
    // The click handler holds a Ref rather than this, so a click that finds the view gone gets
    // null and does nothing.
    engine::Ref<Policy> self(this);
    if (engine::Button* back = backButton.get())
        back->onClick.Add([self] {
            if (Policy* view = self.get()) view->Close();
        });
}

void Policy::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::Policy), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& page = ViewLayout::Box("Page", content.transform(), {0.05f, 0.05f}, {0.95f, 0.95f},
                                              engine::Color(0.95f, 0.95f, 0.95f, 1.f));
        engine::Text& text = ViewLayout::Label(
            "Text", page.transform(), {0.05f, 0.2f}, {0.95f, 0.9f},
            "Privacy: the game keeps its progress and settings on this device. Rewards are checked with the "
            "operator's service using the device's advertising id.",
            40);
        text.SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1.f));
        auto& view = root.AddComponent<Policy>();
        view.backButton = &ViewLayout::Button("BackButton", page.transform(), {0.3f, 0.03f}, {0.7f, 0.13f},
                                              "Back", engine::Color(0.25f, 0.35f, 0.6f, 1.f));
    });
}

}  // namespace Reward
