// The target shortcuts.
#include "platform/tween/Shortcuts.h"

#include "platform/tween/Accessor.h"

namespace vantrel::tween {

namespace {

using engine::Color;
using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

}  // namespace

// StartProperty takes the getter and the setter as template arguments, so a shortcut for a whole
// property only names the value type and the accessor pair. Both accessors must work in the same
// space, here world position: with a local setter the tween would write world coordinates as if
// they were relative to the parent.
Tween& MoveTo(Transform& target, Vector3 end, float duration) {
    return StartProperty<Transform, Vector3, &Transform::position, &Transform::SetPosition>(
        target, end, duration);
}

// Reads and writes relative to the parent, so a parent that moves meanwhile carries the path of
// the tween along with it.
Tween& LocalMoveTo(Transform& target, Vector3 end, float duration) {
    return StartProperty<Transform, Vector3, &Transform::localPosition,
                         &Transform::SetLocalPosition>(target, end, duration);
}

Tween& RotateTo(Transform& target, Vector3 degrees, float duration, RotateMode mode) {
    // The angles are tweened as three plain numbers. A y angle going from 0 to 720 makes two full
    // turns this way, while as a quaternion 720 degrees is the same rotation as 0 and nothing
    // would turn.
    if (mode == RotateMode::Beyond360) {
        return StartProperty<Transform, Vector3, &Transform::eulerAngles,
                             &Transform::SetEulerAngles>(target, degrees, duration);
    }
    // The quaternion argument picks the other overload, so this is no recursion, and the end
    // rotation is normalized there.
    return RotateTo(target, Quaternion::Euler(degrees), duration);
}

Tween& LocalRotateTo(Transform& target, Vector3 degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return StartProperty<Transform, Vector3, &Transform::localEulerAngles,
                             &Transform::SetLocalEulerAngles>(target, degrees, duration);
    }
    // Local rotation has no quaternion overload to hand over to, so the angles are converted here.
    return StartProperty<Transform, Quaternion, &Transform::localRotation,
                         &Transform::SetLocalRotation>(target, Quaternion::Euler(degrees),
                                                       duration);
}

Tween& RotateTo(Transform& target, Quaternion end, float duration) {
    // A caller's quaternion may have any length, but only one of unit length stands for a
    // rotation: (0, 0, 0, 2) becomes (0, 0, 0, 1) before it is used as the end value.
    return StartProperty<Transform, Quaternion, &Transform::rotation, &Transform::SetRotation>(
        target, end.Normalized(), duration);
}

Tween& ScaleTo(Transform& target, Vector3 end, float duration) {
    return StartProperty<Transform, Vector3, &Transform::localScale, &Transform::SetLocalScale>(
        target, end, duration);
}

Tween& AnchorTo(RectTransform& target, Vector2 end, float duration) {
    return StartProperty<RectTransform, Vector2, &RectTransform::anchoredPosition,
                         &RectTransform::SetAnchoredPosition>(target, end, duration);
}

Tween& AnchorXTo(RectTransform& target, float end, float duration) {
    // The accessors are plain function pointers and cannot capture `target`, so they get it back
    // from the tween through TargetOf. The type given there must be the type of `target`.
    return StartOn(
        target, Blend::Float,
        [](Tween& t) { return Pack(TargetOf<RectTransform>(t).anchoredPosition().x); },
        [](Tween& t, const Value& v) {
            auto& rect = TargetOf<RectTransform>(t);
            // The y is read anew on every write instead of being kept from the start, so an
            // AnchorYTo on the same rect can run at the same time without either undoing the
            // other.
            rect.SetAnchoredPosition({v[0], rect.anchoredPosition().y});
        },
        Pack(end), duration);
}

Tween& AnchorYTo(RectTransform& target, float end, float duration) {
    return StartOn(
        target, Blend::Float,
        [](Tween& t) { return Pack(TargetOf<RectTransform>(t).anchoredPosition().y); },
        [](Tween& t, const Value& v) {
            auto& rect = TargetOf<RectTransform>(t);
            // The mirror of AnchorXTo: x is taken from the rect as it is now, and only y comes
            // from the tween.
            rect.SetAnchoredPosition({rect.anchoredPosition().x, v[0]});
        },
        Pack(end), duration);
}

Tween& SizeTo(RectTransform& target, Vector2 end, float duration) {
    return StartProperty<RectTransform, Vector2, &RectTransform::sizeDelta,
                         &RectTransform::SetSizeDelta>(target, end, duration);
}

Tween& ColorTo(engine::ui::Graphic& target, Color end, float duration) {
    return StartProperty<engine::ui::Graphic, Color, &engine::ui::Graphic::color,
                         &engine::ui::Graphic::SetColor>(target, end, duration);
}

Tween& AlphaTo(engine::ui::Graphic& target, float end, float duration) {
    return StartOn(
        target, Blend::Float,
        [](Tween& t) { return Pack(TargetOf<engine::ui::Graphic>(t).color().a); },
        [](Tween& t, const Value& v) {
            auto& graphic = TargetOf<engine::ui::Graphic>(t);
            // The current colour is fetched on each write, so changes made to red, green or blue
            // during the fade are kept. A ColorTo running on the same graphic writes alpha too,
            // and then the later write of a frame wins.
            Color c = graphic.color();
            c.a = v[0];
            graphic.SetColor(c);
        },
        Pack(end), duration);
}

Tween& ValueTo(engine::ui::Slider& target, float end, float duration) {
    return StartProperty<engine::ui::Slider, float, &engine::ui::Slider::value,
                         &engine::ui::Slider::SetValue>(target, end, duration);
}

Tween& AlphaTo(engine::ui::CanvasGroup& target, float end, float duration) {
    return StartProperty<engine::ui::CanvasGroup, float, &engine::ui::CanvasGroup::alpha,
                         &engine::ui::CanvasGroup::SetAlpha>(target, end, duration);
}

Tween& ScrollTo(engine::ui::ScrollView& target, Vector2 end, float duration) {
    return StartProperty<engine::ui::ScrollView, Vector2,
                         &engine::ui::ScrollView::normalizedPosition,
                         &engine::ui::ScrollView::SetNormalizedPosition>(target, end, duration);
}

}  // namespace vantrel::tween
