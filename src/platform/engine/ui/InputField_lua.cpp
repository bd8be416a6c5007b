// Declaration of InputField and the enumerations of its fields.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ScriptEnums.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::engine::ui::detail {

namespace {

// Ties InputField to the editor and to scripts. InputFieldDeclaration builds one static
// declaration that joins the editor fields, the script calls added by Members and the enum tables
// from RegisterEnums. Members exposes run-time state such as focus and selection, and passes each
// script callback through Listener before it reaches the value-changed or end-edit event. The
// names of ContentType and LineType stand both here and in the declaration's fields, so the two
// lists must change together and keep the same order.
void RegisterEnums(lua::LuaState& state) {
    EnumNames<ContentType>(state, "ContentType", "What an input field accepts and how it shows it.",
                           {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
                            "Alphanumeric", "Name", "EmailAddress", "Password", "Pin"});
    EnumNames<LineType>(state, "LineType",
                        "One line or several in an input field, and what Return does.",
                        {"SingleLine", "MultiLineSubmit", "MultiLineNewline"});
}

// A script listener: errors in it are logged, and the other listeners still run.
std::function<void(const std::string&)> Listener(lua::LuaFunction fn) {
    // Moving `fn` into the closure makes the closure its owner, so the script function stays held
    // for as long as the event keeps the listener. std::function must be able to copy what it
    // holds, so LuaFunction has to stay copyable.
    return [fn = std::move(fn)](const std::string& text) {
        try {
            // Any value the script function returns is ignored.
            fn.Call(text);
        } catch (const lua::ScriptError& e) {
            // Ending the error here lets the event go on to its next listener. Only ScriptError is
            // caught; any other C++ exception leaves the closure and reaches whoever raised the
            // event.
            engine::Log::Error(e.what());
        }
    };
}

// Adds what is not an editor field. A Property given a single member function has no setter, so
// isFocused and selectedText are read-only to scripts, while caretPosition and both selection ends
// can also be written.
void Members(lua::LuaState&, lua::Class<InputField>& cls) {
    // This path tells the value-changed listeners, whereas the `text` field in
    // InputFieldDeclaration writes through SetTextWithoutNotify. A listener that corrects the text
    // can therefore write `text` without setting off the event again.
    cls.Method("SetText", [](InputField& f, std::string_view s) { f.SetText(s); })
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
                [](InputField& f, lua::LuaFunction fn) {
                    // The id comes from the value-changed event, so it must go back to
                    // RemoveValueChangedListener and not to RemoveEndEditListener.
                    return f.onValueChanged().AddListener(Listener(std::move(fn)));
                })
        .Doc("Calls `fn(text)` after each change of the text; returns an id for removal.", "fn")
        .Method("RemoveValueChangedListener",
                [](InputField& f, int id) { f.onValueChanged().RemoveListener(id); })
        .Doc("Removes a listener by the id AddValueChangedListener gave.", "id")
        .Method("AddEndEditListener",
                [](InputField& f, lua::LuaFunction fn) {
                    // The same wrapper serves both events, since both hand their listeners the
                    // text as a string.
                    return f.onEndEdit().AddListener(Listener(std::move(fn)));
                })
        .Doc("Calls `fn(text)` when an edit ends; returns an id for removal.", "fn")
        .Method("RemoveEndEditListener",
                [](InputField& f, int id) { f.onEndEdit().RemoveListener(id); })
        .Doc("Removes a listener by the id AddEndEditListener gave.", "id")
        .Method("RemoveAllListeners",
                [](InputField& f) {
                    // The listeners sit in two separate events, so both must be emptied. This also
                    // drops listeners that other scripts added to the same field.
                    f.onValueChanged().RemoveAllListeners();
                    f.onEndEdit().RemoveAllListeners();
                })
        .Doc("Removes every listener added at run time.");
}

}  // namespace

// The declaration is built on the first call and shared by later ones; C++ runs the initialisation
// of a local static once even when threads race to it.
const ComponentDeclaration& InputFieldDeclaration() {
    // The enum fields pass no starting value, so their names count from 0: Standard is 0, Password
    // 7 and Pin 8, and LineType runs from SingleLine 0 to MultiLineNewline 2. `text` is listed
    // last, after contentType and characterLimit, which decide what its setter keeps.
    static const Declared<InputField, Selectable> declaration(
        TypeEntry<InputField, Selectable>(
            "InputField", "An editable text shown through a Text.",
            {
                ComponentField("textComponent", "The Text that shows the text.",
                               &InputField::textComponent, &InputField::SetTextComponent),
                ComponentField("placeholder", "Shown while the text is empty.",
                               &InputField::placeholder, &InputField::SetPlaceholder),
                EnumField("contentType", "Which characters it accepts and how it shows them.",
                          {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
                           "Alphanumeric", "Name", "EmailAddress", "Password", "Pin"},
                          &InputField::contentType, &InputField::SetContentType),
                EnumField("lineType",
                          "What return does: SingleLine, MultiLineSubmit, MultiLineNewline.",
                          {"SingleLine", "MultiLineSubmit", "MultiLineNewline"},
                          &InputField::lineType, &InputField::SetLineType),
                Field("characterLimit", "Most characters; 0 for no limit.",
                      &InputField::characterLimit, &InputField::SetCharacterLimit),
                Field("readOnly", "True: typing changes nothing.", &InputField::readOnly,
                      &InputField::SetReadOnly),
                Field("selectAllOnFocus", "Focusing selects all of the text.",
                      &InputField::selectAllOnFocus, &InputField::SetSelectAllOnFocus),
                Field("caretBlinkRate", "Blinks per second; 0 keeps the caret shown.",
                      &InputField::caretBlinkRate, &InputField::SetCaretBlinkRate),
                Field("caretWidth", "Caret width in pixels (1..5).", &InputField::caretWidth,
                      &InputField::SetCaretWidth),
                Field("caretColor", "The caret's colour.", &InputField::caretColor,
                      &InputField::SetCaretColor),
                Field("selectionColor", "The selection's colour.", &InputField::selectionColor,
                      &InputField::SetSelectionColor),
                Field("text", "The text (kept to what the content type and limit allow).",
                      &InputField::text, &InputField::SetTextWithoutNotify),
            }),
        Members, {.companions = RegisterEnums});
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
