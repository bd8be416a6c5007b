// Where the items of a list sit: lines along the scroll direction, several items to a line,
// with padding, spacing and one of three alignments, and which of them overlap the view. The
// list's full walk and its scroll step both place items through this one formula, so the two
// agree to the bit.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/RectOffset.h"

namespace vantrel::ui {

/// @brief Scroll direction of a list (script numbering).
enum class ListDirection { Vertical = 0, Horizontal = 1 };
/// @brief Alignment of the items within a line (script numbering).
enum class ListAlign { Normal = 0, Center = 1, Invert = 2 };

/// @brief Everything an item's place depends on, besides its own index.
struct ListLayout {
    ListDirection direction = ListDirection::Vertical;
    ListAlign align = ListAlign::Normal;
    engine::RectOffset padding;
    engine::Vector2 spacing;
    /// @brief Template size.
    engine::Vector2 item;
    /// @brief View size.
    engine::Vector2 view;
    /// @brief Content size.
    engine::Vector2 content;
    /// @brief Items per line.
    int capacity = 0;
    /// @brief Number of items.
    int count = 0;

    /// @brief Equal settings place every item at the same spot (floats compare exactly, so a
    /// NaN never matches).
    bool operator==(const ListLayout&) const = default;

    /// @brief Offset of item `index`'s top-left corner from the content's top-left corner, x to
    /// the right, y downwards. Needs capacity >= 1.
    engine::Vector2 Position(int index) const;
    /// @brief True when an item at `position` overlaps the view with the content at
    /// `anchored`; rectangles that only touch do not overlap.
    bool Visible(engine::Vector2 position, engine::Vector2 anchored) const;
    /// @brief Lines that hold the `count` items (0 without capacity).
    int Lines() const;
    /// @brief The lines [first, last] outside which no item can overlap the view with the
    /// content at `anchored` (empty when first > last). False when the lines do not follow
    /// each other at a clear forward step, so that only a walk over every item can tell.
    bool CandidateLines(engine::Vector2 anchored, int& first, int& last) const;
};

/// @brief True when the template plus the spacing is above 0 along both axes. Otherwise
/// consecutive items would not move forward and would all pile up at one place, so a list
/// counts such a layout as one with no room for a single item per line.
bool ListStepsForward(engine::Vector2 spacing, engine::Vector2 item);

/// @brief Items per line of a list (trunc of the room over the item's step; 0 when none fit,
/// and when the steps do not go forward).
int ListCapacity(ListDirection direction, const engine::RectOffset& padding,
                 engine::Vector2 spacing, engine::Vector2 item, engine::Vector2 view);

/// @brief A float truncated toward zero, NaN as 0 and values beyond what a list can use
/// clamped, so that degenerate sizes give no undefined conversion.
int TruncToInt(double value);

}  // namespace vantrel::ui
