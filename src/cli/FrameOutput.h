// What a run makes of its frames: a PNG of the last one (--screenshot), PNGs of every N-th one
// (--capture DIR --every N, encoded on worker threads), a desktop window that shows each frame
// and takes the mouse and keyboard as the phone's input (--window), and the time each phase
// of a frame took (--stats).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/FrameStats.h"
#include "cli/RunOptions.h"
#include "platform/engine/ui/DesktopWindow.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/engine/ui/ScreenCaptureWriter.h"

namespace vantrel::cli {

/// @brief The name of a captured frame's file: "frame-000042.png" for frame 42.
std::string CaptureFileName(std::uint64_t frame);

/// @brief Draws the frames a run was asked to show or keep.
class FrameOutput {
  public:
    /// @brief Prepares the screenshot's and the capture's folders and opens the window; throws
    /// UsageError when a folder cannot be made or no window can be opened.
    explicit FrameOutput(const RunOptions& options);

    /// @brief Before a frame: the window's events become that frame's input.
    void BeforeFrame();
    /// @brief After frame `frame` (counted from 0) ran: shows it and captures it when due. The
    /// first capture that cannot be written is logged once ("frame capture stops: ...") and
    /// ends capturing; the run goes on.
    void AfterFrame(std::uint64_t frame);
    /// @brief After the last frame: waits for every captured frame to be written, then writes
    /// the screenshot; throws std::runtime_error naming the file when it cannot.
    void Finish();
    /// @brief With --stats, one line per phase of a frame that ran (see FrameStats).
    std::vector<std::string> StatsLines() const;

  private:
    engine::ui::ScreenCapture& Capture();
    void ReportCaptureFailure();

    int width_;
    int height_;
    std::string screenshot_;
    std::string captureDir_;
    std::uint64_t every_ = 1;
    std::optional<engine::ui::ScreenCapture> capture_;
    std::unique_ptr<engine::ui::DesktopWindow> window_;
    std::optional<FrameStats> stats_;
    /// Last, so that its workers finish the queued frames first when the output goes away.
    std::unique_ptr<engine::ui::ScreenCaptureWriter> writer_;
};

}  // namespace vantrel::cli
