// A kept reference to a tween: it stays safe to use after the tween ended and its pool slot
// went to another tween, and then simply finds nothing.
#pragma once

#include <cstdint>

#include "platform/tween/Tween.h"

namespace vantrel::tween {

/// @brief A reference to one use of a tween slot.
class TweenRef {
  public:
    TweenRef() = default;
    explicit TweenRef(Tween* tween) : tween_(tween), serial_(tween ? tween->serial() : 0) {}

    /// @brief The tween while it is active, else null.
    Tween* get() const {
        return tween_ != nullptr && tween_->serial() == serial_ && tween_->active() ? tween_
                                                                                    : nullptr;
    }
    /// @brief True while the tween is active.
    bool active() const { return get() != nullptr; }
    /// @brief Kills the tween when it is still active.
    void Kill(bool complete = false) const {
        if (Tween* t = get()) {
            t->Kill(complete);
        }
    }
    bool operator==(const TweenRef&) const = default;

  private:
    Tween* tween_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace vantrel::tween
