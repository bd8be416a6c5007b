// The editor fields of the text component.
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/ToolkitFields.h"

namespace vantrel::ui {

void RegisterTextFields(ComponentRegistry& registry) {
    registry.Register(TypeEntry<Text>(
        "Text", "MaskableGraphic", "A graphic showing a string in a font.",
        {
            Field<Text, std::string>(
                "text", "The shown string.", [](const Text& t) { return t.text(); },
                [](Text& t, const std::string& v) { t.SetText(v); }),
            Field<Text, int>(
                "fontSize", "The font size in pixels.", [](const Text& t) { return t.fontSize(); },
                [](Text& t, int v) { t.SetFontSize(v); }),
            EnumField<Text, TextAnchor>(
                "alignment", "Where the text sits in its rectangle.",
                {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                 "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                [](const Text& t) { return t.alignment(); },
                [](Text& t, TextAnchor v) { t.SetAlignment(v); }),
        }));
}

}  // namespace vantrel::ui
