// The list's layout arithmetic.
#include "ui/UIListLayout.h"

#include <algorithm>
#include <cmath>

namespace vantrel::ui {

namespace {

// 16777216, the bound up to which a float holds whole numbers exactly; it also lies well inside
// int, so the cast in TruncToInt is defined.
constexpr double kIntLimit = 1 << 24;

}  // namespace

int TruncToInt(double value) {
    if (std::isnan(value)) {
        // Needs its own case because std::clamp would hand a NaN through, and casting that to int
        // is undefined.
        return 0;
    }
    // 2.9 gives 2, -0.5 gives 0, and an infinity ends at plus or minus kIntLimit.
    return static_cast<int>(std::clamp(std::trunc(value), -kIntLimit, kIntLimit));
}

bool ListStepsForward(engine::Vector2 spacing, engine::Vector2 item) {
    // Written as "above 0" so that NaN sizes count as not going forward.
    return item.x + spacing.x > 0.0f && item.y + spacing.y > 0.0f;
}

int ListCapacity(ListDirection direction, const engine::RectOffset& padding,
                 engine::Vector2 spacing, engine::Vector2 item, engine::Vector2 view) {
    if (!ListStepsForward(spacing, item)) {
        return 0;
    }
    if (direction == ListDirection::Vertical) {
        // One spacing is added to the room because n items have just n - 1 gaps. With a view of
        // 320, paddings of 20 together, items of 96 and spacing 6, (6 + 320 - 20) / 102 gives
        // exactly 3; without the added 6 it would truncate to 2.
        return TruncToInt((spacing.x + view.x - static_cast<float>(padding.horizontal())) /
                          (item.x + spacing.x));
    }
    return TruncToInt((spacing.y + view.y - static_cast<float>(padding.vertical())) /
                      (item.y + spacing.y));
}

engine::Vector2 ListLayout::Position(int index) const {
    const bool vertical = direction == ListDirection::Vertical;
    const int line = index / capacity;
    const int place = index % capacity;
    const auto column = static_cast<float>(vertical ? place : line);
    const auto row = static_cast<float>(vertical ? line : place);
    const float stepX = item.x + spacing.x;
    const float stepY = item.y + spacing.y;
    switch (align) {
        case ListAlign::Normal:
            break;
        case ListAlign::Invert: {
            float x = static_cast<float>(padding.right) + column * stepX;
            float y = static_cast<float>(padding.bottom) + row * stepY;
            // Just the axis across the lines is mirrored, using the view's size. Along the scroll
            // direction the lines still run forwards, but start after the bottom or right padding,
            // and CandidateLines has to use the same base.
            if (vertical) {
                x = view.x - x - item.x;
            } else {
                y = view.y - y - item.y;
            }
            return {x, y};
        }
        case ListAlign::Center: {
            const bool shortLast = line == count / capacity && count % capacity != 0;
            const auto k = static_cast<float>(shortLast ? count - line * capacity : capacity);
            // Half paddings in whole units, as the margins are.
            const int halfLeft = padding.left / 2;
            const int halfRight = padding.right / 2;
            const int halfTop = padding.top / 2;
            const int halfBottom = padding.bottom / 2;
            if (vertical) {
                // k steps include one trailing gap, which is taken off: three items of 100 with
                // spacing 10 measure 320, so without padding they start at 40 in a content 400
                // wide.
                const float length = k * stepX - spacing.x;
                return {content.x * 0.5f + static_cast<float>(halfLeft) -
                            static_cast<float>(halfRight) - length * 0.5f + column * stepX,
                        static_cast<float>(padding.top) + row * stepY};
            }
            const float length = k * stepY - spacing.y;
            return {static_cast<float>(padding.left) + column * stepX,
                    content.y * 0.5f + static_cast<float>(halfTop) -
                        static_cast<float>(halfBottom) - length * 0.5f + row * stepY};
        }
    }
    return {static_cast<float>(padding.left) + column * stepX,
            static_cast<float>(padding.top) + row * stepY};
}

bool ListLayout::Visible(engine::Vector2 position, engine::Vector2 anchored) const {
    // Moves the corner from content space into view space. Scrolling down raises anchored.y while
    // scrolling right lowers anchored.x, hence the opposite signs. At anchored.y 100, an item at y
    // 80 and 40 high spans -20 to 20 and is visible.
    engine::Vector2 corner = position;
    if (direction == ListDirection::Vertical) {
        corner.y -= anchored.y;
    } else {
        corner.x += anchored.x;
    }
    return corner.x < view.x && corner.x + item.x > 0.0f && corner.y < view.y &&
           corner.y + item.y > 0.0f;
}

int ListLayout::Lines() const {
    if (capacity < 1) {
        return 0;
    }
    // Rounds up: 7 items at capacity 3 fill two lines and start a third.
    return count / capacity + (count % capacity != 0 ? 1 : 0);
}

bool ListLayout::CandidateLines(engine::Vector2 anchored, int& first, int& last) const {
    const bool vertical = direction == ListDirection::Vertical;
    const bool invert = align == ListAlign::Invert;
    // Along the scroll direction line l starts at base + l * step in content space; it can
    // be seen while that start lies strictly between `low` and `high`.
    double base = 0.0;
    double step = 0.0;
    double low = 0.0;
    double high = 0.0;
    if (vertical) {
        base = invert ? padding.bottom : padding.top;
        step = static_cast<double>(item.y) + spacing.y;
        low = static_cast<double>(anchored.y) - item.y;
        high = static_cast<double>(anchored.y) + view.y;
    } else {
        base = invert ? padding.right : padding.left;
        step = static_cast<double>(item.x) + spacing.x;
        low = -static_cast<double>(anchored.x) - item.x;
        high = static_cast<double>(view.x) - anchored.x;
    }
    const int lines = Lines();
    // The step test is negated so that a NaN step fails it too. The caller must not use first and
    // last after false, as they are left unset.
    if (!(step >= 1e-3) || !std::isfinite(step) || !std::isfinite(low) || !std::isfinite(high)) {
        return false;
    }
    // The items' own positions are computed in float: widen the range by the most that float
    // rounding can move a line, plus one line, so that the exact test decides at the edges.
    const double magnitude = std::abs(base) + lines * step + std::abs(low) + std::abs(high);
    const double margin = 1.0 + std::ceil(magnitude * 1e-6 / step);
    const double lo = std::floor((low - base) / step) - margin;
    const double hi = std::ceil((high - base) / step) + margin;
    // The clamps allow first to reach lines and last to reach -1, so a range wholly past either
    // end, or a list without lines, comes out as first > last.
    first = static_cast<int>(std::clamp(lo, 0.0, static_cast<double>(lines)));
    last = static_cast<int>(std::clamp(hi, -1.0, static_cast<double>(lines - 1)));
    return true;
}

}  // namespace vantrel::ui
