// Plays a run's timed input script: at the start of each frame, applies every event that is
// due, in file order. It remembers where each finger is held, and spreads a drag over the
// following frames (one move per frame, then the release).
#pragma once

#include <map>
#include <vector>

#include "cli/InputScript.h"
#include "platform/engine/Math.h"

namespace vantrel::cli {

/// @brief The events of an input script still to come.
class InputPlayer {
  public:
    explicit InputPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}

    /// @brief Applies every event due at the start of this frame (by frame number or game
    /// time). An event that cannot apply (no object at its path, a finger that is not down) is
    /// logged as an error naming its line, and the run goes on.
    void ApplyDue();
    /// @brief True while events wait.
    bool pending() const { return !events_.empty(); }

  private:
    void Apply(const InputEvent& event, std::vector<InputEvent>& later);
    void ApplyFinger(const InputEvent& event, std::vector<InputEvent>& later);

    std::vector<InputEvent> events_;
    /// Where each finger held down by the script is.
    std::map<int, engine::Vector2> fingers_;
};

}  // namespace vantrel::cli
