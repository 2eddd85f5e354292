#pragma once
// A single- or multi-line text entry: typed characters pass the content type's validation and the
// character limit, onValueChanged reports every change and onEndEdit the text when editing ends
// (submit, cancel or losing the selection). Typed text arrives from the event system while the
// field is selected (see PointerSource for the control keys), or directly through OnTextInput.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Validated and cut to the limit like typed text; notifies when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // 0 means no limit; counted in characters, not bytes.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    char asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char c) { asteriskChar_ = c; }

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnTextInput(const std::string& typed) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // Whether `c` may be appended to `text` under the content type.
    static bool IsValidChar(ContentType type, const std::string& text, std::uint32_t c);

protected:
    void OnEnable() override;

private:
    void Assign(std::string text, bool notify);
    bool Append(std::uint32_t c);
    void Backspace();
    void UpdateLabel();
    bool multiLine() const { return lineType_ != LineType::SingleLine; }

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    char asteriskChar_ = '*';
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace engine
