/*
 * Checks how InputField takes focus, filters and limits text, and reports changes. The fixture
 * puts the field on an image and gives it a label for the text and a hint as placeholder.
 * Callbacks collect each reported change in one list and each finished edit in another. Text
 * arrives either through PointerSource on the next frame or directly through OnTextInput, and in
 * both cases the field must be focused first, while SetText works without focus.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using uitest::At;
using uitest::RectOf;

class InputFieldTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system = &MakeEventSystem();
        canvas = &MakeCanvas("Canvas");
        Image& box = MakeImage("Field", canvas->transform(), 0, 0, 200, 40);
        field = &box.gameObject().AddComponent<InputField>();
        label = &GameObject::Create<RectTransform>("Label", &box.transform()).AddComponent<Text>();
        // The label and the hint are drawn over the box, so they are taken out of raycasts and the
        // pointer hits the field's own image.
        label->SetRaycastTarget(false);
        hint = &GameObject::Create<RectTransform>("Hint", &box.transform()).AddComponent<Text>();
        hint->SetText("Enter a name...");
        hint->SetRaycastTarget(false);
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
    }
    // Presses and releases at (50, 20), a point inside the 200x40 box, which selects the field and
    // starts an edit.
    void Focus() {
        system->ProcessPointer(At(50, 20, true));
        system->ProcessPointer(At(50, 20, false));
    }
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypedTextArrivesWhileFocused) {
    field->OnTextInput("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Focus();
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(system->currentSelectedGameObject(), &field->gameObject());
    PointerSource::manual().text = "Ann";
    Engine::StepFrames(1);
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(label->text(), "Ann");
    EXPECT_FALSE(hint->enabled()) << "placeholder hides once there is text";
    // "Ann" becomes "Anna", the two backspaces cut it to "An", and x makes it "Anx". The whole
    // string counts as one change, so the list gets a single entry for it.
    field->OnTextInput("a\b\bx");
    EXPECT_EQ(field->text(), "Anx");
    // A newline ends the edit and is not added to the text.
    field->OnTextInput("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anx"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Anx"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    field->SetCharacterLimit(4);
    Focus();
    field->OnTextInput("h\xC3\xA9llo");  // "héllo": five characters, six bytes
    // The accented letter takes two bytes, so four characters are five bytes here. Counting bytes
    // would have stopped one letter earlier.
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcd");
    // Lowering the limit cuts the text that is already there, with no new input needed.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFieldTest, ContentTypesFilterCharacters) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* expected;
    } cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a-3.5", "-1235"},
        {InputField::ContentType::DecimalNumber, "-1.2.5x", "-1.25"},
        {InputField::ContentType::Alphanumeric, "ab c_1!", "abc1"},
        {InputField::ContentType::EmailAddress, "me@@x..com", "me@x.com"},
        {InputField::ContentType::Name, "aNN  smith", "Ann Smith"},
        {InputField::ContentType::Standard, "Any thing!", "Any thing!"},
    };
    // Integers keep a minus only at the start, and decimals keep only the first point. The e-mail
    // type drops the second @ and a dot that follows another dot. Name fixes the case of each word
    // and reduces the double space to one.
    for (const Case& c : cases) {
        field->DeactivateInputField();
        field->SetContentType(c.type);
        // The text is cleared under the new content type before the edit starts, so what the
        // previous case left behind cannot affect which characters are accepted.
        field->SetText("");
        field->ActivateInputField();
        field->OnTextInput(c.typed);
        EXPECT_EQ(field->text(), c.expected) << "content type " << static_cast<int>(c.type);
    }
}

TEST_F(InputFieldTest, IntegerContentAppliesToAssignedText) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // The filter is not limited to typing: assigned text loses its letters too.
    field->SetText("12abc34");
    EXPECT_EQ(field->text(), "1234");
}

TEST_F(InputFieldTest, PasswordShowsAsterisks) {
    field->SetContentType(InputField::ContentType::Password);
    field->SetText("secret");
    EXPECT_EQ(label->text(), "******");
}

TEST_F(InputFieldTest, CancelRestoresAndLosingSelectionEndsTheEdit) {
    field->SetText("keep");
    changes.clear();
    Focus();
    // The last character is Escape. It throws away X and Y, puts back the text from the start of
    // the edit and ends the edit, which is reported with the restored text.
    field->OnTextInput("XY\x1b");
    EXPECT_EQ(field->text(), "keep");
    EXPECT_EQ(ends, (std::vector<std::string>{"keep"}));

    // The cancel ended the first edit, so the field has to be focused again before it accepts more
    // text.
    Focus();
    field->OnTextInput("!");
    system->ProcessPointer(At(500, 500, true));  // pressing elsewhere drops the selection
    system->ProcessPointer(At(500, 500, false));
    EXPECT_FALSE(field->isFocused());
    // Losing the selection keeps what was typed, unlike Escape. The list already holds "keep" from
    // the first edit, so only its last entry is compared.
    EXPECT_EQ(ends.back(), "keep!");
}

}  // namespace
