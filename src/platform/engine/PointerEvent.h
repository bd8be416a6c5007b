// The pointer event record handed to the pointer handlers of components.
#pragma once

#include <initializer_list>
#include <memory>

#include "platform/engine/Math.h"

namespace vantrel::engine {

class SceneObject;

/// @brief The kinds of pointer event a component can handle.
enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

/// @brief A set of pointer event kinds.
class PointerKinds {
  public:
    constexpr PointerKinds() = default;
    constexpr PointerKinds(std::initializer_list<PointerEventKind> kinds) {
        for (const PointerEventKind k : kinds) {
            bits_ |= Bit(k);
        }
    }
    /// @brief Every kind.
    static constexpr PointerKinds All() {
        return {PointerEventKind::Down,      PointerEventKind::Up,   PointerEventKind::Click,
                PointerEventKind::BeginDrag, PointerEventKind::Drag, PointerEventKind::EndDrag,
                PointerEventKind::Scroll};
    }
    constexpr bool Has(PointerEventKind k) const { return (bits_ & Bit(k)) != 0; }
    constexpr PointerKinds operator|(PointerKinds o) const { return FromBits(bits_ | o.bits_); }

  private:
    static constexpr unsigned Bit(PointerEventKind k) { return 1U << static_cast<unsigned>(k); }
    static constexpr PointerKinds FromBits(unsigned bits) {
        PointerKinds p;
        p.bits_ = bits;
        return p;
    }
    unsigned bits_ = 0;
};

/// @brief Which mouse button or touch produced a pointer event.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

/// @brief One pointer event: where the pointer is, where it went down, and what it pressed.
struct PointerEvent {
    /// @brief Finger id for touches, -1 for the left mouse button.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    /// @brief Screen position in pixels, origin at the lower left.
    Vector2 position;
    /// @brief Movement since the previous event of this pointer.
    Vector2 delta;
    /// @brief Where the pointer went down.
    Vector2 pressPosition;
    /// @brief Number of clicks in a quick row (1 for a single click).
    int clickCount = 0;
    /// @brief True between begin drag and end drag.
    bool dragging = false;
    /// @brief Wheel or two-finger scroll amount (scroll events).
    Vector2 scrollDelta;
    /// @brief The scene object the pointer went down on.
    std::weak_ptr<SceneObject> pressed;
    /// @brief The scene object under the pointer now.
    std::weak_ptr<SceneObject> current;
};

}  // namespace vantrel::engine
