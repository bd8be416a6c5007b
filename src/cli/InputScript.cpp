// Parser of the runner's timed input scripts.
#include "cli/InputScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/TextSplit.h"

namespace vantrel::cli {
namespace {

/// Where a line of the script is, for messages: the file's name and the line number.
struct Where {
    std::string_view file;
    int line = 0;
};

// Ends the parse by throwing, so callers need no return after it and may rely on the condition
// they have just checked.
[[noreturn]] void Fail(const Where& at, const std::string& why) {
    throw std::invalid_argument(InputMessage(at.file, at.line, why));
}

template <class T>
T Number(const Where& line, const std::string& text) {
    // The whole text must be used up: "12x" and an empty text both fail, as does a value too large
    // for T. For an unsigned T such as the frame number, "-1" fails too, since `from_chars` takes
    // a minus sign only for signed types.
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        Fail(line, "'" + text + "' is not a valid number");
    }
    return value;
}

/// The most fingers a script may hold down at once (fingers 0 to kFingers - 1).
constexpr int kFingers = 10;
/// The most moves of one drag.
constexpr int kMaxSteps = 10000;

/// True when `text` is a whole finite number.
bool IsNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // `from_chars` also reads "inf" and "nan", so the finite test is needed to refuse them. As the
    // first argument of a finger action, such a word is then taken as an object path.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Tests first so that the message speaks of a screen coordinate; the call to `Number` then parses
// text already known to be good.
float Coordinate(const Where& line, const std::string& text) {
    if (!IsNumber(text)) {
        Fail(line, "'" + text + "' is not a valid screen coordinate");
    }
    return Number<float>(line, text);
}

/// Reads a finger action's arguments: WHERE (required unless `optionalWhere`), then for drags
/// DX DY, then `finger F` and `steps N` in any order.
void ReadPointer(const Where& line, const std::string& action, std::istringstream& in,
                 InputEvent& event, bool optionalWhere) {
    // All words are collected first so that the code below can look one ahead. This also empties
    // the stream, so the check for extra words in `ParseInputScript` finds nothing left after a
    // finger action.
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    std::size_t i = 0;
    // These two words start an option, so an object whose whole path is "finger" or "steps" cannot
    // be given as WHERE.
    const auto keyword = [](const std::string& w) { return w == "finger" || w == "steps"; };
    if (i < words.size() && !keyword(words[i])) {
        // A first word that reads as a number always starts X Y, so an object with a path such as
        // "7" cannot be named here. `press 100` fails on the count, and `press 100 finger 1` fails
        // because "finger" is no coordinate.
        if (IsNumber(words[i])) {
            if (i + 1 >= words.size()) {
                Fail(line, action + " needs X Y or an object path");
            }
            event.position =
                engine::Vector2{Coordinate(line, words[i]), Coordinate(line, words[i + 1])};
            i += 2;
        } else {
            event.target = words[i++];
        }
    } else if (!optionalWhere) {
        Fail(line, action + " needs X Y or an object path");
    }
    if (event.kind == InputEvent::Kind::Drag) {
        // For `drag 10 20 30 40 steps 4`, i is 2 here: the position is (10, 20), the offset
        // becomes (30, 40), and i moves to 4, at "steps". After an object path, i would be 1.
        if (i + 1 >= words.size() || keyword(words[i])) {
            Fail(line, "drag needs how far to move: DX DY after where it starts");
        }
        event.offset = {Coordinate(line, words[i]), Coordinate(line, words[i + 1])};
        i += 2;
    }
    // Options are read in pairs, and a repeated one replaces the earlier value. A keyword with no
    // value after it, or `steps` on anything but a drag, falls through to the "unexpected"
    // message.
    while (i < words.size()) {
        const std::string& word = words[i];
        if (word == "finger" && i + 1 < words.size()) {
            event.finger = Number<int>(line, words[i + 1]);
            if (event.finger < 0 || event.finger >= kFingers) {
                Fail(line, "the finger must be 0 to " + std::to_string(kFingers - 1));
            }
        } else if (word == "steps" && i + 1 < words.size() &&
                   event.kind == InputEvent::Kind::Drag) {
            event.steps = Number<int>(line, words[i + 1]);
            if (event.steps < 1 || event.steps > kMaxSteps) {
                Fail(line, "a drag takes 1 to " + std::to_string(kMaxSteps) + " steps");
            }
        } else {
            std::string why = "unexpected '";
            why += word;
            why += "' after ";
            why += action;
            Fail(line, why);
        }
        i += 2;
    }
}

/// The rest of the stream after one separating space, or "".
std::string Rest(std::istringstream& in) {
    std::string rest;
    // Reading a word with `>>` stops before the space that follows it. Just that one is dropped,
    // so further leading spaces belong to the text: two spaces before "hi" give " hi".
    if (in.peek() == ' ') {
        in.get();
    }
    std::getline(in, rest);
    return rest;
}

}  // namespace

std::string InputMessage(std::string_view file, int line, std::string_view what) {
    std::string text = "input ";
    text.append(file).append(":").append(std::to_string(line)).append(": ").append(what);
    return text;
}

// Returns the events in file order, whatever their times; `ApplyDue` tests each one, so the script
// need not be sorted. The first bad line throws, so a caller never gets part of a script.
std::vector<InputEvent> ParseInputScript(std::string_view script, std::string_view file) {
    static const std::map<std::string, InputEvent::Kind> kinds = {
        {"key", InputEvent::Kind::Key},
        {"background", InputEvent::Kind::Background},
        {"foreground", InputEvent::Kind::Foreground},
        {"click", InputEvent::Kind::Click},
        {"press", InputEvent::Kind::Press},
        {"tap", InputEvent::Kind::Tap},
        {"move", InputEvent::Kind::Move},
        {"release", InputEvent::Kind::Release},
        {"drag", InputEvent::Kind::Drag},
        {"type", InputEvent::Kind::Type},
        {"message", InputEvent::Kind::Message},
        {"quit", InputEvent::Kind::Quit},
    };
    std::vector<InputEvent> events;
    Where number{file, 0};
    for (std::string& raw : engine::SplitLines(script)) {
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // real place in the file.
        ++number.line;
        // Files with CRLF line ends leave a '\r' here. Reading words would skip it as white space,
        // but `Rest` would keep it in typed or message text.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        std::istringstream in(raw);
        std::string when;
        // The test looks at the first word, not the first column, so an indented '#' also starts a
        // comment.
        if (!(in >> when) || when[0] == '#') {
            continue;
        }
        InputEvent event;
        event.line = number.line;
        std::string at;
        std::string action;
        if (!(in >> at >> action)) {
            Fail(number, "expected 'frame N ACTION' or 'time S ACTION'");
        }
        if (when == "frame") {
            event.frame = Number<std::uint64_t>(number, at);
        } else if (when == "time") {
            event.byFrame = false;
            event.time = Number<double>(number, at);
            // An infinite time would never come due and would keep `pending()` true for good. NaN
            // has to be caught by the finite test, since comparing it with 0 is false.
            if (!std::isfinite(event.time) || event.time < 0) {
                Fail(number, "the time must be 0 or more seconds");
            }
        } else {
            Fail(number, "unknown timing '" + when + "' (frame or time)");
        }
        const auto kind = kinds.find(action);
        if (kind == kinds.end()) {
            Fail(number, "unknown action '" + action + "'");
        }
        event.kind = kind->second;
        switch (event.kind) {
            case InputEvent::Kind::Key:
                if (!(in >> event.target)) {
                    Fail(number, "key needs a key name");
                }
                // Checked now so that a wrong name stops the parse with its line number, and so
                // that `InputPlayer::Apply` can dereference the result.
                if (!engine::ParseKeyCode(event.target)) {
                    Fail(number, "unknown key '" + event.target + "'");
                }
                break;
            case InputEvent::Kind::Click:
                if (!(in >> event.target)) {
                    Fail(number, "click needs a path");
                }
                break;
            case InputEvent::Kind::Press:
            case InputEvent::Kind::Tap:
            case InputEvent::Kind::Move:
            case InputEvent::Kind::Drag:
            case InputEvent::Kind::Release:
                // Only a release may leave out WHERE, as the player then uses the place where the
                // finger is held.
                ReadPointer(number, action, in, event, event.kind == InputEvent::Kind::Release);
                break;
            case InputEvent::Kind::Type:
                event.text = Rest(in);
                if (event.text.empty()) {
                    Fail(number, "type needs the text to type");
                }
                break;
            case InputEvent::Kind::Message:
                if (!(in >> event.target >> event.method)) {
                    Fail(number, "message needs OBJECT METHOD [TEXT]");
                }
                event.text = Rest(in);
                break;
            case InputEvent::Kind::Background:
            case InputEvent::Kind::Foreground:
            case InputEvent::Kind::Quit:
                break;
        }
        std::string extra;
        // Typed text and message text have already taken the rest of the line. For the other
        // actions a leftover word is an error, as in `quit now`.
        if (event.kind != InputEvent::Kind::Message && event.kind != InputEvent::Kind::Type &&
            in >> extra) {
            std::string why = "unexpected '";
            why += extra;
            why += "' after ";
            why += action;
            Fail(number, why);
        }
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace vantrel::cli
