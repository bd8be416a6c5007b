// Scroll view: dragging, scrolling, the elastic spring, inertia and the normalized position.
#include "platform/engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/CloneRemap.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace vantrel::engine::ui {
namespace {

using engine::Vector2;

// Keeps a content rectangle placed against a view rectangle, with both measured in the view's
// space. Pointer drags, scroll input and the per-frame step each work out a wanted anchored
// position, correct it with the offset that brings the content back inside, and hand it to one
// setter that moves the content and tells the listeners. A drag needs its begin call first,
// because that stores the start points the later calls measure from. While dragging, the frame
// step only measures velocity; after the release it spends that velocity as inertia or lets the
// spring pull the content back.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far the content shows when pulled `overStretch` past an edge of a view of `viewSize`:
// less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The result stays below viewSize however far the pull goes. With a view of 100, a pull of 100
    // gives 1 - 1/1.55, so about 35.5 shows.
    const float pulled = 1.0f - 1.0f / ((std::abs(overStretch) * 0.55f / viewSize) + 1.0f);
    return pulled * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target` reaching it in about
// `smoothTime` seconds; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (out > target)) {
        // Landing exactly on the target also makes the velocity 0. The division needs dt above 0,
        // which Update checks before it calls.
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

void ScrollView::SetDecelerationRate(float r) {
    decelerationRate_ = std::clamp(r, 0.0f, 1.0f);
}

engine::RectTransform* ScrollView::ViewRect() const {
    if (auto v = viewport_.lock(); v && !v->destroyed()) {
        return v.get();
    }
    return sceneObject().rectTransform();
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    const engine::RectTransform* view = ViewRect();
    const engine::Rect r = view != nullptr ? view->rect() : engine::Rect{};
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    const auto content = content_.lock();
    const engine::RectTransform* view = ViewRect();
    // Without content the view's own bounds are returned, so Offset finds no gap and the
    // normalized position is 0.
    if (!content || content->destroyed() || view == nullptr) {
        return ViewBounds();
    }
    // Starts inside out, so that the first corner sets both ends.
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const engine::Vector3 corner : content->worldCorners()) {
        const Vector2 p = view->InverseTransformPoint(corner).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    const Bounds v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is widened to its size, split by the pivot. With a view
        // 100 high, content 60 high and a pivot of 1, the 40 missing all go below, which keeps the
        // content at the top.
        const float missing =
            (At(v.max, axis) - At(v.min, axis)) - (At(b.max, axis) - At(b.min, axis));
        if (missing > 0.0f) {
            const float pivot = At(content->pivot(), axis);
            At(b.min, axis) -= missing * pivot;
            At(b.max, axis) += missing * (1.0f - pivot);
        }
    }
    return b;
}

Vector2 ScrollView::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    const bool moves[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) {
            continue;
        }
        const float lo = At(c.min, axis) + At(delta, axis);
        const float hi = At(c.max, axis) + At(delta, axis);
        // A low edge inside the view leaves a gap there. With a view of 0..100, content of
        // -20..180 and a delta of 30, lo is 10 and the offset is -10. The widened bounds are at
        // least as large as the view, so correcting one end opens no gap at the other.
        if (lo > At(v.min, axis)) {
            At(offset, axis) = At(v.min, axis) - lo;
        } else if (hi < At(v.max, axis)) {
            At(offset, axis) = At(v.max, axis) - hi;
        }
    }
    return offset;
}

bool ScrollView::LocalPoint(Vector2 screen, Vector2& out) const {
    const engine::RectTransform* view = ViewRect();
    if (view == nullptr) {
        return false;
    }
    out = view->InverseTransformPoint({screen.x, screen.y}).xy();
    return true;
}

void ScrollView::SetContentPosition(Vector2 p) {
    auto content = content_.lock();
    if (!content || content->destroyed()) {
        return;
    }
    Vector2 now = content->anchoredPosition();
    // An axis that is switched off keeps its coordinate, whatever the caller worked out for it.
    if (!horizontal_) {
        p.x = now.x;
    }
    if (!vertical_) {
        p.y = now.y;
    }
    // No move, no event: listeners hear only of real changes.
    if (p == now) {
        return;
    }
    content->SetAnchoredPosition(p);
    // Comes after the move, since the normalized position is measured from the content's present
    // place.
    onValueChanged_.Invoke(normalizedPosition());
}

void ScrollView::OnBeginDrag(const engine::PointerEvent& e) {
    auto content = content_.lock();
    // From where the pointer went down, so that the content follows it exactly.
    if (!isActiveAndEnabled() || !content || !LocalPoint(e.pressPosition, pointerStart_)) {
        return;
    }
    // Grabbing the content ends any movement left from an earlier release.
    velocity_ = {};
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(const engine::PointerEvent& e) {
    auto content = content_.lock();
    Vector2 local;
    if (!dragging_ || !content || !LocalPoint(e.position, local)) {
        return;
    }
    // Measured from the start of the drag and not from the last event, so limits applied on the
    // way don't add up and the content meets the pointer again when it returns.
    Vector2 position = contentStart_ + (local - pointerStart_);
    // Offset expects a move relative to where the content is now, not to where the drag began.
    const Vector2 offset = Offset(position - content->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Bounds v = ViewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0.0f) {
                // The position is at the edge by now; this lets it out again by the damped part.
                // In a view of 100, an offset of -100 leaves the content about 35.5 past the edge.
                At(position, axis) -=
                    RubberDelta(At(offset, axis), At(v.max, axis) - At(v.min, axis));
            }
        }
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const engine::PointerEvent& /*e*/) {
    // The velocity stays, and the next Update carries on with it.
    dragging_ = false;
}

void ScrollView::OnScroll(const engine::PointerEvent& e) {
    auto content = content_.lock();
    if (!isActiveAndEnabled() || !content) {
        return;
    }
    Vector2 delta = e.scrollDelta;
    // A single wheel scrolls whichever way the view moves.
    if (vertical_ && !horizontal_ && std::abs(delta.x) > std::abs(delta.y)) {
        // On a vertical view a delta of (3, 1) becomes (0, 3).
        delta = {0.0f, delta.x};
    } else if (horizontal_ && !vertical_ && std::abs(delta.y) > std::abs(delta.x)) {
        delta = {delta.y, 0.0f};
    }
    Vector2 position = content->anchoredPosition() - delta * scrollSensitivity_;
    // Only clamped content is held here. Elastic content may pass the edge, and Update springs it
    // back.
    if (movementType_ == MovementType::Clamped) {
        position += Offset(position - content->anchoredPosition());
    }
    SetContentPosition(position);
}

void ScrollView::Update() {
    auto content = content_.lock();
    if (!content || content->destroyed()) {
        return;
    }
    const float dt = engine::Time::unscaledDeltaTime();
    // Both the spring and the measured velocity divide by dt.
    if (dt <= 0.0f) {
        return;
    }
    const Vector2 offset = Offset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes over from inertia on that axis. Its target is the
            // position plus the offset, which is the edge itself.
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(velocity_, axis);
                At(position, axis) =
                    SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                               elasticity_, dt);
                At(velocity_, axis) = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of the frame rate: at a rate of 0.135,
                // a velocity of 1000 is 135 after one second, in however many steps.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                // The decay alone would never quite reach 0, so slow movement is cut off.
                if (std::abs(At(velocity_, axis)) < 1.0f) {
                    At(velocity_, axis) = 0.0f;
                }
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position += Offset(position - content->anchoredPosition());
        }
        SetContentPosition(position);
    }
    // Read again, because the setter may have kept an axis and a listener may have moved the
    // content.
    const Vector2 now = content->anchoredPosition();
    if (dragging_ && inertia_ && hasPrevious_) {
        const Vector2 measured = (now - previousPosition_) / dt;
        // Blends over several frames so that one jerky frame doesn't decide the throw. At 60
        // frames per second each frame counts for about a sixth; from 0.1 seconds on, the new
        // measurement replaces the old.
        velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    // Recorded outside drags too, so that a new drag doesn't measure from where the last one
    // ended.
    previousPosition_ = now;
    hasPrevious_ = true;
}

void ScrollView::OnDisable() {
    // Later drag events are ignored until a new drag begins.
    dragging_ = false;
    velocity_ = {};
}

Vector2 ScrollView::normalizedPosition() const {
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float room =
            (At(c.max, axis) - At(c.min, axis)) - (At(v.max, axis) - At(v.min, axis));
        // With a view of 0..100 and content of -50..250 the room is 200, and the result is 50 /
        // 200 = 0.25.
        if (room > 0.0f) {
            At(out, axis) = (At(v.min, axis) - At(c.min, axis)) / room;
        } else {
            At(out, axis) = At(v.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
        }
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vector2 p) {
    auto content = content_.lock();
    if (!content || content->destroyed()) {
        return;
    }
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room =
            (At(c.max, axis) - At(c.min, axis)) - (At(v.max, axis) - At(v.min, axis));
        // The inverse of normalizedPosition: with a room of 200 and a view starting at 0, 0.25
        // puts the content's low edge at -50. Values outside 0..1 are not clamped here and place
        // the content past an edge.
        const float wantedMin = At(v.min, axis) - At(p, axis) * room;
        At(position, axis) += wantedMin - At(c.min, axis);
    }
    // Otherwise leftover inertia would carry the content away from the place just set.
    velocity_ = {};
    SetContentPosition(position);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    // Reads the other axis and passes it back, so that only x is asked to change.
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollView::RemapReferences(const engine::CloneMap& map) {
    content_ = engine::Remapped(map, content_);
    viewport_ = engine::Remapped(map, viewport_);
}

}  // namespace vantrel::engine::ui
