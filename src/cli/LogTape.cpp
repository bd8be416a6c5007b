// Recording and comparing the log of a run.
#include "cli/LogTape.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace vantrel::cli {

using engine::Log;

// The sink keeps a reference to the tape, so the tape must outlive this recorder.
LogRecorder::LogRecorder(engine::RunTape& tape)
    : sink_(Log::AddSink([&tape](engine::LogLevel level, std::string_view text) {
          tape.Put(engine::TapeChannel::Log, Log::Format(level, text));
      })) {}

LogRecorder::~LogRecorder() {
    Log::RemoveSink(sink_);
}

// The sink is the last member to be set up, so the recorded lines, renames and counters exist
// before `Compare` can be called.
LogComparison::LogComparison(std::vector<engine::TapeEntry> recorded,
                             std::vector<std::pair<std::string, std::string>> renames)
    : recorded_(std::move(recorded)),
      renames_(std::move(renames)),
      sink_(Log::AddSink([this](engine::LogLevel level, std::string_view text) {
          Compare(Log::Format(level, text));
      })) {
    // An empty search text matches at every position, so the loop in `Compare` would never end.
    // Pairs with equal sides would change nothing.
    std::erase_if(renames_, [](const auto& rename) {
        return rename.first.empty() || rename.first == rename.second;
    });
}

LogComparison::~LogComparison() {
    Log::RemoveSink(sink_);
}

void LogComparison::Compare(std::string line) {
    // Renames run in order, each on the result of the one before. The search resumes after the
    // inserted text, so a replacement that contains its own search text still ends.
    for (const auto& [from, to] : renames_) {
        for (auto at = line.find(from); at != std::string::npos;
             at = line.find(from, at + to.size())) {
            line.replace(at, from.size(), to);
        }
    }
    const std::size_t index = next_++;
    if (parting_) {
        return;
    }
    if (index >= recorded_.size()) {
        parting_ = LogParting{engine::Time::frameCount(), {}, std::move(line)};
    } else if (recorded_[index].bytes != line) {
        parting_ = LogParting{engine::Time::frameCount(), recorded_[index].bytes, std::move(line)};
    }
}

std::optional<LogParting> LogComparison::Finish() {
    Log::RemoveSink(sink_);
    sink_ = -1;
    // With 5 recorded lines and 3 replayed, the parting is entry 3, given with its recorded frame
    // and no replayed line.
    if (!parting_ && next_ < recorded_.size()) {
        parting_ = LogParting{recorded_[next_].frame, recorded_[next_].bytes, {}};
    }
    return parting_;
}

}  // namespace vantrel::cli
