// Screenshots, frame captures and the desktop window of a run.
#include "cli/FrameOutput.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

/// Makes `dir` (and its parents) when missing; throws UsageError when it is not a folder then.
void MakeFolder(const fs::path& dir, const std::string& what) {
    // The error is kept rather than thrown, because the check below decides: a folder that is
    // there afterwards is good enough, and `ec` merely adds the reason to the message.
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        throw UsageError("cannot create the " + what + " folder '" + dir.string() + "'" +
                         (ec ? ": " + ec.message() : std::string()));
    }
}

/// Seconds since `start`.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::string CaptureFileName(std::uint64_t frame) {
    // The longest 64-bit number has 20 digits, which makes 31 bytes with the terminator. Numbers
    // are padded to six digits, so names sort in frame order up to frame 999999.
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
    return name;
}

// Problems with folders or the window surface here as UsageError, before a frame has run. Without
// a given interval `every_` is 1, which captures each frame.
FrameOutput::FrameOutput(const RunOptions& options)
    : width_(options.screenWidth),
      height_(options.screenHeight),
      screenshot_(options.screenshotFile),
      captureDir_(options.captureDir),
      every_(options.captureEvery.value_or(1)) {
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
        // The writer exists only when a capture folder was given, so later steps test `writer_` to
        // know whether frames are captured.
        writer_ = std::make_unique<engine::ui::ScreenCaptureWriter>();
    }
    if (options.stats) {
        stats_.emplace();
    }
    if (options.window) {
        try {
            window_ = std::make_unique<engine::ui::DesktopWindow>(width_, height_, "vantrel");
        } catch (const std::runtime_error& e) {
            throw UsageError(std::string("option --window: ") + e.what());
        }
    }
}

// Made on first use, so a run with no window, capture or screenshot never creates it.
engine::ui::ScreenCapture& FrameOutput::Capture() {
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
    if (stats_) {
        const engine::FrameCost& cost = engine::Engine::Instance().lastFrameCost();
        stats_->Add(StatsPhase::Scripts, cost.steps);
        stats_->Add(StatsPhase::UiRebuild, cost.rebuild);
    }
    // Asked on each frame, due or not, so a failed write is logged soon after it happens;
    // `failed()` then keeps further frames from being captured.
    ReportCaptureFailure();
    // Counting starts at 0: with `every_` 3, frames 0, 3 and 6 are due.
    const bool due = writer_ && !writer_->failed() && frame % every_ == 0;
    if (!window_ && !due) {
        return;
    }
    auto start = std::chrono::steady_clock::now();
    // One drawing serves both the window and the capture.
    const engine::ui::UiRenderer& drawn = Capture().Draw();
    if (stats_) {
        stats_->Add(StatsPhase::Draw, SecondsSince(start));
    }
    if (window_) {
        // The clock starts again so that the time of presenting does not include drawing.
        start = std::chrono::steady_clock::now();
        window_->Present(drawn);
        if (stats_) {
            stats_->Add(StatsPhase::Present, SecondsSince(start));
        }
    }
    if (due) {
        start = std::chrono::steady_clock::now();
        // The time of this copy goes to the writer with the image; the Encode figures reach the
        // statistics in Finish.
        engine::Texture2D image = drawn.Capture();
        writer_->Add(std::filesystem::path(captureDir_) / CaptureFileName(frame), std::move(image),
                     SecondsSince(start));
    }
}

void FrameOutput::ReportCaptureFailure() {
    if (const auto failure = writer_ ? writer_->TakeFailure() : std::nullopt) {
        engine::Log::Error("frame capture stops: " + *failure);
    }
}

void FrameOutput::Finish() {
    if (writer_) {
        // Flushing comes first, so that failures and encode times of frames still queued are
        // included below.
        writer_->Flush();
        ReportCaptureFailure();
        if (stats_) {
            for (const double seconds : writer_->TakeEncodeTimes()) {
                stats_->Add(StatsPhase::Encode, seconds);
            }
        }
    }
    // Without a window or capture, this is the first time the run draws anything through
    // Capture().
    if (!screenshot_.empty()) {
        engine::ui::ScreenCaptureWriter::StoreAtomically(screenshot_,
                                                         Capture().Frame().EncodeToPNG());
    }
}

std::vector<std::string> FrameOutput::StatsLines() const {
    return stats_ ? stats_->Lines() : std::vector<std::string>{};
}

}  // namespace vantrel::cli
