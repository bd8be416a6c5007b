// Declaration of Image.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Describes Image to the scripting layer: a table entry pairs each property name with the getter
// and setter of the class, and a lambda adds the one operation that is not a property. Scripts
// therefore change an image through the same setters as C++ code. The name lists of the enum
// fields follow the order of the enumerators in Image.h, so a change to either enum has to be
// repeated here.
const ComponentDeclaration& ImageDeclaration() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that store it.
    static const Declared<Image, MaskableGraphic> declaration(
        TypeEntry<Image, MaskableGraphic>(
            "Image", "A sprite (or a plain rectangle) tinted by the colour.",
            {
                Field("sprite", "The sprite, by asset name.", &Image::sprite, &Image::SetSprite),
                EnumField("type", "Simple, Sliced or Filled.", {"Simple", "Sliced", "Filled"},
                          &Image::type, &Image::SetType),
                Field("preserveAspect", "Keep the sprite's aspect ratio (simple and filled).",
                      &Image::preserveAspect, &Image::SetPreserveAspect),
                Field("fillCenter", "Sliced: draw the middle.", &Image::fillCenter,
                      &Image::SetFillCenter),
                EnumField("fillMethod", "Filled: Horizontal, Vertical or Radial360.",
                          {"Horizontal", "Vertical", "Radial360"}, &Image::fillMethod,
                          &Image::SetFillMethod),
                Field("fillOrigin",
                      "Filled: where the fill starts (horizontal 0 left, 1 right; vertical 0 "
                      "bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left).",
                      &Image::fillOrigin, &Image::SetFillOrigin),
                Field("fillAmount", "Filled: the drawn fraction, 0..1.", &Image::fillAmount,
                      &Image::SetFillAmount),
                Field("fillClockwise", "Radial fills: clockwise.", &Image::fillClockwise,
                      &Image::SetFillClockwise),
            }),
        [](lua::LuaState&, lua::Class<Image>& cls) {
            // An action with no value to read back, hence a method and not a Field.
            cls.Method("SetNativeSize", &Image::SetNativeSize)
                .Doc("Sizes the rectangle to the sprite.");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
