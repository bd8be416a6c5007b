// Tweens of the usual targets in one call: positions, rotations and scales of transforms, the
// anchored position and size of rect transforms, colours and alphas of UI graphics, slider
// values, canvas group alphas, scroll view positions. Each links the tween to the target's scene
// object and keys it by the target, so that TweenManager::KillTarget(&target) finds it. Start
// values are read when the tween starts (after its delay), or at the call for From tweens.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Slider.h"
#include "platform/tween/Tween.h"

namespace vantrel::tween {

/// @brief How a rotation given as Euler angles is reached.
enum class RotateMode {
    Shortest,   ///< the shorter way to the end rotation
    Beyond360,  ///< angle by angle, so that angles beyond 360 degrees make extra turns
};

/// @brief World position.
Tween& MoveTo(engine::Transform& target, engine::Vector3 end, float duration);
/// @brief Local position.
Tween& LocalMoveTo(engine::Transform& target, engine::Vector3 end, float duration);
/// @brief World rotation to Euler angles in degrees.
Tween& RotateTo(engine::Transform& target, engine::Vector3 degrees, float duration,
                RotateMode mode = RotateMode::Shortest);
/// @brief Local rotation to Euler angles in degrees.
Tween& LocalRotateTo(engine::Transform& target, engine::Vector3 degrees, float duration,
                     RotateMode mode = RotateMode::Shortest);
/// @brief World rotation to a quaternion.
Tween& RotateTo(engine::Transform& target, engine::Quaternion end, float duration);
/// @brief Local scale.
Tween& ScaleTo(engine::Transform& target, engine::Vector3 end, float duration);
/// @brief Anchored position of a rect.
Tween& AnchorTo(engine::RectTransform& target, engine::Vector2 end, float duration);
/// @brief Anchored x of a rect (y left alone).
Tween& AnchorXTo(engine::RectTransform& target, float end, float duration);
/// @brief Anchored y of a rect (x left alone).
Tween& AnchorYTo(engine::RectTransform& target, float end, float duration);
/// @brief Size delta of a rect.
Tween& SizeTo(engine::RectTransform& target, engine::Vector2 end, float duration);
/// @brief Colour of a graphic.
Tween& ColorTo(engine::ui::Graphic& target, engine::Color end, float duration);
/// @brief Alpha of a graphic's colour (red, green and blue left alone).
Tween& AlphaTo(engine::ui::Graphic& target, float end, float duration);
/// @brief Value of a slider (its listeners hear of each change).
Tween& ValueTo(engine::ui::Slider& target, float end, float duration);
/// @brief Alpha of a canvas group (its whole subtree).
Tween& AlphaTo(engine::ui::CanvasGroup& target, float end, float duration);
/// @brief Normalized position of a scroll view (0 at the content's left/bottom end, 1 at its
/// right/top end).
Tween& ScrollTo(engine::ui::ScrollView& target, engine::Vector2 end, float duration);

}  // namespace vantrel::tween
