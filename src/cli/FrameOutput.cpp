// Screenshots, frame captures and the desktop window of a run.
#include "cli/FrameOutput.h"

#include <cstdio>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/WholeFile.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

/// Makes `dir` (and its parents) when missing; throws UsageError when it is not a folder then.
void MakeFolder(const fs::path& dir, const std::string& what) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The folder's presence decides, not the error code, which only adds detail to the message. A
    // plain file of that name is therefore refused too.
    if (!fs::is_directory(dir)) {
        throw UsageError("cannot create the " + what + " folder '" + dir.string() + "'" +
                         (ec ? ": " + ec.message() : std::string()));
    }
}

void WritePng(const engine::Texture2D& frame, const fs::path& path) {
    try {
        engine::WriteFileAtomically(path, frame.EncodeToPNG(), engine::Durability::Rename);
    } catch (const fs::filesystem_error& e) {
        throw std::runtime_error("cannot write '" + path.string() + "': " + e.code().message());
    }
}

}  // namespace

std::string CaptureFileName(std::uint64_t frame) {
    // The longest name fits: 6 characters, up to 20 digits, 4 for the ending and the terminator
    // make 31. Frame 42 becomes frame-000042.png, and numbers above six digits simply get longer.
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
    return name;
}

FrameOutput::FrameOutput(const RunOptions& options)
    : width_(options.screenWidth),
      height_(options.screenHeight),
      screenshot_(options.screenshotFile),
      captureDir_(options.captureDir),
      every_(options.captureEvery.value_or(1)) {
    // Output paths are checked and folders made before the first frame, so a bad option is
    // reported at start-up and not after a long run.
    if (!screenshot_.empty()) {
        if (fs::is_directory(screenshot_)) {
            throw UsageError("option --screenshot: '" + screenshot_ + "' is a folder");
        }
        const fs::path parent = fs::path(screenshot_).parent_path();
        if (!parent.empty()) {
            MakeFolder(parent, "screenshot");
        }
    }
    if (!captureDir_.empty()) {
        MakeFolder(captureDir_, "capture");
    }
    if (options.window) {
        try {
            window_ = std::make_unique<ui::DesktopWindow>(width_, height_, "vantrel");
        } catch (const std::runtime_error& e) {
            throw UsageError(std::string("option --window: ") + e.what());
        }
    }
}

ui::ScreenCapture& FrameOutput::Capture() {
    // Built on first use, so a run without window, captures or screenshot never creates one.
    if (!capture_) {
        capture_.emplace(width_, height_);
    }
    return *capture_;
}

void FrameOutput::BeforeFrame() {
    if (window_) {
        window_->PumpEvents();
    }
}

void FrameOutput::AfterFrame(std::uint64_t frame) {
    // With every_ at 3, frames 0, 3 and 6 are due. every_ must not be zero when a capture folder
    // is set, as it is the divisor.
    const bool due = !captureDir_.empty() && frame % every_ == 0;
    if (!window_ && !due) {
        return;
    }
    // One drawing serves both the window and the PNG, so they show the same frame.
    const ui::UiRenderer& drawn = Capture().Draw();
    if (window_) {
        window_->Present(drawn);
    }
    if (due) {
        try {
            WritePng(drawn.Capture(), fs::path(captureDir_) / CaptureFileName(frame));
        } catch (const std::runtime_error& e) {
            engine::Log::Error(std::string("frame capture stops: ") + e.what());
            // An empty folder name makes later frames not due, so the error is logged once while
            // the run and its window carry on.
            captureDir_.clear();
        }
    }
}

void FrameOutput::Finish() {
    // A failed write is not caught here, unlike in AfterFrame, so it reaches the caller.
    if (!screenshot_.empty()) {
        WritePng(Capture().Frame(), screenshot_);
    }
}

}  // namespace vantrel::cli
