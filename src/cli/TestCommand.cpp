// The test runner: finds the test files, runs each in a child process and merges the reports.
#include "cli/TestCommand.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/CLuaManager.h"
#include "cli/BenchScripts.h"
#include "cli/Coverage.h"
#include "cli/Package.h"
#include "cli/TestHost.h"
#include "cli/TestOptions.h"
#include "cli/TestProcess.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaState.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

// Runs a package's spec files in two roles of one executable, picked by whether the options name
// an events file. The parent lists the test files and hands them to the report script, which calls
// back into C++ to start a child for a file and learns from the answer where that child's events
// lie. A child builds a host and a Lua state and lets the framework script run its one file.
// Results come back through files in a temporary folder, so coverage has to be merged before that
// folder is removed.
constexpr std::string_view kTestFileSuffix = "_spec.lua";
// The last lines of a child's output shown when it did not finish.
constexpr std::size_t kShownLogLines = 20;

/// The folders that hold this machine's Lua 5.1 modules: the test framework's and the C modules
/// of its helpers (one folder per architecture below /usr/lib).
std::pair<std::vector<std::string>, std::vector<std::string>> SystemModuleDirs() {
    std::vector<std::string> luaDirs{"/usr/local/share/lua/5.1", "/usr/share/lua/5.1"};
    std::vector<std::string> nativeDirs{"/usr/local/lib/lua/5.1"};
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/usr/lib", ec)) {
        // An architecture folder such as /usr/lib/x86_64-linux-gnu counts when it holds lua/5.1.
        // If /usr/lib cannot be opened, `ec` leaves the iterator at its end and the loop adds
        // nothing.
        if (fs::is_directory(entry.path() / "lua/5.1", ec)) {
            nativeDirs.push_back((entry.path() / "lua/5.1").string());
        }
    }
    // The loop cannot find this one: for the entry /usr/lib/lua it looks for /usr/lib/lua/lua/5.1.
    // It is added without a check that it exists.
    nativeDirs.emplace_back("/usr/lib/lua/5.1");
    return {luaDirs, nativeDirs};
}

/// Compiles one of the bench's scripts as a function of its arguments (`...`), keeping its
/// line numbers.
lua::LuaFunction LoadBenchScript(lua::LuaState& state, std::string_view script,
                                 std::string_view name) {
    state.DoString("vantrel_bench_chunk = function(...) " + std::string(script) + "\nend",
                   "@" + std::string(name) + ".lua");
    lua::LuaFunction chunk = state.GetFunction("vantrel_bench_chunk");
    state.DoString("vantrel_bench_chunk = nil");
    return chunk;
}

void AllowSystemModules(lua::LuaState& state) {
    const auto [luaDirs, nativeDirs] = SystemModuleDirs();
    LoadBenchScript(state, kSystemModulesScript, "system_modules").Call(luaDirs, nativeDirs);
}

/// A path as the report shows it: relative to the current folder when it lies below it.
std::string Shown(const fs::path& path) {
    std::error_code ec;
    const fs::path relative = fs::relative(path, fs::current_path(ec), ec);
    if (!ec && !relative.empty() && !relative.string().starts_with("..")) {
        return relative.generic_string();
    }
    return path.generic_string();
}

std::vector<std::string> TestFilesBelow(const fs::path& dir) {
    std::vector<std::string> found;
    std::error_code ec;
    // Errors end the walk quietly: a missing folder gives an empty list, and `increment(ec)` is
    // used because `++` would throw.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && name.ends_with(kTestFileSuffix)) {
            found.push_back(Shown(it->path()));
        }
    }
    // The file system returns entries in no fixed order; sorting makes runs repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

/// The test files to run, in order; throws UsageError for a FILE that does not exist.
std::vector<std::string> FindTestFiles(const TestOptions& options, const Package& package) {
    if (options.testFiles.empty()) {
        return TestFilesBelow(fs::path(package.path) / "spec");
    }
    std::vector<std::string> testFiles;
    for (const std::string& testFile : options.testFiles) {
        std::error_code ec;
        // A folder is searched for names with the test suffix, but a file named directly is taken
        // whatever it is called. Arguments keep their order and duplicates stay: `spec
        // spec/a_spec.lua` lists a_spec.lua twice.
        if (fs::is_directory(testFile, ec)) {
            const std::vector<std::string> below = TestFilesBelow(testFile);
            testFiles.insert(testFiles.end(), below.begin(), below.end());
        } else if (fs::is_regular_file(testFile, ec)) {
            testFiles.push_back(testFile);
        } else {
            throw UsageError("no test file or folder '" + testFile + "'");
        }
    }
    return testFiles;
}

std::string LastLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // The comparison comes first because the sizes are unsigned and 8 - 20 would wrap around. With
    // 25 lines `from` is 5 and the last 20 are kept; with 8 it is 0.
    const std::size_t from = lines.size() > kShownLogLines ? lines.size() - kShownLogLines : 0;
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i) {
        text += "\n" + lines[i];
    }
    return text;
}

/// What the parent gives the report script: one child per test file.
class BenchChildren {};
/// What a child gives its framework script: the game's script errors and frame comparisons.
class BenchSupport {};

int RunTestFiles(const TestOptions& options, const std::vector<std::string>& testFiles) {
    std::string pattern = (fs::temp_directory_path() / "vantrel-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so `pattern` is the real folder's path from
    // here on.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    const fs::path work = pattern;
    int count = 0;
    std::vector<std::string> tracefiles;
    // Declared after `work`, `count` and `tracefiles`, which the `run` callback holds by
    // reference, so the state is destroyed before them.
    lua::LuaState state;
    lua::Class<BenchChildren>(state, "vantrel_test_children")
        .Static("run", [&](const std::string& testFile) {
            // Files are numbered rather than named after the test: the first child gets 1.events,
            // 1.log and, with coverage, 1.info, so equal file names in different folders do not
            // collide.
            const std::string base = (work / std::to_string(++count)).string();
            const std::string events = base + ".events";
            const std::string log = base + ".log";
            std::vector<std::string> result{events};
            TestOptions child = options;
            if (!options.coverage.empty()) {
                child.coverage = base + ".info";
                tracefiles.push_back(child.coverage);
            }
            // The answer is one string, the events path, when the child finished; a second string
            // is added when RunSelf reports a failure, made of its message and the tail of the
            // log.
            if (auto failed = RunSelf(ChildArguments(child, testFile, events), log)) {
                result.push_back(*failed + LastLines(log));
            }
            return result;
        });
    AllowSystemModules(state);
    const bool passed =
        LoadBenchScript(state, kTestReportScript, "test_report")
            .CallFor<bool>(options.outputHandler.empty() ? std::optional<std::string>()
                                                         : options.outputHandler,
                           options.verbose, testFiles);
    if (!options.coverage.empty()) {
        MergeTracefiles(tracefiles, options.coverage);
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return passed ? 0 : 1;
}

/// A child: the one test file of `options`, in a fresh host, its events to the events file.
int RunTestChild(const TestOptions& options, const Package& package) {
    const fs::path testFolder = fs::path(package.path) / "spec";
    TestHost host(package, options.fixedDt,
                  {(testFolder / "frames").string(),
                   options.output.empty() ? (testFolder / "out").string() : options.output,
                   options.updateFrames});
    lua::LuaState& state = app::CLuaManager::Inst().CreateState();
    host.Register(state);
    AllowSystemModules(state);
    lua::Class<BenchSupport>(state, "vantrel_bench_support")
        .Static("takeScriptErrors", [&host] { return host.TakeScriptErrors(); })
        .Static("matchFrame", [&host](const std::string& name, int tolerance,
                                      const std::optional<std::vector<int>>& region) {
            const FrameVerdict verdict = host.MatchFrame(name, tolerance, region);
            // The verdict's numeric kind indexes this list, so its order has to follow the enum;
            // `at` throws for a value beyond the three names.
            static constexpr std::array<const char*, 3> kKinds{"matches", "written", "differs"};
            return std::vector<std::string>{kKinds.at(static_cast<std::size_t>(verdict.kind)),
                                            verdict.message};
        });
    lua::LuaFunction writeCoverage;
    if (!options.coverage.empty()) {
        std::vector<std::map<std::string, std::string>> scripts;
        for (const auto& [name, path] :
             PackageScripts(PackageContentDir(package, PackagePlatform(package, "")))) {
            scripts.push_back({{"name", name}, {"path", path}});
        }
        // The script returns the function that writes the results. It is loaded before the
        // framework script starts, and the returned function is called after that script has
        // ended.
        writeCoverage = LoadBenchScript(state, kCoverageScript, "coverage")
                            .CallFor<lua::LuaFunction>(options.coverage, scripts);
    }
    LoadBenchScript(state, kTestChildScript, "test_child")
        .Call(options.eventsFile, FrameworkArguments(options));
    if (writeCoverage.present()) {
        writeCoverage.Call();
    }
    // Reaching this line gives 0 whatever the tests reported; their outcome goes through the
    // events file.
    return 0;
}

}  // namespace

int TestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TestOptions options;
    Package package;
    std::vector<std::string> testFiles;
    try {
        options = ParseTestOptions(args);
        if (options.help) {
            out << TestHelpText();
            return 0;
        }
        package = OpenPackage(options.package);
        if (!options.eventsFile.empty()) {
            // Caught here, a std::exception from the running child ends it with 1 before the outer
            // handlers can turn a usage or package error into 2.
            try {
                return RunTestChild(options, package);
            } catch (const std::exception& e) {
                err << "vantrel test: " << e.what() << "\n";
                return 1;
            }
        }
        testFiles = FindTestFiles(options, package);
    } catch (const UsageError& e) {
        err << "vantrel test: " << e.what() << "\n";
        return 2;
    } catch (const PackageError& e) {
        err << "vantrel test: " << e.what() << "\n";
        return 2;
    }
    if (testFiles.empty()) {
        err << "vantrel test: no test files (*" << kTestFileSuffix << ") found\n";
        return 1;
    }
    try {
        return RunTestFiles(options, testFiles);
    } catch (const std::exception& e) {
        err << "vantrel test: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace vantrel::cli
