// Parsing of the runner's command line; every option is described in RunHelpText.
#include "cli/RunOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

namespace vantrel::cli {
namespace {

template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        throw UsageError("option " + option + ": '" + text + "' is not a valid number");
    }
    return value;
}

double ParsePositiveSeconds(const std::string& option, const std::string& text) {
    const auto value = ParseNumber<double>(option, text);
    if (!std::isfinite(value) || value <= 0) {
        throw UsageError("option " + option + ": expected a positive number of seconds, got '" +
                         text + "'");
    }
    return value;
}

std::string OneOf(const std::string& option, const std::string& text,
                  std::initializer_list<const char*> choices) {
    std::string list;
    for (const char* c : choices) {
        if (text == c) {
            return text;
        }
        list += list.empty() ? c : std::string("|") + c;
    }
    throw UsageError("option " + option + ": '" + text + "' is not one of " + list);
}

/// The largest screen side accepted, in pixels.
constexpr int kMaxScreenSide = 8192;

/// "WxH" with both sides from 1 to kMaxScreenSide.
void ParseScreen(RunOptions& o, const std::string& text) {
    const auto x = text.find('x');
    int width = 0;
    int height = 0;
    const auto whole = [](std::string_view part, int& value) {
        const char* end = part.data() + part.size();
        const auto [ptr, ec] = std::from_chars(part.data(), end, value);
        return ec == std::errc() && ptr == end && !part.empty();
    };
    if (x == std::string::npos || !whole(std::string_view(text).substr(0, x), width) ||
        !whole(std::string_view(text).substr(x + 1), height) || width < 1 || height < 1 ||
        width > kMaxScreenSide || height > kMaxScreenSide) {
        throw UsageError("option --screen: expected WIDTHxHEIGHT in pixels, each 1 to " +
                         std::to_string(kMaxScreenSide) + " (e.g. 720x1280), got '" + text + "'");
    }
    o.screenWidth = width;
    o.screenHeight = height;
}

using Setter = std::function<void(RunOptions&, const std::string&)>;

/// Options that take a value, by name.
const std::map<std::string, Setter>& ValueOptions() {
    static const std::map<std::string, Setter> options = {
        {"--data", [](RunOptions& o, const std::string& v) { o.dataDir = v; }},
        {"--platform",
         [](RunOptions& o, const std::string& v) {
             o.platform = OneOf("--platform", v, {"android", "ios", "desktop"});
         }},
        {"--app-version", [](RunOptions& o, const std::string& v) { o.appVersion = v; }},
        {"--language", [](RunOptions& o, const std::string& v) { o.language = v; }},
        {"--device-model", [](RunOptions& o, const std::string& v) { o.deviceModel = v; }},
        {"--reachability",
         [](RunOptions& o, const std::string& v) {
             o.reachability = OneOf("--reachability", v, {"none", "carrier", "lan"});
         }},
        {"--update-url", [](RunOptions& o, const std::string& v) { o.updateUrl = v; }},
        {"--frames",
         [](RunOptions& o, const std::string& v) {
             o.frames = ParseNumber<std::uint64_t>("--frames", v);
         }},
        {"--seconds",
         [](RunOptions& o, const std::string& v) {
             o.seconds = ParsePositiveSeconds("--seconds", v);
         }},
        {"--fixed-dt",
         [](RunOptions& o, const std::string& v) {
             o.fixedDt = ParsePositiveSeconds("--fixed-dt", v);
         }},
        {"--fps",
         [](RunOptions& o, const std::string& v) {
             const int fps = ParseNumber<int>("--fps", v);
             if (fps < 0) {
                 throw UsageError("option --fps: expected 0 or more frames per second");
             }
             o.fps = fps;
         }},
        {"--log", [](RunOptions& o, const std::string& v) { o.logFile = v; }},
        {"--journal", [](RunOptions& o, const std::string& v) { o.journalFile = v; }},
        {"--native", [](RunOptions& o, const std::string& v) { o.nativeFile = v; }},
        {"--input", [](RunOptions& o, const std::string& v) { o.inputFile = v; }},
        {"--native-activity", [](RunOptions& o, const std::string& v) { o.nativeActivity = v; }},
        {"--screen", ParseScreen},
        {"--screenshot",
         [](RunOptions& o, const std::string& v) {
             if (v.empty()) {
                 throw UsageError("option --screenshot needs a file name");
             }
             o.screenshotFile = v;
         }},
        {"--capture",
         [](RunOptions& o, const std::string& v) {
             if (v.empty()) {
                 throw UsageError("option --capture needs a folder");
             }
             o.captureDir = v;
         }},
        {"--every",
         [](RunOptions& o, const std::string& v) {
             const auto every = ParseNumber<std::uint64_t>("--every", v);
             if (every == 0) {
                 throw UsageError("option --every: expected 1 or more frames");
             }
             o.captureEvery = every;
         }},
    };
    return options;
}

/// Switches, by name.
const std::map<std::string, std::function<void(RunOptions&)>>& Flags() {
    static const std::map<std::string, std::function<void(RunOptions&)>> flags = {
        {"--no-update", [](RunOptions& o) { o.noUpdate = true; }},
        {"--test-model", [](RunOptions& o) { o.testModel = true; }},
        {"--strict", [](RunOptions& o) { o.strict = true; }},
        {"--dev", [](RunOptions& o) { o.dev = true; }},
        {"--window", [](RunOptions& o) { o.window = true; }},
        {"--help", [](RunOptions& o) { o.help = true; }},
        {"-h", [](RunOptions& o) { o.help = true; }},
    };
    return flags;
}

}  // namespace

RunOptions ParseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.empty() || arg[0] != '-' || arg == "-") {
            if (!options.package.empty()) {
                throw UsageError("unexpected argument '" + arg + "' (the package is '" +
                                 options.package + "')");
            }
            options.package = arg;
            continue;
        }
        if (const auto flag = Flags().find(arg); flag != Flags().end()) {
            flag->second(options);
            continue;
        }
        const auto eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const auto option = ValueOptions().find(name);
        if (option == ValueOptions().end()) {
            throw UsageError("unknown option '" + name + "' (see vantrel run --help)");
        }
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw UsageError("option " + name + " needs a value");
        }
        option->second(options, value);
    }
    if (options.package.empty() && !options.help) {
        throw UsageError("missing PACKAGE (see vantrel run --help)");
    }
    if (options.captureEvery && options.captureDir.empty()) {
        throw UsageError("option --every needs --capture DIR");
    }
    return options;
}

std::string RunHelpText() {
    return R"(Usage: vantrel run PACKAGE [options]

Runs a game package: builds the start scene (the update screen and the inactive application
object), then runs frames until the scripts quit, a limit is reached or the process gets
SIGINT/SIGTERM. Every way of ending runs the quit path (luaMain.onApplicationQuit).

PACKAGE is a directory laid out as an installed desktop build (PACKAGE/StreamingAssets/...,
or PACKAGE/Raw/... with --platform ios) or an .apk/.zip archive laid out as an installed
phone package (assets/...). Its metadata file "vantrel-app.json" (at the directory's or
archive's top level) holds the installed app's version: {"version": "1.0.0"}; without it the
version is "1.0.0".

Device and application:
  --data DIR              persistent data path; the data directory is DIR/vantrel/ and the
                          key-value settings live in DIR/settings.json (default: a folder
                          for this package, ${XDG_DATA_HOME:-$HOME/.local/share}/Vantrel/
                          NAME-HASH, from the package's name and path)
  --platform P            android|ios|desktop: what the engine reports (default: android
                          for an archive, desktop for a directory; an archive runs only as
                          android, a directory only as ios or desktop)
  --app-version V         the installed app's version (default: from vantrel-app.json)
  --language NAME         system language, e.g. English, Chinese, ChineseSimplified,
                          ChineseTraditional, Indonesian, Japanese, Korean, Spanish
                          (default: English)
  --device-model NAME     device model (default: Desktop)
  --reachability R        none|carrier|lan: internet reachability (default: lan)
  --native-activity NAME  Java class of the native activity that host calls name

Hot update:
  --update-url URL        the update control file's URL (default: the production URL)
  --no-update             skip the content server check (AppConst.UpdateMode false)
  --test-model            development switch of the update flow: control file from
                          http://127.0.0.1:8080/hotUpdate/update_control.txt, extraction forced

Running:
  --dev                   development loop (package directories only): no update screen,
                          no extraction, no update check; the scripts and resources are read
                          straight from the package's StreamingAssets/ (or Raw/); script
                          files that its files.txt does not list are named on stderr
  --strict                fail fast: end the run with status 1, after the quit path, at the
                          first script error, a missing main script, a missing luaMain or
                          an error line that reports a failure (docs/runner.md lists them)
  --frames N              stop after N frames
  --seconds S             stop once S seconds of game time have passed
  --fixed-dt S            deterministic clock: every frame lasts S seconds of game time,
                          paced so that game time keeps to real time (not with --fps 0)
  --fps N                 pace to N frames per second of real time (0: no pacing; default:
                          the game's target rate, 30, and before the game sets it 30 on
                          android and ios, 60 on desktop)
  --input FILE            timed input script (see docs/runner.md):
                            frame 10 key Escape
                            time 1.5 background
                            time 2.5 foreground
                            time 3 click Canvas/StartButton
                            time 3.5 drag Canvas/List 0 300 steps 6
                            time 3.5 press 100 200 finger 1
                            time 3.8 release finger 1
                            time 3.9 type Ada
                            time 4 message SDKManager ListenCallBack onLogin|ok
                            time 6 quit

Screen and drawing:
  --screen WxH            screen size in pixels (default: 720x1280, a phone held upright)
  --screenshot FILE       after the last frame, write it to FILE as PNG
  --capture DIR           write frames to DIR as PNG files frame-NNNNNN.png (NNNNNN: the
                          frame number, from 0); DIR is created when missing
  --every N               with --capture: every N-th frame, from frame 0 (default: 1)
  --window                show the frames in a window: the mouse is a finger, Escape is the
                          back key, typing goes to the focused input field, and closing the
                          window quits the game

Output and native side:
  --log FILE              also write the engine log to FILE, every line (standard error shows
                          a message repeated right after itself once, with a count)
  --journal FILE          write every native call and message (and vendor SDK call) to FILE,
                          one JSON object per line (a new file for each run)
  --native FILE           JSON configuration of the native side ("java" section) and of the
                          vendor SDK stand-ins ("vendor" section); see docs/runner.md
  -h, --help              show this text

Exit status: 0 after a normal quit or a reached limit, the scripts' own status after
Application.Quit(status), 1 when the run failed (with --strict: at a script error), 2 for a
bad command line or an unusable package or file.
)";
}

}  // namespace vantrel::cli
