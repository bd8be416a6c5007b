// Declaration of Text and the enumerations of its fields.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ScriptEnums.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

namespace {

// Gives scripts the names of the four enumerations that the enum fields of Text use. It is handed
// to the declaration below as its companions, so these names travel with the component. Every list
// here is written out again in the matching EnumField of TextDeclaration, so a renamed or added
// enumerator has to be changed in both places as well as in the enum itself.
void RegisterEnums(lua::LuaState& state) {
    // Only strings are passed, without values, so the order has to follow the enumerators of
    // TextAnchor: UpperLeft is 0, MiddleLeft is 3 and LowerRight is 8. Swapping two names would
    // still compile.
    EnumNames<TextAnchor>(state, "TextAnchor", "Where a text sits in its rectangle.",
                          {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    EnumNames<FontStyle>(state, "FontStyle", "The style of a text's font.",
                         {"Normal", "Bold", "Italic", "BoldAndItalic"});
    EnumNames<HorizontalWrapMode>(state, "HorizontalWrapMode",
                                  "What a text does with lines wider than its rectangle.",
                                  {"Wrap", "Overflow"});
    // Overflow is 1 in both wrap enumerations, but 0 is Wrap for the horizontal one and Truncate
    // here, so the two lists can't be shared.
    EnumNames<VerticalWrapMode>(
        state, "VerticalWrapMode",
        "What a text does with lines below its rectangle: cuts them or lets them overflow.",
        {"Truncate", "Overflow"});
}

// Adds the properties that have a getter and no setter; the writable ones are the fields in
// TextDeclaration. The two preferred sizes ask the Text itself, while the other four read what its
// cached generator kept from its last layout, so they don't follow a changed string until the text
// is rebuilt. For example, "<b>hi</b>" has a characterCount of 9, since the seven tag characters
// count too, and a text longer than 16000 units reports 16000.
void Members(lua::LuaState&, lua::Class<Text>& cls) {
    cls.Property("preferredWidth", [](Text& t) { return t.preferredWidth(); })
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

}  // namespace

// The declaration is a function-local static: it is built on the first call, and later calls
// return the same object.
const ComponentDeclaration& TextDeclaration() {
    // Each field pairs a getter with a setter of Text. The font goes through its family name,
    // because a script value can't carry the shared Font pointer that the layout settings hold.
    static const Declared<Text, MaskableGraphic> declaration(
        TypeEntry<Text, MaskableGraphic>(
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
                EnumField(
                    "horizontalOverflow", "Wrap at the rectangle's width, or Overflow past it.",
                    {"Wrap", "Overflow"}, &Text::horizontalOverflow, &Text::SetHorizontalOverflow),
                EnumField(
                    "verticalOverflow", "Truncate the lines below the rectangle, or Overflow.",
                    {"Truncate", "Overflow"}, &Text::verticalOverflow, &Text::SetVerticalOverflow),
                Field("resizeTextForBestFit", "Pick the largest size from min to max that fits.",
                      &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit),
                Field("resizeTextMinSize", "Best fit: the smallest size.", &Text::resizeTextMinSize,
                      &Text::SetResizeTextMinSize),
                Field("resizeTextMaxSize", "Best fit: the largest size.", &Text::resizeTextMaxSize,
                      &Text::SetResizeTextMaxSize),
                Field("text", "The shown string.", &Text::text, &Text::SetText),
            }),
        Members, {.companions = RegisterEnums});
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
