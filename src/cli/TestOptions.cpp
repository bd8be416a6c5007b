// Parsing of `vantrel test`'s options.
#include "cli/TestOptions.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cli/ArgReader.h"

namespace vantrel::cli {
namespace {

// Turns the words after "test" into a TestOptions, and turns such a value back into two kinds of
// command line. ParseTestOptions reads the options in TestHelpText and also those that
// ChildArguments writes, so the two must agree on every name; they share kChildOption for that
// reason. FrameworkArguments writes for the test framework instead. Both writers select tests
// through AppendSelection, where only the word for shuffling differs.
constexpr const char* kChildOption = "--test-events";

// strtod stops at the first character it cannot use, so "0.5s" fails on the leftover "s". Empty
// text needs its own test, because `end` then points at the terminator as if all had been read.
// Infinity, NaN, zero and negative values are refused too.
double ParseSeconds(const std::string& option, const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0.0) {
        throw UsageError("option " + option + ": expected a positive number of seconds, got '" +
                         text + "'");
    }
    return value;
}

/// The options that choose which tests run and in what order, as `shuffle` names shuffling.
void AppendSelection(const TestOptions& options, const char* shuffle,
                     std::vector<std::string>& args) {
    for (const std::string& filter : options.filters) {
        args.insert(args.end(), {"--filter", filter});
    }
    for (const std::string& filter : options.filtersOut) {
        args.insert(args.end(), {"--filter-out", filter});
    }
    if (!options.tags.empty()) {
        args.insert(args.end(), {"--tags", options.tags});
    }
    if (!options.excludeTags.empty()) {
        args.insert(args.end(), {"--exclude-tags", options.excludeTags});
    }
    if (options.shuffle) {
        args.emplace_back(shuffle);
    }
    // Being optional, a seed given as empty text still counts as given and is passed on, unlike
    // empty tags. It also goes out when shuffling is off.
    if (options.seed) {
        args.insert(args.end(), {"--seed", *options.seed});
    }
}

}  // namespace

// Options and positional words may mix in any order. Repeated filters add up, while for the other
// options with a value the last one wins.
TestOptions ParseTestOptions(const std::vector<std::string>& args) {
    TestOptions options;
    std::vector<std::string> positional;
    for (ArgReader in(args); in.Next();) {
        const std::string& arg = in.arg();
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "-o") {
            options.outputHandler = in.Value();
        } else if (arg == "--filter") {
            options.filters.push_back(in.Value());
        } else if (arg == "--filter-out") {
            options.filtersOut.push_back(in.Value());
        } else if (arg == "--tags") {
            options.tags = in.Value();
        } else if (arg == "--exclude-tags") {
            options.excludeTags = in.Value();
        } else if (arg == "--shuffle") {
            options.shuffle = true;
        } else if (arg == "--seed") {
            options.seed = in.Value();
        } else if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (arg == "--fixed-dt") {
            options.fixedDt = ParseSeconds(arg, in.Value());
        } else if (arg == "--output") {
            options.output = in.Value();
        } else if (arg == "--coverage") {
            options.coverage = in.Value();
        } else if (arg == "--update-frames") {
            options.updateFrames = true;
        } else if (arg == kChildOption) {
            options.eventsFile = in.Value();
        } else if (arg.starts_with("-")) {
            // Must stay below the known options: whatever still starts with a dash ends here,
            // including a package or file name written that way.
            throw UsageError("unknown option '" + arg + "'");
        } else {
            positional.push_back(arg);
        }
    }
    // Tested before the package check so that `--help` works alone. An unknown option still
    // throws, since that happens inside the loop.
    if (options.help) {
        return options;
    }
    if (positional.empty()) {
        throw UsageError("missing PACKAGE");
    }
    // The words "game a_spec.lua b_spec.lua" give the package "game" and two test files; "game"
    // alone leaves testFiles empty.
    options.package = positional.front();
    options.testFiles.assign(positional.begin() + 1, positional.end());
    return options;
}

std::string TestHelpText() {
    return R"(Usage: vantrel test PACKAGE [FILE ...] [options]

Runs the test files (every *_spec.lua below PACKAGE/spec/ unless FILEs are given; a folder
stands for the test files below it) with the test framework inside the game's Lua state. Each
test file runs in a fresh host of its own: a new process, Lua state and data folder. The
status is 0 only when every test passed and no script error happened.

Options:
  -o NAME               output handler: utfTerminal, plainTerminal, TAP, junit, json, ...
  --filter PATTERN      run only tests whose full name matches (repeatable)
  --filter-out PATTERN  skip tests whose full name matches (repeatable)
  --tags T1,T2          run only tests with one of these tags
  --exclude-tags T1,T2  skip tests with one of these tags
  --shuffle             run the tests of each file in a random order
  --seed N              the random seed of --shuffle
  --fixed-dt S          game seconds of every frame (1/30); frames are never paced
  --output DIR          where a mismatching frame and its diff image go (PACKAGE/spec/out)
  --update-frames       rewrite the reference frames in PACKAGE/spec/frames/
  --coverage FILE.info  write the lines of the game's scripts that ran as an lcov tracefile
  --verbose, -v         more detail from the output handler
  --help, -h            show this text
)";
}

// Takes testFiles as they stand, after the options. The output handler and verbosity are not part
// of this command line.
std::vector<std::string> FrameworkArguments(const TestOptions& options) {
    std::vector<std::string> args;
    AppendSelection(options, "--shuffle-tests", args);
    // Every failure is reported, not only the first.
    args.emplace_back("--keep-going");
    args.insert(args.end(), options.testFiles.begin(), options.testFiles.end());
    return args;
}

// The leading "test" is the command word that main takes off before the rest is parsed. Package
// and test file follow as positional words, so the child ends up with exactly one entry in
// testFiles.
std::vector<std::string> ChildArguments(const TestOptions& options, const std::string& testFile,
                                        const std::string& eventsFile) {
    std::vector<std::string> args{"test", options.package, testFile, kChildOption, eventsFile};
    AppendSelection(options, "--shuffle", args);
    std::array<char, 32> dt{};
    // Seventeen significant digits bring back the same double when the child parses the text;
    // plain %g would turn 1/30 into 0.0333333. The longest such text has 24 characters, so the
    // buffer is large enough.
    std::snprintf(dt.data(), dt.size(), "%.17g", options.fixedDt);
    args.insert(args.end(), {"--fixed-dt", dt.data()});
    if (!options.output.empty()) {
        args.insert(args.end(), {"--output", options.output});
    }
    if (options.updateFrames) {
        args.emplace_back("--update-frames");
    }
    if (!options.coverage.empty()) {
        args.insert(args.end(), {"--coverage", options.coverage});
    }
    return args;
}

}  // namespace vantrel::cli
