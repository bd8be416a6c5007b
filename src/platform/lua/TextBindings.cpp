// Script classes of the UI's text (registered by the Lua manager at start-up): the text
// component and the input field.
#include "platform/lua/TextBindings.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/ui/FontLibrary.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::lua {

namespace {

using ui::InputField;
using ui::Text;

// Registers the C++ enumeration E under `name`, giving each listed name its position in the list
// as the value. The lists must therefore follow the declaration order of E, and E must count up
// from 0 without gaps. A name inserted, dropped or moved here shifts the value of those after it,
// and the compiler reports nothing.
template <class E>
void Names(LuaState& state, const char* name, std::initializer_list<const char*> names) {
    Enum<E> e(state, name);
    // Counts from 0: in the TextAnchor list "UpperLeft" becomes 0, "MiddleCenter" 4 and
    // "LowerRight" 8.
    int i = 0;
    for (const char* n : names) {
        e.Value(n, static_cast<E>(i++));
    }
}

// Gives scripts the named values that the enum properties of Text and InputField take, such as
// `alignment` or `contentType`. Each call names the C++ type explicitly, because E appears in no
// parameter of Names and cannot be deduced.
void RegisterEnums(LuaState& state) {
    Names<ui::TextAnchor>(state, "TextAnchor",
                          {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    Names<ui::FontStyle>(state, "FontStyle", {"Normal", "Bold", "Italic", "BoldAndItalic"});
    // "Overflow" is listed for both wrap modes and is 1 in each, but the two stay separate C++
    // types.
    Names<ui::HorizontalWrapMode>(state, "HorizontalWrapMode", {"Wrap", "Overflow"});
    Names<ui::VerticalWrapMode>(state, "VerticalWrapMode", {"Truncate", "Overflow"});
    // Nine names, so the values run from 0 for "Standard" to 8 for "Pin". A new content type
    // belongs at the place it has in ui::ContentType, not simply at the end.
    Names<ui::ContentType>(state, "ContentType",
                           {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
                            "Alphanumeric", "Name", "EmailAddress", "Password", "Pin"});
    Names<ui::LineType>(state, "LineType", {"SingleLine", "MultiLineSubmit", "MultiLineNewline"});
}

// Setter behind the `font` property: scripts deal in family names, while the component holds the
// font object, so the name is looked up in the font library here. The getter goes the other way
// and reads the name off the current font.
void SetFontByName(Text& t, const std::string& name) {
    auto font = ui::FontLibrary::Get(name);
    // Checked before the component is touched, so an unknown name leaves the text with the font it
    // had.
    if (font == nullptr) {
        throw std::invalid_argument("unknown font '" + name + "'");
    }
    t.SetFont(std::move(font));
}

// Builds the script class Text in one chain. Each Doc describes the entry just before it, and the
// first one the class itself, so a new property must not be put between an entry and its Doc.
// Layout results such as `preferredWidth` and `lineCount` are given a getter only. The counts and
// `fontSizeUsed` come from the cached text generator, so after a change of text they keep the old
// figures until the next rebuild.
void RegisterText(LuaState& state) {
    Class<Text>(state, "Text")
        .Doc(
            "A UI graphic showing a string, laid out in its rectangle.\nWith rich text on, "
            "<b>, <i>, <size=N> and <color=#RRGGBB[AA] or name> style parts of it.")
        .Base<engine::Component>()
        .Property("text", &Text::text, [](Text& t, std::string s) { t.SetText(std::move(s)); })
        .Property(
            "font", [](const Text& t) { return t.font()->name(); }, &SetFontByName)
        .Doc("The font's family name (\"DejaVu Sans\", \"WenQuanYi Micro Hei\").")
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Doc("Size in pixels (drawn within 1..512).")
        .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Doc("Distance between lines as a multiple of the line height.")
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit,
                  &Text::SetResizeTextForBestFit)
        .Doc("Picks the largest size from min to max at which the text fits.")
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Property(
            "color", [](const Text& t) { return t.color(); },
            [](Text& t, engine::Color c) { t.SetColor(c); })
        .Property(
            "raycastTarget", [](const Text& t) { return t.raycastTarget(); },
            [](Text& t, bool on) { t.SetRaycastTarget(on); })
        .Property("preferredWidth", [](Text& t) { return t.preferredWidth(); })
        .Doc("Width in pixels the text needs without wrapping.")
        .Property("preferredHeight", [](Text& t) { return t.preferredHeight(); })
        .Doc("Height in pixels the text needs at its rectangle's width.")
        .Property("characterCount",
                  [](const Text& t) { return t.cachedTextGenerator().characterCount(); })
        .Doc("UTF-16 units of the text at its last rebuild (tags included).")
        .Property("visibleCharacterCount",
                  [](const Text& t) { return t.cachedTextGenerator().visibleCharacterCount(); })
        .Doc("Units shown at the last rebuild (the rest did not fit).")
        .Property("lineCount", [](const Text& t) { return t.cachedTextGenerator().lineCount(); })
        .Property("fontSizeUsed",
                  [](const Text& t) { return t.cachedTextGenerator().fontSizeUsed(); })
        .Doc("The size of the last rebuild: fontSize, or the one best fit chose.");
}

// A script listener: errors in it are logged, and the other listeners still run.
std::function<void(const std::string&)> Listener(LuaFunction fn) {
    // The closure takes over `fn`, so the script function stays referenced for as long as the
    // listener is stored. std::function demands a copyable target, so LuaFunction has to stay
    // copyable.
    return [fn = std::move(fn)](const std::string& text) {
        try {
            fn.Call(text);
        } catch (const ScriptError& e) {
            engine::Log::Error(e.what());
        }
    };
}

// Builds the script class InputField in the same chained way, with Doc following what it
// describes. A value-changed listener that rewrites the text should call SetTextWithoutNotify,
// since assigning `text` tells the listeners again.
void RegisterInputField(LuaState& state) {
    Class<InputField>(state, "InputField")
        .Doc(
            "An editable text shown through a Text. Pressing it focuses it; typed text and the "
            "editing keys change it.\nPositions count characters of the text.")
        .Base<engine::Component>()
        .Property("text", &InputField::text,
                  [](InputField& f, std::string_view s) { f.SetText(s); })
        .Doc(
            "The text; setting it keeps what the content type and limit allow and tells the "
            "value-changed listeners.")
        .Method("SetTextWithoutNotify",
                [](InputField& f, std::string_view s) { f.SetTextWithoutNotify(s); })
        .Doc("Sets the text without telling the listeners.", "text")
        .Property("textComponent", &InputField::textComponent,
                  [](InputField& f, std::shared_ptr<Text> t) { f.SetTextComponent(std::move(t)); })
        .Doc("The Text that shows the text (its rich text is turned off).")
        .Property(
            "placeholder", [](const InputField& f) { return f.placeholder(); },
            [](InputField& f, const std::shared_ptr<engine::Component>& c) {
                // The cast yields null both for a null component and for one that is not a
                // graphic, so the test below looks at `c` as well to tell the two apart.
                auto g = std::dynamic_pointer_cast<ui::Graphic>(c);
                if (c != nullptr && g == nullptr) {
                    throw std::invalid_argument("placeholder must be a graphic");
                }
                // A null `c` gets this far and is handed on as a null graphic; only a component of
                // the wrong kind is refused.
                f.SetPlaceholder(std::move(g));
            })
        .Doc("A graphic shown only while the text is empty.")
        .Property(
            "interactable", [](const InputField& f) { return f.interactable(); },
            [](InputField& f, bool on) { f.SetInteractable(on); })
        .Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
        .Doc("Most characters; 0 for no limit.")
        .Property("contentType", &InputField::contentType, &InputField::SetContentType)
        .Property("lineType", &InputField::lineType, &InputField::SetLineType)
        .Property("readOnly", &InputField::readOnly, &InputField::SetReadOnly)
        .Property("selectAllOnFocus", &InputField::selectAllOnFocus,
                  &InputField::SetSelectAllOnFocus)
        .Property("caretBlinkRate", &InputField::caretBlinkRate, &InputField::SetCaretBlinkRate)
        .Doc("Blinks per second; 0 keeps the caret shown.")
        .Property("caretWidth", &InputField::caretWidth, &InputField::SetCaretWidth)
        .Property("caretColor", &InputField::caretColor, &InputField::SetCaretColor)
        .Property("selectionColor", &InputField::selectionColor, &InputField::SetSelectionColor)
        .Property("isFocused", &InputField::isFocused)
        .Property("caretPosition", &InputField::caretPosition, &InputField::SetCaretPosition)
        .Doc("0..length; setting it empties the selection.")
        .Property("selectionAnchorPosition", &InputField::selectionAnchorPosition,
                  &InputField::SetSelectionAnchorPosition)
        .Property("selectionFocusPosition", &InputField::selectionFocusPosition,
                  &InputField::SetSelectionFocusPosition)
        .Property("selectedText", &InputField::selectedText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Doc("Focuses the field (when interactable).")
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Doc("Ends the edit; the end-edit listeners are told.")
        .Method("SelectAll", &InputField::SelectAll)
        .Method("AddValueChangedListener",
                [](InputField& f, LuaFunction fn) {
                    // The id is what identifies the listener later: the script function is wrapped
                    // in a new closure, and std::function objects cannot be compared with each
                    // other.
                    return f.onValueChanged().AddListener(Listener(std::move(fn)));
                })
        .Doc("Calls `fn(text)` after each change of the text; returns an id for removal.", "fn")
        .Method("RemoveValueChangedListener",
                [](InputField& f, int id) { f.onValueChanged().RemoveListener(id); })
        .Doc("Removes a listener by the id AddValueChangedListener gave.", "id")
        .Method("AddEndEditListener",
                [](InputField& f, LuaFunction fn) {
                    // End-edit listeners sit in an event of their own, so this id goes to
                    // RemoveEndEditListener and not to RemoveValueChangedListener.
                    return f.onEndEdit().AddListener(Listener(std::move(fn)));
                })
        .Doc("Calls `fn(text)` when an edit ends; returns an id for removal.", "fn")
        .Method("RemoveEndEditListener",
                [](InputField& f, int id) { f.onEndEdit().RemoveListener(id); })
        .Doc("Removes a listener by the id AddEndEditListener gave.", "id")
        .Method("RemoveAllListeners",
                [](InputField& f) {
                    // Clears both events, so ids handed out earlier by either Add method no longer
                    // stand for a listener.
                    f.onValueChanged().RemoveAllListeners();
                    f.onEndEdit().RemoveAllListeners();
                })
        .Doc("Removes every listener added at run time.");
}

}  // namespace

void RegisterTextBindings(LuaState& state) {
    // Named so that it lives until the function returns and spans the three calls below; an
    // unnamed temporary would be destroyed before the first of them.
    const DocGroup group(state, "text");
    // The enumerations go first, ahead of the classes whose properties carry their values.
    RegisterEnums(state);
    RegisterText(state);
    RegisterInputField(state);
}

}  // namespace vantrel::lua
