/*
 * Shows a message with one OK button and tells the opener when it is pressed. PutData fills the
 * labels and stores the opener's callback, Awake wires the button, and OnOk runs the callback and
 * then closes the panel. The template builds the panel and fills in the three references that the
 * other methods use.
 */
#include "reward/views/AlertPopup.h"

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "reward/base/AppFacade.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {

void AlertPopup::PutData(ArgsPtr args) {
    if (!args) return;
    // Without a title key the label keeps the template's text, "Notice".
    if (args->Has(kTitleKey))
        if (engine::Text* title = titleLabel.get()) title->SetText(args->Get<std::string>(kTitleKey));
    if (engine::Text* message = messageLabel.get()) message->SetText(args->Get<std::string>(kMessageKey));
    onClose = args->Callback;
}

void AlertPopup::Awake() {
    engine::Ref<AlertPopup> self(this);
    if (engine::Button* ok = okButton.get())
        ok->onClick.Add([self] {
            if (AlertPopup* popup = self.get()) popup->OnOk();
        });
}

void AlertPopup::OnOk() {
    // A second press while the panel fades out must not answer the opener again.
    if (closing_) return;
    closing_ = true;
    // The handler is moved out and the member cleared before the call, so nothing the callback
    // does can reach it a second time through onClose. It receives null, as OK carries no result.
    ArgsHandler callback = std::move(onClose);
    onClose = nullptr;
    if (callback) callback(nullptr);
    Close();
}

void AlertPopup::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::Alert), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.1f, 0.35f}, {0.9f, 0.65f},
                                               engine::Color(0.12f, 0.12f, 0.18f, 1.f));
        auto& view = root.AddComponent<AlertPopup>();
        view.titleLabel =
            &ViewLayout::Label("Title", panel.transform(), {0.f, 0.75f}, {1.f, 1.f}, "Notice", 56);
        view.messageLabel =
            &ViewLayout::Label("Message", panel.transform(), {0.05f, 0.3f}, {0.95f, 0.75f}, "", 44);
        view.okButton = &ViewLayout::Button("OkButton", panel.transform(), {0.3f, 0.05f}, {0.7f, 0.25f}, "OK",
                                            engine::Color(0.2f, 0.58f, 0.3f, 1.f));
    });
}

}  // namespace Reward
