// Frame statistics of a run (--stats): how long each phase of a frame took, summed up at the
// end as one line per phase with its median and 99th percentile.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief The phases of a frame, in the order the statistics list them.
enum class StatsPhase {
    /// Every step of the engine's frame but the UI rebuild: input, the scripts' per-frame
    /// steps, routines, tweens, the end of the frame (not the wait for the frame rate).
    Scripts,
    /// The UI rebuild pass.
    UiRebuild,
    /// Collecting the canvases' draw list and drawing it.
    Draw,
    /// Copying a captured frame and encoding it as PNG (on a worker thread).
    Encode,
    /// Showing the frame in the window.
    Present,
};

/// @brief Durations of each phase, one per frame that ran it.
class FrameStats {
  public:
    /// @brief Records that `phase` took `seconds` in one frame.
    void Add(StatsPhase phase, double seconds);
    /// @brief "stats: PHASE median X ms p99 Y ms" for each phase that ran, in phase order.
    std::vector<std::string> Lines() const;

  private:
    static constexpr std::size_t kPhases = 5;
    std::array<std::vector<double>, kPhases> samples_;
};

}  // namespace vantrel::cli
