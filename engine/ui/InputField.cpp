/*
 * Filters typed and assigned text into text_, mirrors it to the label and placeholder, and runs
 * the editing session. Assign rebuilds assigned text character by character, while typed text goes
 * from OnTextInput to Append; both consult IsValidChar, which judges a character against the text
 * kept so far. A session starts in ActivateInputField, which saves originalText_ for cancel, and
 * closes in DeactivateInputField, which fires onEndEdit. UpdateLabel runs before onValueChanged,
 * so listeners find the label already current.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <string_view>

#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

bool IsDigit(std::uint32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(std::uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool InputField::IsValidChar(ContentType type, const std::string& text, std::uint32_t c) {
    // The last byte, not the last character. That is enough for comparing with a space or a dot,
    // since UTF-8 puts no ASCII bytes inside longer characters.
    const char last = text.empty() ? '\0' : text.back();
    switch (type) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return c >= 0x20 || c == '\n' || c == '\t';
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            // A minus is accepted only at the front of an integer and never in a pin, so "1-2"
            // assigned as an integer becomes "12".
            return IsDigit(c) || (c == '-' && text.empty() && type == ContentType::IntegerNumber);
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return true;
            if (c == '-') return text.empty();
            // Point and comma share one slot: after "1.5" neither is accepted again.
            if (c == '.' || c == ',') return text.find_first_of(".,") == std::string::npos;
            return false;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            if (IsAsciiLetter(c) || c >= 0x80) return true;
            if (c == ' ') return !text.empty() && last != ' ';
            if (c == '\'') return text.find('\'') == std::string::npos && !text.empty() && last != ' ';
            return false;
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == '@') return text.find('@') == std::string::npos;
            if (c == '.') return !text.empty() && last != '.';
            static constexpr std::string_view kSpecial = "!#$%&'*+-/=?^_`{|}~";
            // The range test has to come before the cast, which would cut 0x121 down to 0x21 and
            // let it pass as '!'.
            return c < 0x80 && kSpecial.find(static_cast<char>(c)) != std::string_view::npos;
        }
    }
    return false;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

// Copies first: callers may pass text_ itself.
void InputField::SetText(const std::string& text) {
    Assign(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Assign(text, false);
}

void InputField::Assign(std::string text, bool notify) {
    const std::string before = text_;
    text_.clear();
    for (std::uint32_t c : Utf8::Decode(text)) {
        if (c == '\n' && !multiLine()) continue;
        // Names capitalise while typing only; assigned text keeps its case.
        if (contentType_ == ContentType::Name ? !(IsValidChar(ContentType::Name, text_, c) || c == ' ')
                                              : !IsValidChar(contentType_, text_, c))
            continue;
        // Rejected characters don't use up the limit: with a limit of 3, "1a234" assigned as an
        // integer gives "123".
        if (characterLimit_ > 0 && Utf8::Length(text_) >= static_cast<std::size_t>(characterLimit_)) break;
        Utf8::Append(text_, c);
    }
    UpdateLabel();
    // The filtered result is compared, so assigning text that comes out the same as before stays
    // silent.
    if (notify && text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Only text over the new limit is reassigned; cutting it goes through SetText and so fires
    // onValueChanged.
    if (characterLimit_ > 0 && Utf8::Length(text_) > static_cast<std::size_t>(characterLimit_))
        SetText(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    // These three types accept the same characters, so the text is kept and only the label, which
    // may switch to or from asterisks, is refreshed. The other types filter the text again and may
    // fire onValueChanged.
    if (type == ContentType::Standard || type == ContentType::Autocorrected ||
        type == ContentType::Password) {
        UpdateLabel();
    } else {
        lineType_ = LineType::SingleLine;
        SetText(text_);
    }
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    // Set before selecting, because the selection can come back here through OnSelect; the focus
    // test then ends the nested call.
    focused_ = true;
    originalText_ = text_;
    if (EventSystem* system = EventSystem::current();
        system && !system->alreadySelecting() && system->currentSelectedGameObject() != &gameObject())
        system->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again doesn't fire
    // onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool InputField::Append(std::uint32_t c) {
    if (characterLimit_ > 0 && Utf8::Length(text_) >= static_cast<std::size_t>(characterLimit_)) return false;
    if (!IsValidChar(contentType_, text_, c)) return false;
    if (contentType_ == ContentType::Name && IsAsciiLetter(c)) {
        // Casing depends on the character before, so typing "mARY ann" gives "Mary Ann". The ASCII
        // test above keeps toupper and tolower within their valid range.
        const bool wordStart = text_.empty() || text_.back() == ' ';
        c = static_cast<std::uint32_t>(wordStart ? std::toupper(static_cast<int>(c))
                                                 : std::tolower(static_cast<int>(c)));
    }
    Utf8::Append(text_, c);
    return true;
}

void InputField::Backspace() {
    Utf8::PopBack(text_);
}

// Reports a whole batch with at most one onValueChanged. On a single-line field, "ab", a newline
// and "cd" append "ab", end the editing and drop "cd".
void InputField::OnTextInput(const std::string& typed) {
    if (!focused_ || readOnly_ || !IsInteractable()) return;
    bool changed = false;
    for (std::uint32_t c : Utf8::Decode(typed)) {
        if (c == '\b') {
            if (!text_.empty()) {
                Backspace();
                changed = true;
            }
        } else if (c == 0x1b) {
            // Cancel restores the text editing started with.
            if (text_ != originalText_) {
                text_ = originalText_;
                changed = true;
            }
            if (changed) {
                UpdateLabel();
                onValueChanged.Invoke(text_);
                changed = false;
            }
            DeactivateInputField();
            return;
        } else if ((c == '\n' || c == '\r') && lineType_ != LineType::MultiLineNewline) {
            // Pending changes are reported first, so onValueChanged comes before the onEndEdit
            // that DeactivateInputField fires.
            if (changed) {
                UpdateLabel();
                onValueChanged.Invoke(text_);
            }
            DeactivateInputField();
            return;
        } else {
            if (c == '\r') c = '\n';
            changed = Append(c) || changed;
        }
    }
    if (changed) {
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::UpdateLabel() {
    if (Graphic* hint = placeholder_.get()) hint->SetEnabled(text_.empty());
    Text* label = textComponent_.get();
    if (!label) return;
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
        // One asterisk per character rather than per byte, so the mask is as long as the text the
        // user typed.
        label->SetText(std::string(Utf8::Length(text_), asteriskChar_));
    } else {
        label->SetText(text_);
    }
}

}  // namespace engine
