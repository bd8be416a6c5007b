// The engine log: one line per message, "[info] text" or "[error] text", written to standard
// error, optionally to a file, and to any number of sinks (tests capture lines with LogCapture).
// On standard error a message repeated right after itself is shown once, followed by
// "(the message above was repeated N more times)" when something else is logged.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::engine {

/// @brief Severity of a log line.
enum class LogLevel { Info, Error };

/// @brief The process-wide engine log; safe to use from any thread.
class Log {
  public:
    /// @brief A receiver of log lines: level and text without the level prefix.
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// @brief Writes "[info] text".
    static void Info(std::string_view text);
    /// @brief Writes "[error] text".
    static void Error(std::string_view text);
    /// @brief Writes one line at the given level.
    static void Write(LogLevel level, std::string_view text);

    /// @brief Also appends every line to the file at `path` (empty: stop); false if it cannot
    /// be opened.
    static bool SetFile(const std::string& path);
    /// @brief Turns the copy on standard error on or off (on by default).
    static void SetStderr(bool on);
    /// @brief Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    /// @brief The full line as written: "[info] text" or "[error] text".
    static std::string Format(LogLevel level, std::string_view text);
};

/// @brief Collects log lines while it lives (for tests).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// @brief The formatted lines captured so far ("[error] text").
    std::vector<std::string> lines() const;
    /// @brief True when a captured line equals `line` exactly.
    bool Has(std::string_view line) const;
    /// @brief True when a captured line contains `part`.
    bool Contains(std::string_view part) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    int id_;
};

}  // namespace vantrel::engine
