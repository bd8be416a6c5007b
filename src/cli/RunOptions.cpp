// The runner's command line: one table of options serves the parsing and the help text.
#include "cli/RunOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/TextSplit.h"

namespace vantrel::cli {
namespace {

// Turns the arguments after "run" into a RunOptions and writes the help from the same table, so an
// option added there is parsed, listed and named without further code. ParseRunOptions looks an
// argument up through FindOption, works out its value and hands it to the entry's setter, which
// checks it where needed and stores it. Rules that tie options together wait until all arguments
// are read. Rejected input leaves as a UsageError, so the caller gets either a finished RunOptions
// or an exception. The table is built once, on first use, and is constant afterwards.
template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use and still reports success, so "10x" is
    // caught only by ptr != end. Empty text, a leading space or "+" and a number too large for T
    // set ec instead.
    if (ec != std::errc() || ptr != end) {
        throw UsageError("option " + option + ": '" + text + "' is not a valid number");
    }
    return value;
}

// Shared by --seconds and --fixed-dt, which both need a real length of time; 0 is refused as well
// as negative values.
double ParsePositiveSeconds(const std::string& option, const std::string& text) {
    const auto value = ParseNumber<double>(option, text);
    // from_chars also reads "inf" and "nan" as doubles. NaN compares false with everything, so
    // value <= 0 alone would let it through.
    if (!std::isfinite(value) || value <= 0) {
        throw UsageError("option " + option + ": expected a positive number of seconds, got '" +
                         text + "'");
    }
    return value;
}

// Returns the text unchanged when it equals a choice, case included; otherwise the choices passed
// on the way have built the list for the message, such as "none|carrier|lan".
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
    // Splits at the first "x": "720x1280" gives "720" and "1280", while "1x2x3" leaves "2x3" for
    // the height, which fails because the number ends early.
    const auto x = text.find('x');
    int width = 0;
    int height = 0;
    const auto whole = [](std::string_view part, int& value) {
        const char* end = part.data() + part.size();
        const auto [ptr, ec] = std::from_chars(part.data(), end, value);
        return ec == std::errc() && ptr == end && !part.empty();
    };
    // The npos test must come first: npos + 1 wraps to 0, so without it a plain "720" would be
    // read as both width and height.
    if (x == std::string::npos || !whole(std::string_view(text).substr(0, x), width) ||
        !whole(std::string_view(text).substr(x + 1), height) || width < 1 || height < 1 ||
        width > kMaxScreenSide || height > kMaxScreenSide) {
        throw UsageError("option --screen: expected WIDTHxHEIGHT in pixels, each 1 to " +
                         std::to_string(kMaxScreenSide) + " (e.g. 720x1280), got '" + text + "'");
    }
    // Stored only after both sides have passed, so a bad value never leaves one side changed.
    o.screenWidth = width;
    o.screenHeight = height;
}

using Setter = std::function<void(RunOptions&, const std::string&)>;

/// Sets a string field to the option's value.
template <std::string RunOptions::*Field>
void SetText(RunOptions& o, const std::string& v) {
    o.*Field = v;
}

/// Turns a switch on.
template <bool RunOptions::*Field>
void SetOn(RunOptions& o, const std::string& /*unused*/) {
    o.*Field = true;
}

/// One option of the command line: how it is written, what it sets, and its help.
struct RunOption {
    // Written with its dashes, since FindOption compares the whole name. The views do not own
    // their text; the table fills them from string literals, which live as long as the program.
    std::string_view name;
    /// The value's name in the help ("DIR"); empty for a switch.
    std::string_view value;
    /// The help's section that lists it.
    std::string_view section;
    /// The help text, its lines already broken (continuation lines are indented in print).
    std::string_view help;
    // Receives the value as typed, or an empty string for a switch, and throws UsageError to
    // refuse it.
    Setter set;
};

/// Every option, in the order the help lists them.
const std::vector<RunOption>& Options() {
    // A function-local static is built on the first call, and the vector is const, so the pointers
    // that FindOption returns stay valid. Entries of one section must stay next to each other,
    // because the help starts a new heading whenever the section changes.
    static const std::vector<RunOption> options = {
        {"--data", "DIR", "Device and application",
         "persistent data path; the data directory is DIR/vantrel/ and the\n"
         "key-value settings live in DIR/settings.json (default: a folder\n"
         "for this package, ${XDG_DATA_HOME:-$HOME/.local/share}/Vantrel/\n"
         "NAME-HASH, from the package's name and path)",
         SetText<&RunOptions::dataDir>},
        {"--platform", "P", "Device and application",
         "android|ios|desktop: what the engine reports (default: android\n"
         "for an archive, desktop for a directory; an archive runs only as\n"
         "android, a directory only as ios or desktop)",
         [](RunOptions& o, const std::string& v) {
             // A setter is not told which option it serves, so the name is spelled out again for
             // the error message and must be kept equal to the entry's name.
             o.platform = OneOf("--platform", v, {"android", "ios", "desktop"});
         }},
        {"--app-version", "V", "Device and application",
         "the installed app's version (default: from vantrel-app.json)",
         SetText<&RunOptions::appVersion>},
        {"--language", "NAME", "Device and application",
         "system language, e.g. English, Chinese, ChineseSimplified,\n"
         "ChineseTraditional, Indonesian, Japanese, Korean, Spanish\n"
         "(default: English)",
         SetText<&RunOptions::language>},
        {"--device-model", "NAME", "Device and application", "device model (default: Desktop)",
         SetText<&RunOptions::deviceModel>},
        {"--reachability", "R", "Device and application",
         "none|carrier|lan: internet reachability (default: lan)",
         [](RunOptions& o, const std::string& v) {
             o.reachability = OneOf("--reachability", v, {"none", "carrier", "lan"});
         }},
        {"--native-activity", "NAME", "Device and application",
         "Java class of the native activity that host calls name",
         SetText<&RunOptions::nativeActivity>},
        {"--update-url", "URL", "Hot update",
         "the update control file's URL (default: the production URL)",
         SetText<&RunOptions::updateUrl>},
        {"--no-update", "", "Hot update",
         "skip the content server check (AppConst.UpdateMode false)", SetOn<&RunOptions::noUpdate>},
        {"--test-model", "", "Hot update",
         "development switch of the update flow: control file from\n"
         "http://127.0.0.1:8080/hotUpdate/update_control.txt, extraction forced",
         SetOn<&RunOptions::testModel>},
        {"--dev", "", "Running",
         "development loop (package directories only): no update screen,\n"
         "no extraction, no update check; the scripts and resources are read\n"
         "straight from the package's StreamingAssets/ (or Raw/); script\n"
         "files that its files.txt does not list are named on stderr",
         SetOn<&RunOptions::dev>},
        {"--watch", "", "Running",
         "with --dev: load changed scripts and UI templates below lua/ and\n"
         "ui/ again while the game runs, then call luaMain:onReload(names)\n"
         "(docs/first-package.md)",
         SetOn<&RunOptions::watch>},
        {"--strict", "", "Running",
         "fail fast: end the run with status 1, after the quit path, at the\n"
         "first script error, a missing main script, a missing luaMain or\n"
         "an error line that reports a failure (docs/runner.md lists them)",
         SetOn<&RunOptions::strict>},
        {"--frames", "N", "Running", "stop after N frames",
         [](RunOptions& o, const std::string& v) {
             // The unsigned type makes from_chars refuse a minus sign, so "-1" is an error and
             // does not wrap to a huge count; 0 is accepted.
             o.frames = ParseNumber<std::uint64_t>("--frames", v);
         }},
        {"--seconds", "S", "Running", "stop once S seconds of game time have passed",
         [](RunOptions& o, const std::string& v) {
             o.seconds = ParsePositiveSeconds("--seconds", v);
         }},
        {"--fixed-dt", "S", "Running",
         "deterministic clock: every frame lasts S seconds of game time,\n"
         "paced so that game time keeps to real time (not with --fps 0)",
         [](RunOptions& o, const std::string& v) {
             o.fixedDt = ParsePositiveSeconds("--fixed-dt", v);
         }},
        {"--fps", "N", "Running",
         "pace to N frames per second of real time (0: no pacing; default:\n"
         "the game's target rate, 30, and before the game sets it 30 on\n"
         "android and ios, 60 on desktop)",
         [](RunOptions& o, const std::string& v) {
             const int fps = ParseNumber<int>("--fps", v);
             // A signed int lets a minus sign through the parsing, so it is checked here. 0 stays
             // valid because it means no pacing, and the optional field keeps it apart from an
             // option that was not given.
             if (fps < 0) {
                 throw UsageError("option --fps: expected 0 or more frames per second");
             }
             o.fps = fps;
         }},
        {"--input", "FILE", "Running",
         "timed input script (see docs/runner.md):\n"
         "  frame 10 key Escape\n"
         "  time 1.5 background\n"
         "  time 2.5 foreground\n"
         "  time 3 click Canvas/StartButton\n"
         "  time 3.2 tap 360 640\n"
         "  time 3.5 drag Canvas/List 0 300 steps 6\n"
         "  time 3.5 press 100 200 finger 1\n"
         "  time 3.8 release finger 1\n"
         "  time 3.9 type Ada\n"
         "  time 4 message SDKManager ListenCallBack onLogin|ok\n"
         "  time 6 quit",
         SetText<&RunOptions::inputFile>},
        {"--screen", "WxH", "Screen and drawing",
         "screen size in pixels (default: 720x1280, a phone held upright)", ParseScreen},
        {"--screenshot", "FILE", "Screen and drawing",
         "after the last frame, write it to FILE as PNG",
         [](RunOptions& o, const std::string& v) {
             // An empty name means "no screenshot" in RunOptions, so "--screenshot=" would
             // otherwise be accepted and do nothing.
             if (v.empty()) {
                 throw UsageError("option --screenshot needs a file name");
             }
             o.screenshotFile = v;
         }},
        {"--capture", "DIR", "Screen and drawing",
         "write frames to DIR as PNG files frame-NNNNNN.png (NNNNNN: the\n"
         "frame number, from 0); DIR is created when missing",
         [](RunOptions& o, const std::string& v) {
             // As with --screenshot, an empty folder stands for "no capture" and must not be
             // stored as a request.
             if (v.empty()) {
                 throw UsageError("option --capture needs a folder");
             }
             o.captureDir = v;
         }},
        {"--every", "N", "Screen and drawing",
         "with --capture: every N-th frame, from frame 0 (default: 1)",
         [](RunOptions& o, const std::string& v) {
             const auto every = ParseNumber<std::uint64_t>("--every", v);
             // The value is an interval between frames, so 0 has no meaning; with 3, frames 0, 3
             // and 6 are written.
             if (every == 0) {
                 throw UsageError("option --every: expected 1 or more frames");
             }
             o.captureEvery = every;
         }},
        {"--window", "", "Screen and drawing",
         "show the frames in a window: the mouse is a finger, Escape is the\n"
         "back key, typing goes to the focused input field, and closing the\n"
         "window quits the game",
         SetOn<&RunOptions::window>},
        {"--stats", "", "Screen and drawing",
         "at the end, print for each phase of a frame that ran (scripts, UI\n"
         "rebuild, draw, encode, present) a line \"stats: PHASE median X ms\n"
         "p99 Y ms\"",
         SetOn<&RunOptions::stats>},
        {"--record", "FILE", "Record and replay",
         "record everything that makes this run differ from another (frame\n"
         "times, input, server bytes, web replies, the data folder at the\n"
         "start) to FILE, for --replay (see docs/replay.md)",
         SetText<&RunOptions::recordFile>},
        {"--replay", "FILE", "Record and replay",
         "run the package again as recorded in FILE, with no network and no\n"
         "real clock; names the files and the first log line that differ\n"
         "(status 1); only --data and the outputs may be given with it",
         SetText<&RunOptions::replayFile>},
        {"--record-input", "FILE", "Record and replay",
         "with --window: write the window's mouse and keys to FILE as an\n"
         "--input script that plays the same run again",
         SetText<&RunOptions::recordInputFile>},
        {"--log", "FILE", "Output and native side",
         "also write the engine log to FILE, every line (standard error shows\n"
         "a message repeated right after itself once, with a count)",
         SetText<&RunOptions::logFile>},
        {"--journal", "FILE", "Output and native side",
         "write every native call and message (and vendor SDK call) to FILE,\n"
         "one JSON object per line (a new file for each run)",
         SetText<&RunOptions::journalFile>},
        {"--dump-scene", "FILE", "Output and native side",
         "after the last frame, write the scene to FILE as text: one line per\n"
         "object, its path, its components and whether it is inactive",
         SetText<&RunOptions::dumpSceneFile>},
        {"--native", "FILE", "Output and native side",
         "JSON configuration of the native side (\"java\" section) and of the\n"
         "vendor SDK stand-ins (\"vendor\" section); see docs/runner.md",
         SetText<&RunOptions::nativeFile>},
        {"--help", "", "Output and native side", "show this text (also -h)",
         SetOn<&RunOptions::help>},
    };
    return options;
}

// Exact match only: no shortened names, and "-h" is the one alias. Returns null for an unknown
// name, which the caller turns into its error message.
const RunOption* FindOption(std::string_view name) {
    if (name == "-h") {
        name = "--help";
    }
    for (const RunOption& option : Options()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

/// The column where the help of an option starts.
constexpr std::size_t kHelpColumn = 26;

}  // namespace

// Reads the arguments from left to right; options and the package may come in any order. When an
// option is repeated, the later value replaces the earlier one, and `given` lists the name twice.
RunOptions ParseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument and a lone "-" count as the package, not as options. An empty one
        // leaves the package empty, so it still ends in the "missing PACKAGE" error below unless
        // help is asked for.
        if (arg.empty() || arg[0] != '-' || arg == "-") {
            if (!options.package.empty()) {
                throw UsageError("unexpected argument '" + arg + "' (the package is '" +
                                 options.package + "')");
            }
            options.package = arg;
            continue;
        }
        // Only the first "=" separates, so "--data=a=b" sets the folder "a=b". Without one, eq is
        // npos and substr returns the whole argument as the name.
        const auto eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const RunOption* option = FindOption(name);
        if (option == nullptr) {
            throw UsageError("unknown option '" + name + "' (see vantrel run --help)");
        }
        std::string value;
        // The value's name in the help doubles as the mark of a switch: an entry with an empty one
        // takes no value, and even "--dev=" is refused.
        if (option->value.empty()) {
            if (eq != std::string::npos) {
                throw UsageError("option " + name + " takes no value");
            }
        } else if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like and steps over it, so "--fps -5"
            // passes "-5" to the setter and "--data --dev" names a folder "--dev".
            value = args[++i];
        } else {
            throw UsageError("option " + name + " needs a value");
        }
        option->set(options, value);
        // Added after the setter, so only accepted options are listed. The name comes from the
        // table, which records "-h" as "--help".
        options.given.emplace_back(option->name);
    }
    // These checks run after the loop so that the order of options does not matter: "--watch
    // --dev" is as good as "--dev --watch". Asking for help waives only the package; the other
    // rules still apply.
    if (options.package.empty() && !options.help) {
        throw UsageError("missing PACKAGE (see vantrel run --help)");
    }
    if (options.watch && !options.dev) {
        throw UsageError("option --watch needs --dev");
    }
    // Tests whether --every was given, not its number. The field stays unset by default, which is
    // what lets this tell an explicit "--every 1" from no option at all.
    if (options.captureEvery && options.captureDir.empty()) {
        throw UsageError("option --every needs --capture DIR");
    }
    if (!options.recordFile.empty() && !options.replayFile.empty()) {
        throw UsageError("option --record: a replay cannot be recorded again");
    }
    // The recorded input is the window's mouse and keys, so without a window there would be
    // nothing to write.
    if (!options.recordInputFile.empty() && !options.window) {
        throw UsageError("option --record-input needs --window");
    }
    return options;
}

// Copies the names as they stand in the table, so the alias "-h" is not among them.
std::vector<std::string> RunOptionNames() {
    std::vector<std::string> names;
    for (const RunOption& option : Options()) {
        names.emplace_back(option.name);
    }
    return names;
}

// Puts a fixed introduction and the exit statuses around the table's entries, which are printed in
// table order under their section headings.
std::string RunHelpText() {
    std::string text = R"(Usage: vantrel run PACKAGE [options]

Runs a game package: builds the start scene (the update screen and the inactive application
object), then runs frames until the scripts quit, a limit is reached or the process gets
SIGINT/SIGTERM. Every way of ending runs the quit path (luaMain.onApplicationQuit).

PACKAGE is a directory laid out as an installed desktop build (PACKAGE/StreamingAssets/...,
or PACKAGE/Raw/... with --platform ios) or an .apk/.zip archive laid out as an installed
phone package (assets/...). Its metadata file "vantrel-app.json" (at the directory's or
archive's top level) holds the installed app's version: {"version": "1.0.0"}; without it the
version is "1.0.0".

)";
    std::string_view section;
    for (const RunOption& option : Options()) {
        // The section starts out empty, so the first heading follows the introduction directly and
        // later ones get a blank line before them.
        if (option.section != section) {
            text.append(section.empty() ? "" : "\n").append(option.section).append(":\n");
            section = option.section;
        }
        std::string line = "  " + std::string(option.name);
        if (!option.value.empty()) {
            line.append(" ").append(option.value);
        }
        for (const std::string& part : engine::SplitLines(option.help)) {
            // Pads to the help column but keeps at least two spaces after a long name. "  --data
            // DIR" has 12 characters and grows to 26; "  --native-activity NAME" has 24 and just
            // fits.
            line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
            text.append(line).append(part).append("\n");
            // With the name gone, the next pass pads an empty line to 26 spaces, which indents the
            // continuation lines under the first.
            line.clear();
        }
    }
    // The raw string opens with a line break, which leaves a blank line after the last option.
    text += R"(
Exit status: 0 after a normal quit or a reached limit, the scripts' own status after
Application.Quit(status), 1 when the run failed (with --strict: at a script error), 2 for a
bad command line or an unusable package or file.
)";
    return text;
}

}  // namespace vantrel::cli
