// The seam between a run and the world outside it. A live run asks the world; a recorded run
// asks it too and writes down every answer with the frame it came in; a replayed run asks the
// recording instead and never touches the network or a real clock. Each boundary of the engine
// and the host (clocks, frame times, web requests, the server connection, window input) asks
// the active tape, if there is one, through the few calls here.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/TapeFile.h"

namespace vantrel::engine {

/// @brief What a recorded fact is about.
enum class TapeChannel : std::uint8_t {
    Start = 1,        ///< the run's set-up
    DataFile = 2,     ///< a file of the data folder at the start: path, bytes
    FrameTime = 3,    ///< a frame's unscaled seconds
    Clock = 4,        ///< a reading of a real clock, in the order asked
    Socket = 5,       ///< an event or log line of the server connection, in its frame
    SocketState = 6,  ///< whether the connection was up when asked, in the order asked
    Web = 7,          ///< a web request's progress or reply, in its frame
    WindowInput = 8,  ///< the window's mouse and keys, in their frame
    Log = 9,          ///< a log line, to find where two runs part
    Seed = 10,        ///< a seed the host gave, in the order given
};

/// @brief A run's recording, being written or played back.
class RunTape {
  public:
    enum class Mode { Record, Replay };

    /// @brief A tape that writes to `writer`.
    explicit RunTape(std::unique_ptr<TapeWriter> writer);
    /// @brief A tape that plays back `entries`.
    explicit RunTape(std::vector<TapeEntry> entries);

    /// @brief The tape in use, or nullptr for a live run.
    static RunTape* active();
    /// @brief Makes `tape` the one in use (nullptr: live); the caller keeps it alive meanwhile.
    static void SetActive(RunTape* tape);
    /// @brief True while a tape records.
    static bool recording();
    /// @brief True while a tape plays back.
    static bool replaying();

    Mode mode() const { return mode_; }

    /// @brief Records `bytes` on `channel` for the current frame (any thread).
    void Put(TapeChannel channel, std::string_view bytes);
    /// @brief Playback: the next entry of `channel`, whatever its frame.
    std::optional<std::string> Next(TapeChannel channel);
    /// @brief Playback: the next entry of `channel` when it was recorded in the current frame
    /// or earlier.
    std::optional<std::string> Due(TapeChannel channel);
    /// @brief Playback: the next entry of `channel` that starts with `prefix` (the number of
    /// one of several things that share the channel), whatever its frame; the prefix is cut off.
    std::optional<std::string> Next(TapeChannel channel, std::string_view prefix);
    /// @brief Playback: the next entry of `channel` recorded in the current frame or earlier
    /// that starts with `prefix`; the prefix is cut off.
    std::optional<std::string> Due(TapeChannel channel, std::string_view prefix);
    /// @brief Playback: every entry of `channel` left.
    std::vector<TapeEntry> TakeAll(TapeChannel channel);
    /// @brief The next number for a thing the run makes that the tape refers to (a web
    /// request), from 0 on each tape, so a replay numbers them as the recorded run did.
    std::uint64_t NextNumber() { return nextNumber_++; }
    /// @brief Writes the end of the recording; throws TapeError when it cannot.
    void Close();

    /// @brief A reading of the world: `live()` when live, recorded when recording, the
    /// recorded reading when replaying (`live()` once the recording has no more).
    static double Reading(TapeChannel channel, const std::function<double()>& live);

  private:
    std::optional<std::string> Take(TapeChannel channel, std::string_view prefix, bool dueOnly);

    Mode mode_;
    std::mutex mutex_;
    std::unique_ptr<TapeWriter> writer_;
    std::map<std::uint8_t, std::deque<TapeEntry>> entries_;
    std::uint64_t nextNumber_ = 0;  // main thread only
};

/// @brief Makes `tape` active while it lives.
class ActiveTape {
  public:
    explicit ActiveTape(RunTape* tape) { RunTape::SetActive(tape); }
    ~ActiveTape() { RunTape::SetActive(nullptr); }
    ActiveTape(const ActiveTape&) = delete;
    ActiveTape& operator=(const ActiveTape&) = delete;
};

}  // namespace vantrel::engine
