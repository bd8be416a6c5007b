// The engine log: formatting and fan-out of lines to standard error, a file and the sinks.
// A flood of one message (a script error every frame) would hide everything else on the
// terminal, so standard error folds repeats into a count; the file and the sinks keep them all.
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <utility>

namespace vantrel::engine {
namespace {

struct LogState {
    LogState() = default;
    LogState(const LogState&) = delete;
    LogState& operator=(const LogState&) = delete;
    ~LogState() { EndRepeats(); }

    /// Standard error shows a run of equal lines once; the count follows when the run ends.
    /// Called with `mutex` held.
    void ToStderr(LogLevel level, const std::string& line) {
        if (line == lastLine) {
            ++repeats;
            return;
        }
        EndRepeats();
        std::cerr << line << '\n';
        lastLine = line;
        lastLevel = level;
    }
    void EndRepeats() {
        if (repeats > 0) {
            const std::string times =
                repeats == 1 ? "once more" : std::to_string(repeats) + " more times";
            std::cerr << Log::Format(lastLevel, "(the message above was repeated " + times + ")")
                      << '\n';
        }
        repeats = 0;
        lastLine.clear();
    }

    std::mutex mutex;
    // Held while sinks run, so that RemoveSink waits for calls in flight on other threads;
    // recursive because a sink may log or remove itself.
    std::recursive_mutex sinkMutex;
    bool toStderr = true;
    std::string lastLine;
    LogLevel lastLevel = LogLevel::Info;
    std::uint64_t repeats = 0;
    std::ofstream file;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string Log::Format(LogLevel level, std::string_view text) {
    std::string line = level == LogLevel::Error ? "[error] " : "[info] ";
    line.append(text);
    return line;
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    const std::string line = Format(level, text);
    LogState& s = State();
    std::lock_guard sinkLock(s.sinkMutex);
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr) {
            s.ToStderr(level, line);
        }
        if (s.file.is_open()) {
            s.file << line << '\n';
            s.file.flush();
        }
        sinks.reserve(s.sinks.size());
        for (const auto& [id, sink] : s.sinks) {
            sinks.push_back(sink);
        }
    }
    for (const auto& sink : sinks) {
        sink(level, text);
    }
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
    // Closing a stream with no open file sets its fail bit, which is dropped here.
    s.file.clear();
    if (path.empty()) {
        return true;
    }
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetStderr(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.EndRepeats();
    s.toStderr = on;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard sinkLock(s.sinkMutex);
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard sinkLock(s.sinkMutex);
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

// id_ is declared last, so mutex_ and lines_ exist before AddSink makes the lambda reachable from
// other threads.
LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel level, std::string_view text) {
          std::lock_guard lock(mutex_);
          lines_.push_back(Log::Format(level, text));
      })) {}

LogCapture::~LogCapture() {
    // Waits for sinks running on other threads, so the lambda cannot touch this object's members
    // once they are destroyed.
    Log::RemoveSink(id_);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Has(std::string_view line) const {
    std::lock_guard lock(mutex_);
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

bool LogCapture::Contains(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [part](const std::string& l) { return l.find(part) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace vantrel::engine
