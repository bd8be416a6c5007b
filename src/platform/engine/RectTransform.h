// Rect transforms: the transform of UI objects. The rectangle is placed inside the parent's
// rectangle by two anchors (fractions of the parent's size), a pivot (fraction of its own size),
// an anchored position (pivot offset from the anchor reference point) and a size delta (size
// minus the anchors' span). The x and y of the local position follow from these. A change of
// the rectangle's size or pivot is announced to the components that draw into it, so that
// only they rebuild; moving the rectangle announces nothing.
#pragma once

#include <array>

#include "platform/engine/Transform.h"

namespace vantrel::engine {

/// @brief Which axis a size refers to.
enum class Axis { Horizontal = 0, Vertical = 1 };

/// @brief The transform of a UI object.
class RectTransform : public Transform {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    /// @brief The rectangle in local space: corner relative to the pivot, and the size.
    Rect rect() const;
    /// @brief Makes the size along `axis` equal `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// @brief The rectangle's corners in world space: lower left, upper left, upper right,
    /// lower right.
    std::array<Vector3, 4> worldCorners() const;
    /// @brief Tells the components of this object, and of every descendant whose size follows
    /// it, that their rectangle may have changed size (OnRectResized).
    void NotifyResized();

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    void CopyLocalFrom(const Transform& other) override;

  private:
    /// @brief The rectangle of the parent (zero size when the parent is not a rect).
    Rect parentRect() const;
    /// @brief Sets `field` and announces the change when the value differs.
    void Change(Vector2& field, Vector2 v);
    Vector2 anchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    float z_ = 0.0f;
};

}  // namespace vantrel::engine
