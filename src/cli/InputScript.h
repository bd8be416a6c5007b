// Timed input for a run (`--input FILE`): key presses, going to the background and back,
// clicks on scene objects named by path, fingers pressed, moved, released and dragged at screen
// positions or on objects, typed text, native messages to named objects, and quit.
//
// One event per line; blank lines and lines starting with '#' are ignored:
//
//     frame N ACTION [ARGS]     at the start of frame N (the first frame is 0)
//     time S ACTION [ARGS]      at the first frame whose game time is S seconds or more
//
// Actions: `key NAME` (a press: down in that frame, up in the next), `background`,
// `foreground`, `click PATH` (straight to the active scene object at PATH from a root, whatever
// covers it), `press WHERE`, `move WHERE`, `release [WHERE]`, `tap WHERE` (a press, then the
// release in the next frame), `drag WHERE DX DY [steps N]` (a finger, which reaches what the
// pointer hit test finds at its place, as a player's would; WHERE is `X Y` in screen pixels
// from the lower left, or an object PATH meaning the centre of its rectangle; each takes
// `finger F`, 0 by default), `type TEXT...` (typed into the focused input field),
// `message OBJECT METHOD [TEXT...]` (a native message; TEXT is the rest of the line), `quit`.
// Every message about a script has the form `input FILE:LINE: what`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace vantrel::cli {

/// @brief One timed input event.
struct InputEvent {
    enum class Kind {
        Key,
        Background,
        Foreground,
        Click,
        Press,
        Tap,
        Move,
        Release,
        Drag,
        Type,
        Message,
        Quit
    };
    /// @brief True: `frame` says when; false: `time` (game seconds) says when.
    bool byFrame = true;
    std::uint64_t frame = 0;
    double time = 0.0;
    Kind kind = Kind::Quit;
    /// @brief Key name, object path, or message object.
    std::string target;
    /// @brief Message method.
    std::string method;
    /// @brief Message text, or the typed text.
    std::string text;
    /// @brief Finger actions: the screen position when no object path is given (a release
    /// without either stays where the finger is).
    std::optional<engine::Vector2> position;
    /// @brief Drags: how far the finger moves.
    engine::Vector2 offset;
    /// @brief Drags: the number of moves, one per frame.
    int steps = 5;
    int finger = 0;
    /// @brief Line number in the script, for messages.
    int line = 0;
};

/// @brief "input FILE:LINE: WHAT", the one form of every message about an input script.
std::string InputMessage(std::string_view file, int line, std::string_view what);

/// @brief Parses the input script read from `file`; throws std::invalid_argument with an
/// InputMessage for a bad line.
std::vector<InputEvent> ParseInputScript(std::string_view script, std::string_view file);

}  // namespace vantrel::cli
