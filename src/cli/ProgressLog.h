// Progress of long work in the log: the runner shows what the update screen's progress text
// says during extraction and download, so a run in a terminal is not silent for minutes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::cli {

/// @brief Writes a changing progress text to the log as "progress: TEXT", at most once per
/// interval of game time within a phase, but always the first and the last value of each phase.
///
/// A phase is a run of texts that differ only in their digits ("Decompression(3/31)",
/// "Decompression(4/31)"); a text of another phase ends the one before it.
class ProgressLog {
  public:
    /// @brief Receives one text to log (without the "progress: " prefix).
    using Writer = std::function<void(std::string_view)>;

    /// @brief Game seconds between two lines of one phase.
    static constexpr double kDefaultInterval = 0.5;

    /// @brief Logs to the engine's info log.
    explicit ProgressLog(double interval = kDefaultInterval);
    /// @brief Logs through `write` (tests).
    ProgressLog(double interval, Writer write);

    /// @brief Looks at the text shown at game time `now`; an empty text is not shown.
    void Observe(std::string_view text, double now);
    /// @brief Ends the watch: writes the last text seen when it was held back.
    void Finish();
    /// @brief Writes `text` at once, after the held-back end of the phase before it.
    void Note(std::string_view text);

  private:
    void Write(const std::string& text, double now);

    double interval_;
    Writer write_;
    std::string seen_;
    std::string phase_;
    double writtenAt_ = 0.0;
    bool written_ = false;
    /// The last text seen when it was not written (the interval had not passed).
    std::optional<std::string> held_;
};

}  // namespace vantrel::cli
