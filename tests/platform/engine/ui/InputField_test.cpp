// The input field: typing through the engine's input, editing keys, content types, limits,
// selection, the caret graphic, focus, cloning, and scripts misusing it from its listeners.
#include "platform/engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/InputCaret.h"
#include "support/TestEngine.h"

namespace vantrel::engine::ui {
namespace {

using engine::Engine;
using engine::Input;
using engine::KeyCode;
using engine::SceneObject;

// Builds a field on a root object with a text and a placeholder as children, and records what its
// two events report. Input goes in through the engine's injection calls and takes effect when a
// frame runs, so the helpers below each pair an injection with frames.
class InputFieldTest : public test::TestEngine {
  protected:
    void SetUp() override {
        root = SceneObject::CreateUI("field");
        root->rectTransform()->SetSizeDelta({300, 40});
        auto textObject = SceneObject::CreateUI("Text", root.get());
        textObject->rectTransform()->SetSizeDelta({300, 40});
        text = textObject->AddComponent<Text>();
        auto placeholderObject = SceneObject::CreateUI("Placeholder", root.get());
        placeholder = placeholderObject->AddComponent<Text>("Enter name...");
        field = root->AddComponent<InputField>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        // These recorders are added before any test's own listeners. RemoveAllListeners() in a
        // test takes them away too, after which changes or ends stays as it was.
        field->onValueChanged().AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit().AddListener([this](const std::string& s) { ends.push_back(s); });
        Engine::Instance().RunFrame();
    }

    // The whole string arrives within one frame, so it causes at most one change event however
    // long it is.
    void Type(const std::string& s) {
        Input::InjectText(s);
        Engine::Instance().RunFrame();
    }
    // Runs two frames, yet the key acts once: a single Backspace removes one character.
    void Press(KeyCode key) {
        Input::InjectKeyPress(key);
        Engine::Instance().RunFrames(2);
    }
    // Clicks the root rather than calling ActivateInputField(), so focus is gained the way a
    // player gains it. By default this also selects all the text, so the next typed character
    // would replace it.
    void Focus() {
        Input::InjectClick(root);
        Engine::Instance().RunFrame();
    }

    std::shared_ptr<SceneObject> root;
    std::shared_ptr<Text> text;
    std::shared_ptr<Text> placeholder;
    std::shared_ptr<InputField> field;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

// Covers the path from injected text to the field, its Text component, the placeholder and the
// events. Text typed before the focus or after the edit has ended is dropped, not kept for later.
TEST_F(InputFieldTest, TypingEditsTheFocusedFieldOnly) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Focus();
    ASSERT_TRUE(field->isFocused());
    // The two bytes C3 A9 are one character: the string has 6 bytes, and the caret below stands at
    // 5.
    Type("h\xC3\xA9llo");
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    EXPECT_EQ(text->text(), "h\xC3\xA9llo");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(field->caretPosition(), 5);
    // Backspaces inside typed text delete as the key does. Both fall into one frame, so they are
    // reported as one change, from five characters straight to three.
    Type("\b\b");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "h\xC3\xA9");
    // Moves the caret from the end to between the two characters left, where the X goes in.
    Press(KeyCode::LeftArrow);
    Type("X");
    EXPECT_EQ(field->text(), "hX\xC3\xA9");
    Press(KeyCode::Home);
    Type("<b>");  // shown as typed, never as a tag
    EXPECT_EQ(field->text(), "<b>hX\xC3\xA9");
    EXPECT_FALSE(text->supportRichText());
    // One change per frame of typing, each with the text of that frame.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9llo", "h\xC3\xA9l", "h\xC3\xA9",
                                                 "hX\xC3\xA9", "<b>hX\xC3\xA9"}));
    Type("\n");  // return ends a single-line edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"<b>hX\xC3\xA9"}));
    Type("more");
    EXPECT_EQ(field->text(), "<b>hX\xC3\xA9");
}

// The line type decides what return does and also which line breaks the text may hold.
TEST_F(InputFieldTest, ReturnInsertsALineOnlyInMultiLineNewlineFields) {
    field->SetLineType(LineType::MultiLineNewline);
    Focus();
    Type("a\nb");
    Press(KeyCode::Return);
    EXPECT_EQ(field->text(), "a\nb\n");
    EXPECT_TRUE(field->isFocused());
    // Changing to a type that still allows several lines leaves the text alone; only the meaning
    // of return changes, from inserting a line to ending the edit.
    field->SetLineType(LineType::MultiLineSubmit);
    EXPECT_EQ(field->text(), "a\nb\n");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    // A single line cannot hold breaks, so both are removed from the existing text at once.
    field->SetLineType(LineType::SingleLine);
    EXPECT_EQ(field->text(), "ab");
}

// Each case is typed and then set from a script, and both ways must give the same text. What is
// shown may differ from what is stored: the masked types show one star per character, so the
// two-byte character in the password counts once and six stars appear.
TEST_F(InputFieldTest, ContentTypesKeepOnlyWhatTheyAllow) {
    struct Case {
        ContentType type;
        std::string typed;
        std::string expected;
        std::string shown;
    };
    // The number types keep a minus only at the front, and the decimal one only its first point.
    // Name raises the first letter of each word, lowers the others and drops the second of two
    // spaces. The password literal is split because the c after \xA9 would otherwise be read as
    // another hex digit.
    const std::vector<Case> cases = {
        {ContentType::Standard, "a1-\xE4\xB8\xAD\x01", "a1-\xE4\xB8\xAD", "a1-\xE4\xB8\xAD"},
        {ContentType::IntegerNumber, "-12-3.4a", "-1234", "-1234"},
        {ContentType::DecimalNumber, "-1.2.3", "-1.23", "-1.23"},
        {ContentType::Alphanumeric, "ab_C 9!", "abC9", "abC9"},
        {ContentType::Name, "jOHN  o'neil", "John O'neil", "John O'neil"},
        {ContentType::EmailAddress, "a b@c@d.e", "ab@cd.e", "ab@cd.e"},
        {ContentType::Password,
         "s\xC3\xA9"
         "cret",
         "s\xC3\xA9"
         "cret",
         "******"},
        {ContentType::Pin, "12ab34", "1234", "****"},
    };
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        // Clears what the previous case left behind, so that only this case's typing is in the
        // field.
        field->SetText("");
        Focus();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(text->text(), c.shown) << static_cast<int>(c.type);
        // Set from a script, the same rules apply.
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expected) << static_cast<int>(c.type);
    }
    // Changing the type filters the text already there.
    field->SetContentType(ContentType::Standard);
    field->SetText("ab12");
    field->SetContentType(ContentType::Pin);
    EXPECT_EQ(field->text(), "12");
}

// Limits count characters, not bytes: the two Chinese characters take six bytes but use up only
// two of the three places, which leaves room for the a.
TEST_F(InputFieldTest, CharacterLimitCountsCharactersAndCutsExistingText) {
    field->SetCharacterLimit(3);
    Focus();
    Type(
        "\xE4\xB8\xAD\xE6\x96\x87"
        "ab");
    EXPECT_EQ(field->text(),
              "\xE4\xB8\xAD\xE6\x96\x87"
              "a");
    // A limit of 0 means none, so all six letters fit until the next limit cuts them to two.
    field->SetCharacterLimit(0);
    field->SetText("abcdef");
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "ab");
    // Negative limits become 0, that is no limit, so the longer text below is not cut.
    field->SetCharacterLimit(-5);
    EXPECT_EQ(field->characterLimit(), 0);
    field->SetText("bad \xFF utf8");  // a malformed byte becomes U+FFFD
    EXPECT_EQ(field->text(), "bad \xEF\xBF\xBD utf8");
}

// The selection runs between an anchor and a focus position, both counted in characters. Typing
// and deleting act on the selected range when there is one, otherwise at the caret.
TEST_F(InputFieldTest, FocusSelectsAllAndTypingReplacesTheSelection) {
    field->SetText("hello world");
    Focus();
    EXPECT_EQ(field->selectedText(), "hello world");
    Press(KeyCode::RightArrow);  // collapses the selection at its end
    EXPECT_EQ(field->selectedText(), "");
    EXPECT_EQ(field->caretPosition(), 11);
    // Positions 0 and 5 enclose "hello", so the typed word replaces just that.
    field->SetSelectionAnchorPosition(0);
    field->SetSelectionFocusPosition(5);
    Type("bye");
    EXPECT_EQ(field->text(), "bye world");
    // Positions outside the text are clamped, here to 0 and 9, which selects everything.
    field->SetSelectionAnchorPosition(-7);
    field->SetSelectionFocusPosition(99);
    EXPECT_EQ(field->selectedText(), "bye world");
    // One backspace removes the whole selection, not one character. The text is then empty, which
    // brings the placeholder back.
    Type("\b");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());
}

// Compares the caret's rectangles with the text generator's layout instead of fixed pixels, so the
// test does not depend on the font's measures.
TEST_F(InputFieldTest, CaretSitsAfterTheTextAndSelectionCoversIt) {
    field->SetText("abc");
    // Otherwise the click would select everything, and CaretRects() would return the selection
    // rather than a thin caret.
    field->SetSelectAllOnFocus(false);
    Focus();
    field->SetCaretPosition(3);
    // Lays out the text; the character positions read next come from this frame.
    Engine::Instance().RunFrame();
    const auto& chars = text->cachedTextGenerator().characters();
    ASSERT_EQ(chars.size(), 3U);
    auto rects = field->CaretRects();
    ASSERT_EQ(rects.size(), 1U);
    // There is no fourth character to stand before, so the caret at position 3 takes the right
    // edge of the third.
    EXPECT_NEAR(rects[0].x, chars[2].cursor.x + chars[2].width, 0.01f);
    EXPECT_FLOAT_EQ(rects[0].width, 1.0f);
    EXPECT_GT(rects[0].height, 10.0f);

    field->SelectAll();
    rects = field->CaretRects();
    // One rectangle, because the selected text lies on one line.
    ASSERT_EQ(rects.size(), 1U);
    EXPECT_NEAR(rects[0].x, chars[0].cursor.x, 0.01f);
    EXPECT_NEAR(rects[0].xMax(), chars[2].cursor.x + chars[2].width, 0.01f);

    // The caret graphic lies just under the text and draws the selection.
    Engine::Instance().RunFrame();
    std::shared_ptr<InputCaret> caret;
    for (const auto& child : root->children()) {
        if (auto c = child->GetComponent<InputCaret>()) {
            caret = c;
            // Siblings are drawn in order, so an index one below the text's puts the selection
            // behind the letters.
            EXPECT_EQ(child->GetSiblingIndex() + 1, text->sceneObject().GetSiblingIndex());
        }
    }
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->mesh().vertices.size(), 4U);
    // The caret must not take pointer hits, or it would get in the way of presses meant for the
    // field.
    EXPECT_FALSE(caret->raycastTarget());

    // A press places the caret at the nearest character boundary.
    const engine::Vector2 between =
        text->transform()
            .TransformPoint(engine::Vector3(chars[1].cursor.x + chars[1].width * 0.9f, 0.0f))
            .xy();
    Input::InjectClick(root, between);
    Engine::Instance().RunFrame();
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_TRUE(field->isFocused());

    // The caret blinks: hidden for half of each period.
    field->SetCaretBlinkRate(1.0f);
    field->SetCaretPosition(0);
    bool hidden = false;
    // Stops at the first hidden frame; the bound of 12 keeps a caret that never blinks from
    // looping forever.
    for (int i = 0; i < 12 && !hidden; ++i) {
        Engine::Instance().RunFrame();
        hidden = !field->caretVisible();
    }
    EXPECT_TRUE(hidden);
    Engine::Instance().RunFrame();
    // The mesh has had one more frame to follow the hidden state. The caret may have come back in
    // that very frame, so either outcome is accepted.
    EXPECT_TRUE(caret->mesh().vertices.empty() || field->caretVisible());
}

// The caret's place depends on the text's layout, so the text has to be laid out first even when
// the caret was marked for rebuilding before it.
TEST_F(InputFieldTest, CaretFollowsATextChangedLaterInTheSameFrame) {
    field->SetSelectAllOnFocus(false);
    // No blinking, so that the check for four vertices does not depend on the phase.
    field->SetCaretBlinkRate(0.0f);
    field->SetText("abc");
    Focus();
    field->SetCaretPosition(0);  // the caret is marked first, the text after it
    field->SetText("abcdef");
    // Position 6 exists only in the new text. A caret built from the old layout of three
    // characters could not land at the right edge of the sixth.
    field->SetCaretPosition(6);
    Engine::Instance().RunFrame();
    const auto& chars = text->cachedTextGenerator().characters();
    ASSERT_EQ(chars.size(), 6U);
    std::shared_ptr<InputCaret> caret;
    for (const auto& child : root->children()) {
        caret = caret != nullptr ? caret : child->GetComponent<InputCaret>();
    }
    ASSERT_NE(caret, nullptr);
    ASSERT_EQ(caret->mesh().vertices.size(), 4U);
    EXPECT_NEAR(caret->mesh().vertices[0].position.x, chars[5].cursor.x + chars[5].width, 0.01f);
}

// An edit can end by a press outside or by a direct call, and onEndEdit fires once per edit
// whichever comes first.
TEST_F(InputFieldTest, PressingElsewhereEndsTheEditOnce) {
    auto other = SceneObject::CreateUI("other");
    Focus();
    Type("x");
    Input::InjectClick(other);
    Engine::Instance().RunFrames(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"x"}));
    field->DeactivateInputField();  // twice: nothing more
    EXPECT_EQ(ends.size(), 1U);

    // A field that is not interactable refuses the focus, even when asked from a script.
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    // Read-only blocks the typing: the text stays as the first edit left it.
    field->SetReadOnly(true);
    field->ActivateInputField();
    Type("y");
    EXPECT_EQ(field->text(), "x");
}

// Listeners run in the middle of the field's own update, so after each call the field has to cope
// with changed text, changed focus or its own destruction.
TEST_F(InputFieldTest, ListenersMayChangeDestroyOrRefocusTheField) {
    // A listener that rewrites the text is not told of its own change.
    field->onValueChanged().AddListener([this](const std::string& s) { field->SetText(s + "!"); });
    Focus();
    Type("a");
    EXPECT_EQ(field->text(), "a!");
    EXPECT_EQ(changes, (std::vector<std::string>{"a"}));
    field->onValueChanged().RemoveAllListeners();

    // End edit refocusing the field, then the field destroyed by its own listener.
    field->onEndEdit().AddListener([this](const std::string&) { field->ActivateInputField(); });
    // The listener takes the focus back during this call, so the field is focused again by the
    // time it returns.
    field->DeactivateInputField();
    EXPECT_TRUE(field->isFocused());
    field->onEndEdit().RemoveAllListeners();
    // The fixture's pointers keep the objects in memory after the destruction, so destroyed() can
    // still be asked. The typing afterwards must find no field to act on.
    field->onValueChanged().AddListener([this](const std::string&) { root->Destroy(); });
    Type("b");
    EXPECT_TRUE(field->destroyed());
    Type("c");
    Engine::Instance().RunFrame();
}

TEST_F(InputFieldTest, MissingPartsAndClonesAreHandled) {
    // The text component destroyed under a focused field.
    Focus();
    // The field keeps its own copy of the text and goes on editing it without a component to show
    // it; with no layout there are no caret rectangles.
    text->sceneObject().Destroy();
    Type("abc");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_TRUE(field->CaretRects().empty());

    // A clone points at its own text, not the original's.
    auto other = SceneObject::CreateUI("f2");
    auto otherText = SceneObject::CreateUI("Text", other.get())->AddComponent<Text>();
    auto otherField = other->AddComponent<InputField>();
    otherField->SetTextComponent(otherText);
    otherField->SetText("copy me");
    // Focused on purpose before cloning: the copy takes over the text but not the focus.
    otherField->ActivateInputField();
    auto copy = other->Clone()->GetComponent<InputField>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "copy me");
    EXPECT_FALSE(copy->isFocused());
    ASSERT_NE(copy->textComponent(), nullptr);
    EXPECT_NE(copy->textComponent(), otherText);
    // The reference is moved to the matching object inside the copy; a plain copy of the pointer
    // would let both fields write to one Text.
    EXPECT_EQ(copy->textComponent()->sceneObject().parent(), &copy->sceneObject());

    // Destroying a focused field takes its caret along; a detached field is inert.
    const std::size_t children = other->childCount();
    otherField->Destroy();
    Engine::Instance().RunFrame();
    EXPECT_LT(other->childCount(), children);
    // This field belongs to no scene object: it still stores text, but asking for the focus does
    // nothing.
    InputField detached;
    detached.SetText("x");
    detached.ActivateInputField();
    EXPECT_FALSE(detached.isFocused());
    EXPECT_EQ(detached.text(), "x");
}

}  // namespace
}  // namespace vantrel::engine::ui
