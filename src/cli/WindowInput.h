// The window's mouse and keys on a recorded run: each one goes on the tape in the frame it
// came in, and, with --record-input, into an input script that plays the same run again.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/RunTape.h"

namespace vantrel::cli {

/// @brief What the window did in one go: an injection, or quit (closing the window).
struct WindowAction {
    std::optional<engine::InjectedInput> input;  ///< none: quit
};

/// @brief The bytes of `action` on the tape.
std::string EncodeWindowAction(const WindowAction& action);
/// @brief Reads an action back; throws engine::TapeError when the bytes are damaged.
WindowAction DecodeWindowAction(const std::string& bytes);

/// @brief The input script line that does what `action` did at the start of `frame` ("frame 12
/// press 100.5 200.5 finger 0"), or a comment for what an input script cannot say (a scroll, a
/// key let go).
std::string InputScriptLine(std::uint64_t frame, const WindowAction& action);

/// @brief Keeps what the window does during a recorded run.
class WindowInputRecorder {
  public:
    /// @brief `tape` may be null (not recorded); `scriptFile` may be empty (no input script).
    /// Throws UsageError when the script cannot be created.
    WindowInputRecorder(engine::RunTape* tape, const std::string& scriptFile);

    /// @brief Keeps `action`, done at the start of the current frame.
    void Keep(const WindowAction& action);
    /// @brief Flushes the input script; false when it could not be written.
    bool Finish();

  private:
    engine::RunTape* tape_;
    std::ofstream script_;
};

}  // namespace vantrel::cli
