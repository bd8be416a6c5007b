// The editor fields of the text component and the input field.
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToolkitFields.h"

namespace vantrel::ui {
namespace {

// Registers the fields of Text and InputField, each as a name, a description and a getter with its
// setter. RegisterTextFields is the entry point and hands one registry to both helpers. Each entry
// names its base class and lists only the fields that the type adds to it. Values go through the
// components' ordinary setters, so a write to a Text field marks it for a rebuild only when the
// value changes. In both lists the field named text comes last, after the settings that shape or
// limit it.
void RegisterText(ComponentRegistry& registry) {
    // The font field is exchanged as a family name. A text without a font of its own reads as the
    // default font's name, and writing that name back stores the font explicitly. An unknown name
    // is logged and leaves the font alone. The enumeration names match those of the script
    // enumerations, in the same order, so both lists change together.
    registry.Register(TypeEntry<Text, MaskableGraphic>(
        "Text",
        "A graphic showing a string in a font; with rich text on, <b>, <i>, <size=N> and "
        "<color=...> style parts of it.",
        {
            Field("font", "The font's family name (\"DejaVu Sans\", \"WenQuanYi Micro Hei\").",
                  &Text::fontName, &Text::SetFontByName),
            Field("fontSize", "The font size in pixels.", &Text::fontSize, &Text::SetFontSize),
            EnumField("fontStyle", "Normal, Bold, Italic or BoldAndItalic.",
                      {"Normal", "Bold", "Italic", "BoldAndItalic"}, &Text::fontStyle,
                      &Text::SetFontStyle),
            Field("lineSpacing", "Distance between lines as a multiple of the line height.",
                  &Text::lineSpacing, &Text::SetLineSpacing),
            Field("supportRichText", "True when the tags are read.", &Text::supportRichText,
                  &Text::SetSupportRichText),
            EnumField("alignment", "Where the text sits in its rectangle.",
                      {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                      &Text::alignment, &Text::SetAlignment),
            EnumField("horizontalOverflow", "Wrap at the rectangle's width, or Overflow past it.",
                      {"Wrap", "Overflow"}, &Text::horizontalOverflow,
                      &Text::SetHorizontalOverflow),
            EnumField("verticalOverflow", "Truncate the lines below the rectangle, or Overflow.",
                      {"Truncate", "Overflow"}, &Text::verticalOverflow,
                      &Text::SetVerticalOverflow),
            Field("resizeTextForBestFit", "Pick the largest size from min to max that fits.",
                  &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit),
            Field("resizeTextMinSize", "Best fit: the smallest size.", &Text::resizeTextMinSize,
                  &Text::SetResizeTextMinSize),
            Field("resizeTextMaxSize", "Best fit: the largest size.", &Text::resizeTextMaxSize,
                  &Text::SetResizeTextMaxSize),
            Field("text", "The shown string.", &Text::text, &Text::SetText),
        }));
}

// The order matters for the field named text: it is kept to what the content type and character
// limit allow, so those two stand before it. Moving it up would have the text judged by settings
// that are about to be replaced.
void RegisterInputField(ComponentRegistry& registry) {
    // Text is written through SetTextWithoutNotify, so filling in the fields does not call the
    // value-changed listeners; scripts that want them called use the SetText method. The
    // textComponent and placeholder fields refer to other components instead of holding values.
    registry.Register(TypeEntry<InputField, Selectable>(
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
                      {"SingleLine", "MultiLineSubmit", "MultiLineNewline"}, &InputField::lineType,
                      &InputField::SetLineType),
            Field("characterLimit", "Most characters; 0 for no limit.", &InputField::characterLimit,
                  &InputField::SetCharacterLimit),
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
        }));
}

}  // namespace

// Both types go into the registry passed in, and a further text widget's fields would be added by
// another call here.
void RegisterTextFields(ComponentRegistry& registry) {
    RegisterText(registry);
    RegisterInputField(registry);
}

}  // namespace vantrel::ui
