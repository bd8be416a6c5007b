// Parser of the runner's timed input scripts.
#include "cli/InputScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace vantrel::cli {
namespace {

[[noreturn]] void Fail(int line, const std::string& why) {
    throw std::invalid_argument("line " + std::to_string(line) + ": " + why);
}

template <class T>
T Number(int line, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        Fail(line, "'" + text + "' is not a valid number");
    }
    return value;
}

/// The rest of the stream after one separating space, or "".
std::string Rest(std::istringstream& in) {
    std::string rest;
    if (in.peek() == ' ') {
        in.get();
    }
    std::getline(in, rest);
    return rest;
}

}  // namespace

std::vector<InputEvent> ParseInputScript(std::string_view script) {
    static const std::map<std::string, InputEvent::Kind> kinds = {
        {"key", InputEvent::Kind::Key},
        {"background", InputEvent::Kind::Background},
        {"foreground", InputEvent::Kind::Foreground},
        {"click", InputEvent::Kind::Click},
        {"message", InputEvent::Kind::Message},
        {"quit", InputEvent::Kind::Quit},
    };
    std::vector<InputEvent> events;
    std::istringstream lines{std::string(script)};
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        std::istringstream in(raw);
        std::string when;
        if (!(in >> when) || when[0] == '#') {
            continue;
        }
        InputEvent event;
        event.line = number;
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
            case InputEvent::Kind::Click:
                if (!(in >> event.target)) {
                    Fail(number, action + " needs a " +
                                     (event.kind == InputEvent::Kind::Key ? "key name" : "path"));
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
        if (event.kind != InputEvent::Kind::Message && in >> extra) {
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
