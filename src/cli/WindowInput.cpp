// Window input on the tape and as input script lines.
#include "cli/WindowInput.h"

#include <array>
#include <charconv>
#include <utility>

#include "cli/UsageError.h"
#include "platform/engine/Time.h"

namespace vantrel::cli {
namespace {

using Kind = engine::InjectedInput::Kind;
using engine::KeyCode;

// The tape's code for closing the window; the injections use their Kind's value.
constexpr std::uint64_t kQuitCode = 100;

// Without a precision, to_chars writes the shortest text that reads back as the same float, so
// 100.5 becomes "100.5". It also ignores the locale, which keeps the decimal point a point.
std::string Number(float value) {
    std::array<char, 32> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() ? std::string(text.data(), end) : std::string("0");
}

std::string At(const engine::InjectedInput& input) {
    return Number(input.position.x) + " " + Number(input.position.y);
}

/// The input script's name of a key ("Escape", "A", "Alpha1").
std::string KeyName(KeyCode key) {
    static constexpr std::array<std::pair<KeyCode, const char*>, 12> kNamed{{
        {KeyCode::None, "None"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::Return, "Return"},
        {KeyCode::Space, "Space"},
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::Tab, "Tab"},
        {KeyCode::UpArrow, "UpArrow"},
        {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::Menu, "Menu"},
        {KeyCode::Home, "Home"},
    }};
    // The table goes first, because the arithmetic below only suits letters and digits.
    for (const auto& [k, name] : kNamed) {
        if (k == key) {
            return name;
        }
    }
    const int code = static_cast<int>(key);
    if (code >= static_cast<int>(KeyCode::A) && code <= static_cast<int>(KeyCode::Z)) {
        return std::string(1, static_cast<char>('A' + (code - static_cast<int>(KeyCode::A))));
    }
    // Whatever is left counts as a digit key: Alpha0 + 1 gives "Alpha1". A new key that is neither
    // a letter nor a digit therefore needs a row in kNamed.
    return "Alpha" + std::to_string(code - static_cast<int>(KeyCode::Alpha0));
}

}  // namespace

// The order of the fields is the format: DecodeWindowAction must read them in the same order and
// with the matching calls. Each injection writes all of its fields, even those its kind has no use
// for, so the reader needs no layout per kind.
std::string EncodeWindowAction(const WindowAction& action) {
    engine::TapeOut out;
    // Quit is the bare code with no fields after it.
    if (!action.input) {
        return out.Uint(kQuitCode).str();
    }
    const engine::InjectedInput& in = *action.input;
    out.Uint(static_cast<std::uint64_t>(in.kind)).Int(in.pointerId);
    out.Double(in.position.x).Double(in.position.y).Double(in.delta.x).Double(in.delta.y);
    out.Uint(static_cast<std::uint64_t>(in.key)).Bytes(in.text);
    return out.str();
}

// Numbers from the tape are checked before they are cast to an enum. The floats were widened to
// double for the tape, so narrowing them here gives back the same values.
WindowAction DecodeWindowAction(const std::string& bytes) {
    engine::TapeIn in(bytes);
    const std::uint64_t code = in.Uint();
    // Decided before anything else is read, as no fields follow a quit.
    if (code == kQuitCode) {
        return {};
    }
    // The bound takes Text as the highest Kind; a kind numbered above it would be refused until
    // the bound moves.
    if (code > static_cast<std::uint64_t>(Kind::Text)) {
        throw engine::TapeError("damaged: unknown window input " + std::to_string(code));
    }
    engine::InjectedInput input;
    input.kind = static_cast<Kind>(code);
    input.pointerId = static_cast<int>(in.Int());
    input.position.x = static_cast<float>(in.Double());
    input.position.y = static_cast<float>(in.Double());
    input.delta.x = static_cast<float>(in.Double());
    input.delta.y = static_cast<float>(in.Double());
    const std::uint64_t key = in.Uint();
    // Alpha9 plays the same part for keys as Text does for kinds.
    if (key > static_cast<std::uint64_t>(KeyCode::Alpha9)) {
        throw engine::TapeError("damaged: unknown key " + std::to_string(key));
    }
    input.key = static_cast<KeyCode>(key);
    input.text = in.Bytes();
    return {input};
}

std::string InputScriptLine(std::uint64_t frame, const WindowAction& action) {
    const std::string when = "frame " + std::to_string(frame) + " ";
    if (!action.input) {
        return when + "quit";
    }
    const engine::InjectedInput& in = *action.input;
    const std::string finger = " finger " + std::to_string(in.pointerId);
    switch (in.kind) {
        case Kind::PointerDown:
            return when + "press " + At(in) + finger;
        case Kind::PointerMove:
            return when + "move " + At(in) + finger;
        case Kind::PointerUp:
            return when + "release " + At(in) + finger;
        case Kind::KeyDown:
            return when + "key " + KeyName(in.key);
        case Kind::Text:
            return when + "type " + in.text;
        case Kind::KeyUp:
            // A key press in a script lasts one frame: the key's release says nothing more.
            return "# " + when + "key " + KeyName(in.key) + " let go";
        case Kind::Scroll:
            return "# " + when + "scroll " + Number(in.delta.x) + " " + Number(in.delta.y) +
                   " at " + At(in) + " (input scripts have no scroll)";
    }
    // Reached only by a kind that has no case above; Keep would then write an empty line.
    return {};
}

// The tape is borrowed: it is not deleted here and, unless null, must outlive the recorder. An
// existing script of the same name is emptied.
WindowInputRecorder::WindowInputRecorder(engine::RunTape* tape, const std::string& scriptFile)
    : tape_(tape) {
    if (scriptFile.empty()) {
        return;
    }
    script_.open(scriptFile, std::ios::trunc);
    if (!script_) {
        throw UsageError("cannot create input script '" + scriptFile + "'");
    }
    script_ << "# The window's mouse and keys of a run, as an input script for --input.\n";
}

// Tape and script are independent, so either, both or neither may be kept. The script line takes
// its frame number from the clock at this moment, so an action must be kept in the frame it
// belongs to.
void WindowInputRecorder::Keep(const WindowAction& action) {
    if (tape_ != nullptr) {
        tape_->Put(engine::TapeChannel::WindowInput, EncodeWindowAction(action));
    }
    if (script_.is_open()) {
        script_ << InputScriptLine(engine::Time::frameCount(), action) << '\n';
    }
}

bool WindowInputRecorder::Finish() {
    if (!script_.is_open()) {
        return true;
    }
    // A stream stays failed after a failed write, so this one check also covers the lines written
    // earlier; the flush brings out errors of text still buffered.
    script_.flush();
    return static_cast<bool>(script_);
}

}  // namespace vantrel::cli
