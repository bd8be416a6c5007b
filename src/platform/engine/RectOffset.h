// Rectangle offsets: four whole-number margins (left, right, top, bottom), as layouts use them
// for padding inside a rectangle.
#pragma once

namespace vantrel::engine {

/// @brief Margins inside a rectangle, in whole units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int left_, int right_, int top_, int bottom_)
        : left(left_), right(right_), top(top_), bottom(bottom_) {}
    constexpr bool operator==(const RectOffset&) const = default;

    /// @brief left + right.
    constexpr int horizontal() const { return left + right; }
    /// @brief top + bottom.
    constexpr int vertical() const { return top + bottom; }
};

}  // namespace vantrel::engine
