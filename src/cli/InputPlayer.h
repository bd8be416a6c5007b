// Plays a run's timed input script: at the start of each frame, applies every event that is
// due, in file order. It remembers where each finger is held, and spreads a drag over the
// following frames (one move per frame, then the release).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli/InputScript.h"
#include "platform/engine/Math.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::cli {

/// @brief The events of an input script still to come.
class InputPlayer {
  public:
    /// @brief The events of the script read from `file` (named in messages).
    InputPlayer(std::vector<InputEvent> events, std::string file)
        : events_(std::move(events)), file_(std::move(file)) {}

    /// @brief Applies every event due at the start of this frame (by frame number or game
    /// time). An event that cannot apply (no object at its path, a finger that is not down) is
    /// logged as an error naming its line, and the run goes on.
    void ApplyDue();
    /// @brief Adds an event; one that is due already applies at the next `ApplyDue`.
    void Add(InputEvent event) { events_.push_back(std::move(event)); }
    /// @brief True while events wait.
    bool pending() const { return !events_.empty(); }

  private:
    void Apply(const InputEvent& event, std::vector<InputEvent>& later);
    void ApplyFinger(const InputEvent& event, std::vector<InputEvent>& later);
    void Fault(const InputEvent& event, const std::string& why) const;
    std::shared_ptr<engine::SceneObject> TargetOf(const InputEvent& event) const;

    std::vector<InputEvent> events_;
    std::string file_;
    /// Where each finger held down by the script is.
    std::map<int, engine::Vector2> fingers_;
};

}  // namespace vantrel::cli
