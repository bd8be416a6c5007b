// Declaration of UIImage.
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "ui/UIImage.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Exposes the shaped image to Lua as a component derived from the toolkit's image. The declaration
// has an empty field list, and everything specific to this class is added here as a property,
// methods and a static function. The lambdas take vectors, which own the converted script arrays
// for the length of the call, and pass them on as the spans the C++ methods expect.
void Members(lua::LuaState& /*state*/, lua::Class<UIImage>& cls) {
    // The image's shared pointer can still be set after the collider was destroyed, so the getter
    // tests it with IsNull and hands scripts nil instead of a dead object.
    cls.Property("polygonCollider",
                 [](const UIImage& i) {
                     return engine::IsNull(i.polygonCollider) ? nullptr : i.polygonCollider;
                 })
        .Doc("The polygon collider found when the image woke, or nil.")
        .Method("setHollws",
                [](UIImage& i, const std::vector<engine::Rect>& hollows) { i.setHollws(hollows); })
        .Doc(
            "Sets a new mask of the rectangle's size on the material as \"_HollowTex\": opaque, "
            "with a hole per rect (x, y: its centre from the mask's centre; width, height).",
            "hollows")
        .Method(
            "intersect",
            [](const UIImage& i, engine::Vector2 target, const std::vector<engine::Vector2>& points,
               const engine::Camera* camera) { return i.intersect(target, points, camera); })
        .Doc("True when the screen point lies inside `points` (local to the rectangle).",
             "target, points, eventCamera")
        .Static("intersectLine", &UIImage::intersectLine)
        .Doc("True when segment a-b properly crosses segment c-d.", "a, b, c, d");
}

}  // namespace

const engine::ui::ComponentDeclaration& UIImageDeclaration() {
    // Built once, on the first call. Image is named as the base in both templates, and the two
    // must agree.
    static const engine::ui::Declared<UIImage, engine::ui::Image> declaration(
        engine::ui::TypeEntry<UIImage, engine::ui::Image>(
            "UIImage",
            "An image hit only inside the polygon collider of its object, with a hole mask for "
            "its material.",
            {}),
        Members);
    return declaration;
}

}  // namespace vantrel::ui::detail
