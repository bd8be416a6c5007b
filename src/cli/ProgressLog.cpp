// Rate-limited progress lines from the update screen's text.
#include "cli/ProgressLog.h"

#include <utility>

#include "platform/engine/Log.h"

namespace vantrel::cli {
namespace {

/// Game time is a sum of frame steps: five steps of 0.1 s fall a hair short of 0.5 s.
constexpr double kTimeSlack = 1e-9;

/// The text without its digits: the counters change, the phase does not.
std::string PhaseOf(std::string_view text) {
    std::string phase(text);
    std::erase_if(phase, [](char c) { return c >= '0' && c <= '9'; });
    return phase;
}

}  // namespace

ProgressLog::ProgressLog(double interval)
    : ProgressLog(interval, [](std::string_view text) {
          engine::Log::Info("progress: " + std::string(text));
      }) {}

ProgressLog::ProgressLog(double interval, Writer write)
    : interval_(interval), write_(std::move(write)) {}

void ProgressLog::Observe(std::string_view text, double now) {
    if (text.empty() || text == seen_) {
        return;
    }
    seen_ = text;
    std::string phase = PhaseOf(text);
    if (!written_ || phase != phase_) {
        // The last value of the phase that ends goes out before the first of the next.
        Finish();
        phase_ = std::move(phase);
        Write(seen_, now);
    } else if (now - writtenAt_ >= interval_ - kTimeSlack) {
        Write(seen_, now);
    } else {
        held_ = seen_;
    }
}

void ProgressLog::Finish() {
    if (held_) {
        write_(*held_);
        held_.reset();
    }
}

void ProgressLog::Note(std::string_view text) {
    Finish();
    write_(text);
}

void ProgressLog::Write(const std::string& text, double now) {
    held_.reset();
    write_(text);
    written_ = true;
    writtenAt_ = now;
}

}  // namespace vantrel::cli
