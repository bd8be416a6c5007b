// The editor fields of the text component and the input field.
#include "platform/engine/Log.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/FontLibrary.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToolkitFields.h"

namespace vantrel::ui {
namespace {

void SetFontByName(Text& t, const std::string& name) {
    if (auto font = FontLibrary::Get(name)) {
        t.SetFont(std::move(font));
        return;
    }
    engine::Log::Error("Text: unknown font '" + name + "'; the font stays " + t.font()->name());
}

void RegisterText(ComponentRegistry& registry) {
    registry.Register(TypeEntry<Text, MaskableGraphic>(
        "Text",
        "A graphic showing a string in a font; with rich text on, <b>, <i>, <size=N> and "
        "<color=...> style parts of it.",
        {
            Field<Text, std::string>(
                "font", "The font's family name (\"DejaVu Sans\", \"WenQuanYi Micro Hei\").",
                [](const Text& t) { return t.font()->name(); }, &SetFontByName),
            Field<Text, int>(
                "fontSize", "The font size in pixels.", [](const Text& t) { return t.fontSize(); },
                [](Text& t, int v) { t.SetFontSize(v); }),
            EnumField<Text, FontStyle>(
                "fontStyle", "Normal, Bold, Italic or BoldAndItalic.",
                {"Normal", "Bold", "Italic", "BoldAndItalic"},
                [](const Text& t) { return t.fontStyle(); },
                [](Text& t, FontStyle v) { t.SetFontStyle(v); }),
            Field<Text, float>(
                "lineSpacing", "Distance between lines as a multiple of the line height.",
                [](const Text& t) { return t.lineSpacing(); },
                [](Text& t, float v) { t.SetLineSpacing(v); }),
            Field<Text, bool>(
                "supportRichText", "True when the tags are read.",
                [](const Text& t) { return t.supportRichText(); },
                [](Text& t, bool on) { t.SetSupportRichText(on); }),
            EnumField<Text, TextAnchor>(
                "alignment", "Where the text sits in its rectangle.",
                {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                 "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                [](const Text& t) { return t.alignment(); },
                [](Text& t, TextAnchor v) { t.SetAlignment(v); }),
            EnumField<Text, HorizontalWrapMode>(
                "horizontalOverflow", "Wrap at the rectangle's width, or Overflow past it.",
                {"Wrap", "Overflow"}, [](const Text& t) { return t.horizontalOverflow(); },
                [](Text& t, HorizontalWrapMode v) { t.SetHorizontalOverflow(v); }),
            EnumField<Text, VerticalWrapMode>(
                "verticalOverflow", "Truncate the lines below the rectangle, or Overflow.",
                {"Truncate", "Overflow"}, [](const Text& t) { return t.verticalOverflow(); },
                [](Text& t, VerticalWrapMode v) { t.SetVerticalOverflow(v); }),
            Field<Text, bool>(
                "resizeTextForBestFit", "Pick the largest size from min to max that fits.",
                [](const Text& t) { return t.resizeTextForBestFit(); },
                [](Text& t, bool on) { t.SetResizeTextForBestFit(on); }),
            Field<Text, int>(
                "resizeTextMinSize", "Best fit: the smallest size.",
                [](const Text& t) { return t.resizeTextMinSize(); },
                [](Text& t, int v) { t.SetResizeTextMinSize(v); }),
            Field<Text, int>(
                "resizeTextMaxSize", "Best fit: the largest size.",
                [](const Text& t) { return t.resizeTextMaxSize(); },
                [](Text& t, int v) { t.SetResizeTextMaxSize(v); }),
            Field<Text, std::string>(
                "text", "The shown string.", [](const Text& t) { return t.text(); },
                [](Text& t, const std::string& v) { t.SetText(v); }),
        }));
}

void RegisterInputField(ComponentRegistry& registry) {
    registry.Register(TypeEntry<InputField, Selectable>(
        "InputField", "An editable text shown through a Text.",
        {
            ComponentField<InputField, Text>(
                "textComponent", "The Text that shows the text.",
                [](const InputField& f) { return f.textComponent(); },
                [](InputField& f, const std::shared_ptr<Text>& t) { f.SetTextComponent(t); }),
            ComponentField<InputField, Graphic>(
                "placeholder", "Shown while the text is empty.",
                [](const InputField& f) { return f.placeholder(); },
                [](InputField& f, const std::shared_ptr<Graphic>& g) { f.SetPlaceholder(g); }),
            EnumField<InputField, ContentType>(
                "contentType", "Which characters it accepts and how it shows them.",
                {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                 "Name", "EmailAddress", "Password", "Pin"},
                [](const InputField& f) { return f.contentType(); },
                [](InputField& f, ContentType v) { f.SetContentType(v); }),
            EnumField<InputField, LineType>(
                "lineType", "What return does: SingleLine, MultiLineSubmit, MultiLineNewline.",
                {"SingleLine", "MultiLineSubmit", "MultiLineNewline"},
                [](const InputField& f) { return f.lineType(); },
                [](InputField& f, LineType v) { f.SetLineType(v); }),
            Field<InputField, int>(
                "characterLimit", "Most characters; 0 for no limit.",
                [](const InputField& f) { return f.characterLimit(); },
                [](InputField& f, int v) { f.SetCharacterLimit(v); }),
            Field<InputField, bool>(
                "readOnly", "True: typing changes nothing.",
                [](const InputField& f) { return f.readOnly(); },
                [](InputField& f, bool on) { f.SetReadOnly(on); }),
            Field<InputField, bool>(
                "selectAllOnFocus", "Focusing selects all of the text.",
                [](const InputField& f) { return f.selectAllOnFocus(); },
                [](InputField& f, bool on) { f.SetSelectAllOnFocus(on); }),
            Field<InputField, float>(
                "caretBlinkRate", "Blinks per second; 0 keeps the caret shown.",
                [](const InputField& f) { return f.caretBlinkRate(); },
                [](InputField& f, float v) { f.SetCaretBlinkRate(v); }),
            Field<InputField, int>(
                "caretWidth", "Caret width in pixels (1..5).",
                [](const InputField& f) { return f.caretWidth(); },
                [](InputField& f, int v) { f.SetCaretWidth(v); }),
            Field<InputField, engine::Color>(
                "caretColor", "The caret's colour.",
                [](const InputField& f) { return f.caretColor(); },
                [](InputField& f, engine::Color c) { f.SetCaretColor(c); }),
            Field<InputField, engine::Color>(
                "selectionColor", "The selection's colour.",
                [](const InputField& f) { return f.selectionColor(); },
                [](InputField& f, engine::Color c) { f.SetSelectionColor(c); }),
            Field<InputField, std::string>(
                "text", "The text (kept to what the content type and limit allow).",
                [](const InputField& f) { return f.text(); },
                [](InputField& f, const std::string& v) { f.SetTextWithoutNotify(v); }),
        }));
}

}  // namespace

void RegisterTextFields(ComponentRegistry& registry) {
    RegisterText(registry);
    RegisterInputField(registry);
}

}  // namespace vantrel::ui
