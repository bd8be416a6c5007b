// What a run makes of its frames: a PNG of the last one (--screenshot), PNGs of every N-th one
// (--capture DIR --every N), and a desktop window that shows each frame and takes the mouse and
// keyboard as the phone's input (--window).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cli/RunOptions.h"
#include "platform/engine/ui/DesktopWindow.h"
#include "platform/engine/ui/ScreenCapture.h"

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
    /// @brief After frame `frame` (counted from 0) ran: shows it and captures it when due. A
    /// capture that cannot be written is logged and ends capturing; the run goes on.
    void AfterFrame(std::uint64_t frame);
    /// @brief After the last frame: writes the screenshot; throws std::runtime_error naming the
    /// file when it cannot.
    void Finish();

  private:
    ui::ScreenCapture& Capture();

    int width_;
    int height_;
    std::string screenshot_;
    std::string captureDir_;
    std::uint64_t every_ = 1;
    std::optional<ui::ScreenCapture> capture_;
    std::unique_ptr<ui::DesktopWindow> window_;
};

}  // namespace vantrel::cli
