/*
 * Asks for a code in a masked field and opens the debug board when it matches. The template builds
 * the field and the close button; Start connects them, sending the text of a finished edit to
 * Check and a click to Close.
 */
#include "reward/views/MagicCode.h"

#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "reward/base/AppFacade.h"
#include "reward/core/AppConfig.h"
#include "reward/views/TestBoard.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {

void MagicCode::Start() {
    PanelView::Start();
    engine::Ref<MagicCode> self(this);
    // The keyboard focus goes to the field at once, so typing can start without a tap. Both
    // callbacks test their Ref first, as they may be called when the view is gone.
    if (field) {
        field->ActivateInputField();
        field->onEndEdit.Add([self](const std::string& text) {
            if (self) self->Check(text);
        });
    }
    if (closeButton)
        closeButton->onClick.Add([self] {
            if (self) self->Close();
        });
}

// Text that does not match leaves the panel open for another attempt, with no message. After
// Close, the code touches no member of this view, so it does not depend on when the object is
// destroyed.
void MagicCode::Check(const std::string& text) {
    if (!TestBoard::AccessCodeMatches(text, AppConfig::Get().debugAccessCode)) return;
    Close();
    AppFacade::ShowView(ViewNames::DebugBoard);
}

void MagicCode::RegisterTemplate() {
    engine::Templates::Register(
        AppFacade::ResourcePathOf(ViewNames::MagicCode), [](engine::GameObject& root) {
            engine::GameObject& content = ViewLayout::Content(root);
            engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.1f, 0.42f}, {0.9f, 0.58f},
                                                   engine::Color(0.12f, 0.12f, 0.18f, 1.f));
            auto& view = root.AddComponent<MagicCode>();
            engine::Image& background =
                ViewLayout::Box("Field", panel.transform(), {0.05f, 0.15f}, {0.75f, 0.85f},
                                engine::Color(0.2f, 0.2f, 0.28f, 1.f));
            auto& field = background.gameObject().AddComponent<engine::InputField>();
            field.SetTargetGraphic(&background);
            // The password type hides the typed characters on screen; the text handed to Check is
            // the real one.
            field.SetContentType(engine::InputField::ContentType::Password);
            engine::Text& text =
                ViewLayout::Label("Text", background.transform(), {0.03f, 0.f}, {0.97f, 1.f}, "", 40);
            // The field draws its text through this label, which starts empty and sits inside the
            // field's background.
            field.SetTextComponent(&text);
            view.field = &field;
            view.closeButton = &ViewLayout::Button("Close", panel.transform(), {0.78f, 0.15f}, {0.95f, 0.85f},
                                                   "X", engine::Color(0.5f, 0.2f, 0.2f, 1.f));
        });
}

}  // namespace Reward
