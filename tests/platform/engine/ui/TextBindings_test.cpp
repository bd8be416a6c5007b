// The text classes from the scripts: reading and writing a text's fields, an input field with
// script listeners, and scripts misusing both (bad values, errors in listeners, listeners
// that destroy the field, objects used after destruction).
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/ScriptErrors.h"
#include "platform/lua/ScriptFixture.h"

namespace vantrel::lua {
namespace {

using engine::Engine;
using engine::SceneObject;

// Each test drives text and input-field components from Lua and then checks the result in C++. The
// fixture builds a "Field" object whose InputField writes into the Text of its child "Label".
// Scripts look the objects up by name or path, change them through the bindings, and leave globals
// behind for later scripts on the same state. Injected characters reach a field only when a frame
// runs, so the tests inject, run the frame and then look at the values, the listeners' record or
// the log.
class TextScriptTest : public testing::EngineScriptFixture {
  protected:
    // The toolkit bindings go onto the fixture's Lua state before a script asks for "Text" or
    // "InputField". The object handles are local, yet scripts still find the objects by name after
    // this returns.
    void SetUp() override {
        EngineScriptFixture::SetUp();
        engine::ui::RegisterToolkitBindings(state);
        auto root = SceneObject::CreateUI("Field");
        root->rectTransform()->SetSizeDelta({300, 40});
        auto label = SceneObject::CreateUI("Label", root.get());
        label->rectTransform()->SetSizeDelta({300, 40});
        text = label->AddComponent<engine::ui::Text>("hello");
        field = root->AddComponent<engine::ui::InputField>();
        field->SetTextComponent(text);
    }
    // These handles stay usable after a script destroys the objects, which lets a test ask the
    // field itself whether it is destroyed.
    std::shared_ptr<engine::ui::Text> text;
    std::shared_ptr<engine::ui::InputField> field;
};

TEST_F(TextScriptTest, ScriptsReadAndWriteTextFields) {
    auto other = SceneObject::CreateUI("Other")->AddComponent<engine::ui::Text>("x");
    state.DoString(R"lua(
        local t = SceneObject.Find("Other"):GetComponent("Text")
        t.text = "<b>Title</b>"
        t.fontSize = 30
        t.fontStyle = FontStyle.Italic
        t.alignment = TextAnchor.MiddleCenter
        t.horizontalOverflow = HorizontalWrapMode.Overflow
        t.verticalOverflow = VerticalWrapMode.Overflow
        t.lineSpacing = 1.5
        t.resizeTextForBestFit = true
        t.resizeTextMinSize = 8
        t.resizeTextMaxSize = 60
        t.color = Color.new(1, 0, 0, 0.5)
        t.font = "WenQuanYi Micro Hei"
        assert(t.font == "WenQuanYi Micro Hei")
        assert(t.preferredWidth > 0)
    )lua");
    EXPECT_EQ(other->text(), "<b>Title</b>");
    EXPECT_EQ(other->fontSize(), 30);
    EXPECT_EQ(other->fontStyle(), engine::ui::FontStyle::Italic);
    EXPECT_EQ(other->alignment(), engine::ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(other->horizontalOverflow(), engine::ui::HorizontalWrapMode::Overflow);
    EXPECT_EQ(other->verticalOverflow(), engine::ui::VerticalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(other->lineSpacing(), 1.5f);
    EXPECT_TRUE(other->resizeTextForBestFit());
    EXPECT_EQ(other->resizeTextMaxSize(), 60);
    EXPECT_FLOAT_EQ(other->color().a, 0.5f);
    Engine::Instance().RunFrame();
    // Tag characters count too: 3 for the opening tag, 5 for "Title" and 4 for the closing tag
    // make 12. Best fit is on, so the size used has to lie between the 8 and 60 set above and need
    // not be the fontSize of 30.
    state.DoString(R"lua(
        local t = SceneObject.Find("Other"):GetComponent("Text")
        assert(t.characterCount == 12 and t.lineCount == 1, t.characterCount)
        assert(t.fontSizeUsed >= 8 and t.fontSizeUsed <= 60)
    )lua");
    // Absurd values from a script are drawn within bounds.
    state.DoString(R"lua(
        local t = SceneObject.Find("Other"):GetComponent("Text")
        t.fontSize = -5
        t.lineSpacing = 0 / 0
        t.resizeTextMinSize = 900
        t.resizeTextMaxSize = -900
        t.text = string.rep("<size=99999><color=#zz>\255\254", 20000)
    )lua");
    // 0 / 0 is NaN in Lua, and \255\254 are two bytes that cannot occur in UTF-8. One repeat is 12
    // + 11 + 2 = 25 bytes, so the text is 500,000 bytes long, and laying it out has to stop at the
    // generator's limit.
    Engine::Instance().RunFrame();
    EXPECT_LE(other->cachedTextGenerator().characterCount(),
              engine::ui::TextGenerator::kMaxCharacters);
    EXPECT_TRUE(other->cachedTextGenerator().cut());
    // An unknown font is refused in the log; the text keeps its font.
    state.DoString("SceneObject.Find('Other'):GetComponent('Text').font = 'Nope'");
    EXPECT_EQ(other->font()->name(), "WenQuanYi Micro Hei");
    // Looking at back() requires the refusal to be the newest log line, so nothing may log between
    // the script and this check.
    EXPECT_NE(log.lines().back().find("unknown font 'Nope'"), std::string::npos);
    // Unlike the unknown font, which is only logged, a value of the wrong type or a write to a
    // layout result such as lineCount raises a script error. Each pair holds a script and a
    // fragment its error must contain.
    testing::ExpectErrors(
        state, {
                   {"SceneObject.Find('Other'):GetComponent('Text').fontSize = 'big'", "fontSize"},
                   {"SceneObject.Find('Other'):GetComponent('Text').lineCount = 3", "lineCount"},
               });
}

TEST_F(TextScriptTest, InputFieldListenersHearTypingAndErrorsStayInTheScript) {
    // heard and field are globals because the later script reads them again. The failing listener
    // shares the value-changed event with the first recording one, so its error must not cost the
    // other its call.
    state.DoString(R"lua(
        heard = {}
        field = SceneObject.Find("Field"):GetComponent("InputField")
        field.contentType = ContentType.IntegerNumber
        field.characterLimit = 4
        field:AddValueChangedListener(function(s) heard[#heard + 1] = "v:" .. s end)
        field:AddEndEditListener(function(s) heard[#heard + 1] = "e:" .. s end)
        field:AddValueChangedListener(function() error("listener fails") end)
        field.selectAllOnFocus = false
        field:ActivateInputField()
        assert(field.isFocused)
    )lua");
    // IntegerNumber drops the "a", leaving 12345, and the limit of 4 cuts that to 1234. The whole
    // injected string gives one value-changed call, not one per character.
    engine::Input::InjectText("12a345");
    Engine::Instance().RunFrame();
    // With the line type left at its default, a newline ends the edit instead of entering the
    // text, hence "e:1234" and the lost focus.
    engine::Input::InjectText("\n");
    Engine::Instance().RunFrame();
    // SetText calls the failing listener again, and the script still carries on to the next line.
    // The caret is clamped at 0, and SelectAll works without focus.
    state.DoString(R"lua(
        assert(field.text == "1234", field.text)
        assert(#heard == 2 and heard[1] == "v:1234" and heard[2] == "e:1234",
               table.concat(heard, ","))
        assert(not field.isFocused and field.caretPosition == 4)
        field:SetText("77")
        field.text = "88"  -- a property write tells nobody
        assert(heard[3] == "v:77" and heard[4] == nil)
        field.caretPosition = -3
        assert(field.caretPosition == 0)
        field:SelectAll()
        assert(field.selectedText == "88")
    )lua");
    // No frame has run since the property write, so the field passes its text to the label at
    // once.
    EXPECT_EQ(text->text(), "88");
    bool logged = false;
    for (const std::string& line : log.lines()) {
        logged = logged || line.find("listener fails") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(TextScriptTest, ScriptsMisusingTheFieldCannotBreakTheHost) {
    // id is declared before the assignment so that the closure captures the local; in a single
    // statement it would read a global id, which is nil.
    state.DoString(R"lua(
        field = SceneObject.Find("Field"):GetComponent("InputField")
        label = SceneObject.Find("Field/Label"):GetComponent("Text")
        -- A listener destroying the field's object, and one removing itself while it runs.
        local id
        id = field:AddValueChangedListener(function() field:RemoveValueChangedListener(id) end)
        field:AddValueChangedListener(function() SceneObject.Find("Field"):Destroy() end)
        field:ActivateInputField()
        field:ActivateInputField()
        field:RemoveValueChangedListener(12345)
    )lua");
    // One keystroke sets off both listeners, so the list shrinks and the field's object is
    // destroyed while the field is still notifying.
    engine::Input::InjectText("x");
    Engine::Instance().RunFrame();
    EXPECT_TRUE(field->destroyed());
    // The globals still refer to the destroyed components, and using them must raise an error. The
    // label is included because it goes with its parent.
    testing::ExpectErrors(state, {
                                     {"field.text = 'y'", "destroyed"},
                                     {"field:ActivateInputField()", "destroyed"},
                                     {"label.text = 'z'", "destroyed"},
                                 });
    auto lone = SceneObject::CreateUI("Lone")->AddComponent<engine::ui::InputField>();
    // This field never had a text component, so focus, repeated deactivation and text writes must
    // all cope without one. The caret width of 99 is clamped to 5 and the blink rate of -1 to 0.
    state.DoString(R"lua(
        local f = SceneObject.Find("Lone"):GetComponent("InputField")
        f.placeholder = nil
        f.textComponent = nil
        f.caretWidth = 99
        f.caretBlinkRate = -1
        f:ActivateInputField()
        f:DeactivateInputField()
        f:DeactivateInputField()
        f.text = "no text component"
        assert(f.caretWidth == 5 and f.caretBlinkRate == 0)
    )lua");
    EXPECT_EQ(lone->text(), "no text component");
    // nil was accepted as a placeholder above, but a transform is not a Graphic and 3 is not a
    // function, so both raise errors.
    testing::ExpectErrors(state,
                          {
                              {"SceneObject.Find('Lone'):GetComponent('InputField').placeholder = "
                               "SceneObject.Find('Lone').transform",
                               "placeholder: expected a Graphic"},
                              {"SceneObject.Find('Lone'):GetComponent('InputField')"
                               ":AddValueChangedListener(3)",
                               "AddValueChangedListener"},
                          });
}

}  // namespace
}  // namespace vantrel::lua
