// Declaration of CanvasScaler.
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Declares CanvasScaler for the field registry and for Lua. The editable settings are fields,
// which Declared turns into script properties; the callback then adds the derived scale, which is
// therefore absent from the type entry's fields.
const ComponentDeclaration& CanvasScalerDeclaration() {
    static const Declared<CanvasScaler> declaration(
        TypeEntry<CanvasScaler>(
            "CanvasScaler", "Scales a canvas for the screen size.",
            {
                EnumField("scaleMode", "ConstantPixelSize or ScaleWithScreenSize.",
                          {"ConstantPixelSize", "ScaleWithScreenSize"}, &CanvasScaler::scaleMode,
                          &CanvasScaler::SetScaleMode),
                Field("referenceResolution", "The screen size the layout was made for.",
                      &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution),
                Field("matchWidthOrHeight", "0 follows the width, 1 the height.",
                      &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight),
            }),
        [](lua::LuaState&, lua::Class<CanvasScaler>& cls) {
            // Has a getter only and is computed anew on each read: at the default 1280 x 720
            // reference and match 0, a 1920 pixel wide screen gives 1.5, even while the scaler is
            // disabled.
            cls.Property("scaleFactor", &CanvasScaler::scaleFactor)
                .Doc("The scale for the device's screen.");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
