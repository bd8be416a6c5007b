// The stall test of a download: it gives up when a request's progress has not risen for more
// than a limit of game seconds.
#pragma once

namespace vantrel::app {

/// @brief Watches a request's progress and says when it has stalled too long.
class StallWatchdog {
  public:
    /// @brief Starts watching at game time `now` with the request's progress `progress`.
    StallWatchdog(double now, float progress, double limitSeconds)
        : since_(now), progress_(progress), limit_(limitSeconds) {}

    /// @brief One frame's look: a rise in progress restarts the clock; true once more than the
    /// limit has passed since the last rise (strictly more).
    bool Stalled(double now, float progress) {
        if (progress > progress_) {
            since_ = now;
            progress_ = progress;
        }
        return now - since_ > limit_;
    }

  private:
    double since_;
    float progress_;
    double limit_;
};

}  // namespace vantrel::app
