// Script members of the UI's text beyond its registered fields: layout results of texts, the
// enumerations of the text fields, and the input field's editing state and listeners.
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::ui::detail {

namespace {

using lua::Class;
using lua::Enum;
using lua::LuaFunction;
using lua::LuaState;

// Adds to the script state what the text widgets offer beyond their fields. RegisterTextBindings
// runs three steps on one state: the enumerations, the members of Text and those of InputField.
// Names gives each enumeration name its position in the list as its value, so a list must follow
// the order of the C++ enumerators, starting at 0 and without gaps. Script functions passed as
// listeners are wrapped by Listener before they reach the input field's events, so a script error
// stays within the call that raised it.
template <class E>
void Names(LuaState& state, const char* name, const char* doc,
           std::initializer_list<const char*> names) {
    Enum<E> e(state, name);
    e.Doc(doc);
    int i = 0;
    for (const char* n : names) {
        // The position becomes the enumerator: in the FontStyle list, Normal is 0, Bold 1, Italic
        // 2 and BoldAndItalic 3. Inserting a name in the middle shifts the values of those after
        // it.
        e.Value(n, static_cast<E>(i++));
    }
}

// The lists repeat the names that the field registry gives for the same enumerations, in the same
// order, so a new enumerator has to be added in both places. TextAnchor runs row by row, three
// names to a row, and the generator divides the value by 3 to find row and column.
void RegisterEnums(LuaState& state) {
    Names<TextAnchor>(state, "TextAnchor", "Where a text sits in its rectangle.",
                      {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    Names<FontStyle>(state, "FontStyle", "The style of a text's font.",
                     {"Normal", "Bold", "Italic", "BoldAndItalic"});
    Names<HorizontalWrapMode>(state, "HorizontalWrapMode",
                              "What a text does with lines wider than its rectangle.",
                              {"Wrap", "Overflow"});
    Names<VerticalWrapMode>(
        state, "VerticalWrapMode",
        "What a text does with lines below its rectangle: cuts them or lets them overflow.",
        {"Truncate", "Overflow"});
    Names<ContentType>(state, "ContentType", "What an input field accepts and how it shows it.",
                       {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
                        "Alphanumeric", "Name", "EmailAddress", "Password", "Pin"});
    Names<LineType>(state, "LineType",
                    "One line or several in an input field, and what Return does.",
                    {"SingleLine", "MultiLineSubmit", "MultiLineNewline"});
}

// The two preferred sizes are worked out anew on each read from the current fields. The other
// properties read the cached generator, so after a script sets the text they keep their old values
// until the text is laid out again. Their lambdas take a const Text, which selects the const
// overload of cachedTextGenerator.
void RegisterText(LuaState& state) {
    Class<Text>(state, "Text")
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
        .Doc("Lines of the text at its last rebuild.")
        .Property("fontSizeUsed",
                  [](const Text& t) { return t.cachedTextGenerator().fontSizeUsed(); })
        .Doc("The size of the last rebuild: fontSize, or the one best fit chose.");
}

// A script listener: errors in it are logged, and the other listeners still run.
std::function<void(const std::string&)> Listener(LuaFunction fn) {
    // The script function is moved into the closure, so it stays held for as long as the event
    // keeps the listener.
    return [fn = std::move(fn)](const std::string& text) {
        try {
            fn.Call(text);
        } catch (const lua::ScriptError& e) {
            // Only script errors are caught; another kind of exception passes on to the code that
            // raised the event.
            engine::Log::Error(e.what());
        }
    };
}

// Text can be changed in two ways: this SetText method tells the value-changed listeners, while
// the registered field named text writes through SetTextWithoutNotify. The lambda takes a string
// view and hands it straight to the field.
void RegisterInputField(LuaState& state) {
    Class<InputField>(state, "InputField")
        .Method("SetText", [](InputField& f, std::string_view s) { f.SetText(s); })
        .Doc(
            "Sets the text (what the content type and limit allow); the value-changed "
            "listeners hear of a change. Writing `text` tells nobody.",
            "text")
        .Property("isFocused", &InputField::isFocused)
        .Doc("The field is being edited.")
        .Property("caretPosition", &InputField::caretPosition, &InputField::SetCaretPosition)
        .Doc("0..length; setting it empties the selection.")
        .Property("selectionAnchorPosition", &InputField::selectionAnchorPosition,
                  &InputField::SetSelectionAnchorPosition)
        .Doc("Where the selection starts; it runs from the anchor to the focus (the caret).")
        .Property("selectionFocusPosition", &InputField::selectionFocusPosition,
                  &InputField::SetSelectionFocusPosition)
        .Doc("Where the selection ends: the caret.")
        .Property("selectedText", &InputField::selectedText)
        .Doc("The selected text (\"\" without selection).")
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Doc("Focuses the field (when interactable).")
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Doc("Ends the edit; the end-edit listeners are told.")
        .Method("SelectAll", &InputField::SelectAll)
        .Doc("Selects the whole text.")
        .Method("AddValueChangedListener",
                [](InputField& f, LuaFunction fn) {
                    // The id comes from the value-changed event, so it has to go back to
                    // RemoveValueChangedListener; the end-edit event hands out its own ids.
                    return f.onValueChanged().AddListener(Listener(std::move(fn)));
                })
        .Doc("Calls `fn(text)` after each change of the text; returns an id for removal.", "fn")
        .Method("RemoveValueChangedListener",
                [](InputField& f, int id) { f.onValueChanged().RemoveListener(id); })
        .Doc("Removes a listener by the id AddValueChangedListener gave.", "id")
        .Method("AddEndEditListener",
                [](InputField& f, LuaFunction fn) {
                    return f.onEndEdit().AddListener(Listener(std::move(fn)));
                })
        .Doc("Calls `fn(text)` when an edit ends; returns an id for removal.", "fn")
        .Method("RemoveEndEditListener",
                [](InputField& f, int id) { f.onEndEdit().RemoveListener(id); })
        .Doc("Removes a listener by the id AddEndEditListener gave.", "id")
        .Method("RemoveAllListeners",
                [](InputField& f) {
                    // The two events keep separate listener lists, so both have to be cleared.
                    f.onValueChanged().RemoveAllListeners();
                    f.onEndEdit().RemoveAllListeners();
                })
        .Doc("Removes every listener added at run time.");
}

}  // namespace

// The entry point for these bindings; the helpers above are local to this source, so a further
// text widget needs its own call here.
void RegisterTextBindings(LuaState& state) {
    RegisterEnums(state);
    RegisterText(state);
    RegisterInputField(state);
}

}  // namespace vantrel::ui::detail
