// The runner: sets up the engine stand-in from the options, builds the start scene, runs frames
// until the scripts quit, a limit is reached or a signal arrives, then runs the quit path.
#include "cli/RunCommand.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/AppConst.h"
#include "app/CApp.h"
#include "app/CLuaManager.h"
#include "app/Md5Digest.h"
#include "cli/DevScripts.h"
#include "cli/FrameOutput.h"
#include "cli/Host.h"
#include "cli/HotReload.h"
#include "cli/InputPlayer.h"
#include "cli/InputScript.h"
#include "cli/Package.h"
#include "cli/ProgressLog.h"
#include "cli/RunOptions.h"
#include "cli/SdkUpdateAnalytics.h"
#include "cli/StrictWatch.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/JsonNesting.h"
#include "platform/engine/JsonSyntaxError.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/WholeFile.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/LuaRef.h"
#include "platform/native/ConfigCheck.h"
#include "platform/native/JavaSide.h"
#include "platform/native/Journal.h"
#include "platform/vendor/VendorDesk.h"
#include "sdk/SdkScene.h"
#include "update/UpdateScreen.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;
using engine::Log;

volatile std::sig_atomic_t g_signalled = 0;

extern "C" void OnSignal(int /*signal*/) {
    g_signalled = 1;
}

/// Ends the run through the quit path on SIGINT and SIGTERM while it lives.
class SignalGuard {
  public:
    SignalGuard() {
        g_signalled = 0;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~SignalGuard() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

  private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

// The largest files the runner reads for its options: far beyond any hand-written or recorded
// file, yet small enough that a wrong path cannot make it read without end.
constexpr std::uintmax_t kMaxInputScriptBytes = std::uintmax_t{16} * 1024 * 1024;
constexpr std::uintmax_t kMaxNativeConfigBytes = std::uintmax_t{16} * 1024 * 1024;
// The deepest nesting of the native configuration's arrays and objects: its values are copied
// and written out again by recursive code.
constexpr int kMaxNativeConfigDepth = 64;

std::string ReadFile(const std::string& path, const char* what, std::uintmax_t maxBytes) {
    try {
        return engine::ReadWholeFile(path, maxBytes);
    } catch (const std::filesystem::filesystem_error& e) {
        throw UsageError(std::string("cannot read ") + what + " '" + path +
                         "': " + engine::DescribeReadFailure(e, maxBytes));
    }
}

/// A data path of its own for each package, so that two games (or two copies of one) never
/// share extracted files and settings: "NAME-HASH" below the user's data folder, from the
/// package's file name and the digest of its absolute path.
std::string DefaultDataDir(const Package& package) {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        base = std::string(xdg) + "/Vantrel";
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : ".") + "/.local/share/Vantrel";
    }
    constexpr std::size_t kHashDigits = 8;
    return base + "/" + fs::path(package.path).filename().string() + "-" +
           Md5Hex(package.path).substr(0, kHashDigits);
}

/// The engine's device and application facts from the options and the package.
void SetFacts(const RunOptions& options, const Package& package, const std::string& platform,
              const std::string& dataDir) {
    engine::DeviceFacts& facts = engine::Application::facts();
    facts.platform = *engine::ParseRuntimePlatform(platform);
    const auto language = engine::ParseSystemLanguage(options.language);
    if (!language) {
        throw UsageError("option --language: unknown language '" + options.language + "'");
    }
    facts.systemLanguage = *language;
    facts.deviceModel = options.deviceModel;
    facts.reachability = *engine::ParseNetworkReachability(options.reachability);
    facts.version = !options.appVersion.empty() ? options.appVersion : package.version;
    facts.persistentDataPath = dataDir;
    facts.dataPath = package.path;
    facts.screenWidth = options.screenWidth;
    facts.screenHeight = options.screenHeight;
}

/// The reason of a JSON syntax error with the line and column where it was found ("line 3,
/// column 7: syntax error while parsing object key - ...").
std::string SyntaxErrorText(const std::string& text, const nlohmann::json::parse_error& error) {
    const engine::JsonSyntaxError e =
        engine::DescribeJsonSyntaxError(text, error.byte, error.what());
    return "line " + std::to_string(e.line) + ", column " + std::to_string(e.column) + ": " +
           e.reason;
}

/// Loads the native side's and the vendor stand-ins' configuration file. Every message about
/// it starts with "native configuration 'FILE': " once.
void ConfigureNative(const std::string& path) {
    const std::string text = ReadFile(path, "native configuration", kMaxNativeConfigBytes);
    const std::string prefix = "native configuration '" + path + "': ";
    if (!engine::JsonNestsWithin(text, kMaxNativeConfigDepth)) {
        throw UsageError(prefix + "arrays and objects nested deeper than " +
                         std::to_string(kMaxNativeConfigDepth));
    }
    try {
        const auto doc = nlohmann::json::parse(text);
        native::RequireConfigKind("the file", doc, nlohmann::json::value_t::object);
        native::RefuseUnknownConfigKeys("", doc, {"java", "vendor"});
        native::JavaSide::Instance().Configure(text);
        vendor::Configure(doc.contains("vendor") ? doc["vendor"].dump() : std::string());
    } catch (const nlohmann::json::parse_error& e) {
        throw UsageError(prefix + SyntaxErrorText(text, e));
    } catch (const nlohmann::json::exception& e) {
        // A number out of range: "[json.exception.out_of_range.406] number overflow ...".
        const std::string what = e.what();
        throw UsageError(prefix + what.substr(what.find(']') + 2));
    } catch (const std::invalid_argument& e) {
        throw UsageError(prefix + e.what());
    }
}

/// Runs `step`, writing an escaping error to the log instead of ending the run.
template <class F>
void Reported(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

/// What the progress log says when the update check's watchdog hands over without an answer.
constexpr const char* kUpdateGaveUp =
    "update check timed out: the game starts with the resources it has";

/// Everything one run holds.
class Runner {
  public:
    Runner(Host& host, RunOptions options, std::vector<InputEvent> input, FrameOutput& output,
           std::ostream& err)
        : host_(host),
          options_(std::move(options)),
          input_(std::move(input), options_.inputFile),
          output_(output),
          err_(err) {}

    /// Runs frames until the run ends, then the quit path; returns the exit status.
    int Run() {
        std::optional<StrictWatch> strict;
        if (options_.strict) {
            strict.emplace();
        }
        std::optional<HotReload> reload;
        if (options_.watch) {
            reload.emplace(AppConst::DevelopmentResDir);
        }
        BuildStartScene();
        SignalGuard signals;
        auto& engine = engine::Engine::Instance();
        const auto start = std::chrono::steady_clock::now();
        while (!g_signalled) {
            output_.BeforeFrame();
            input_.ApplyDue();
            if (reload) {
                Reported([&] { reload->Step(); });
            }
            Reported([&] { engine.RunFrame(); });
            output_.AfterFrame(engine.frameCount() - 1);
            WatchProgress();
            if (options_.fps > 0) {
                engine::Time::SetTargetFrameRate(*options_.fps);
            }
            PaceFixedStep(start);
            if (strict) {
                strict->CheckFramework();
            }
            if (options_.dev) {
                CheckHookNames();
            }
            if (engine::Application::quitRequested() || LimitReached() ||
                (strict && strict->failure())) {
                break;
            }
        }
        progress_.Finish();
        // The screenshot shows the last frame, before the quit path can change the scene.
        std::string screenshotError;
        try {
            output_.Finish();
        } catch (const std::runtime_error& e) {
            screenshotError = e.what();
        }
        Reported([&] { engine.NotifyQuit(); });
        engine::Settings::Save();
        if (!screenshotError.empty()) {
            throw std::runtime_error(screenshotError);
        }
        if (const auto failure = strict ? strict->failure() : std::nullopt) {
            err_ << "vantrel run: --strict: " << *failure << "\n";
            return 1;
        }
        return engine::Application::exitCode();
    }

  private:
    /// Names, once the framework is up, the luaMain functions that miss a hook by letter case.
    void CheckHookNames() {
        const CApp* app = CApp::Inst();
        if (hooksChecked_ || app == nullptr || !app->isInitFramework) {
            return;
        }
        hooksChecked_ = true;
        const std::vector<std::string> defined = host_.luaManager().luaMainTable().StringKeys();
        for (const std::string& warning : MisspelledHookWarnings(defined)) {
            err_ << "vantrel run: --dev: " << warning << "\n";
        }
    }

    void BuildStartScene() {
        auto app = engine::SceneObject::Create("App");
        app->SetActive(false);
        app->AddComponent<CApp>(host_.appHooks());
        AddSdkSceneObjects();
        if (options_.dev) {
            // No update screen: nothing is extracted or checked, the host starts at once.
            app->SetActive(true);
            return;
        }
        auto updater = BuildUpdateScreen(app);
        if (!options_.updateUrl.empty()) {
            updater->hotUpdatePath = options_.updateUrl;
        }
        updater->testModel = options_.testModel;
        updater->SetAnalytics(std::make_shared<SdkUpdateAnalytics>());
        progressText_ = updater->progressTxt;
        updater_ = updater;
    }

    /// Passes the update screen's progress text to the log while the screen lives. The handle
    /// keeps the text readable after the screen is destroyed: the hand-over may come in the
    /// frame that shows the last value.
    void WatchProgress() {
        if (progressText_ == nullptr) {
            return;
        }
        progress_.Observe(progressText_->text(), engine::Time::time());
        if (updater_ != nullptr && updater_->curState == HotUpdateState::HUS_热更完毕) {
            if (updater_->isBreakHotupdate) {
                progress_.Note(kUpdateGaveUp);
            }
            updater_.reset();
        }
        if (progressText_->destroyed()) {
            progress_.Finish();
            progressText_.reset();
        }
    }

    /// With a fixed step, game time keeps to real time (unless --fps 0): the content and game
    /// servers then get as much game time to answer as they would on a phone.
    void PaceFixedStep(std::chrono::steady_clock::time_point start) const {
        if (!options_.fixedDt || options_.fps == 0) {
            return;
        }
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(engine::Time::unscaledTime())));
    }

    bool LimitReached() const {
        if (options_.frames && engine::Engine::Instance().frameCount() >= *options_.frames) {
            return true;
        }
        return options_.seconds && engine::Time::time() >= *options_.seconds;
    }

    Host& host_;
    RunOptions options_;
    InputPlayer input_;
    FrameOutput& output_;
    std::ostream& err_;
    std::shared_ptr<ui::Text> progressText_;
    std::shared_ptr<CHotUpdateManager> updater_;
    ProgressLog progress_;
    bool hooksChecked_ = false;
};

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Everything the run sets below, in the engine and the native side too, goes with the host.
    std::optional<Host> host;
    try {
        host.emplace();
    } catch (const std::logic_error& e) {
        err << "vantrel run: " << e.what() << "\n";
        return 1;
    }
    RunOptions options;
    Package package;
    std::vector<InputEvent> input;
    std::optional<FrameOutput> output;
    try {
        options = ParseRunOptions(args);
        if (options.help) {
            out << RunHelpText();
            return 0;
        }
        package = OpenPackage(options.package);
        if (!options.inputFile.empty()) {
            input =
                ParseInputScript(ReadFile(options.inputFile, "input script", kMaxInputScriptBytes),
                                 options.inputFile);
        }
        const std::string platform = PackagePlatform(package, options.platform);
        if (options.dev && package.archive) {
            throw UsageError("option --dev: needs a package directory, not an archive");
        }
        // Set or cleared for every run: one process may run several packages (tests do).
        AppConst::DevelopmentResDir =
            options.dev ? PackageContentDir(package, platform) : std::string();
        if (!options.nativeFile.empty()) {
            ConfigureNative(options.nativeFile);
        }
        std::string dataDir = options.dataDir.empty() ? DefaultDataDir(package) : options.dataDir;
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        dataDir = fs::absolute(dataDir).lexically_normal().string();
        if (dataDir.size() > 1 && dataDir.back() == '/') {
            dataDir.pop_back();
        }
        if (!fs::is_directory(dataDir)) {
            throw UsageError("cannot create the data directory '" + dataDir + "'");
        }
        SetFacts(options, package, platform, dataDir);
        engine::Settings::SetPath(dataDir + "/settings.json");
        if (!options.logFile.empty() && !Log::SetFile(options.logFile)) {
            throw UsageError("cannot open log file '" + options.logFile + "'");
        }
        if (!options.journalFile.empty() && !native::Journal::Shared().Open(options.journalFile)) {
            throw UsageError("cannot open journal file '" + options.journalFile + "'");
        }
        if (options.fixedDt) {
            engine::Time::SetFixedStep(*options.fixedDt);
        }
        engine::Time::SetUnthrottled(options.fps == 0);
        output.emplace(options);
        AppConst::UpdateMode = !options.noUpdate;
        if (!options.nativeActivity.empty()) {
            AppConst::NativeActivity = options.nativeActivity;
        }
    } catch (const UsageError& e) {
        err << "vantrel run: " << e.what() << "\n";
        return 2;
    } catch (const PackageError& e) {
        err << "vantrel run: " << e.what() << "\n";
        return 2;
    } catch (const std::invalid_argument& e) {
        err << "vantrel run: " << e.what() << "\n";
        return 2;
    }
    if (options.dev) {
        // The package is read and written in place, but the settings are not part of it.
        Log::Info("--dev: scripts and resources are read and written in place in " +
                  AppConst::DevelopmentResDir);
        Log::Info("--dev: settings are kept in " + engine::Settings::path());
        for (const std::string& warning : ManifestWarnings(AppConst::DevelopmentResDir)) {
            err << "vantrel run: --dev: " << warning << "\n";
        }
    }
    // The statistics come last, whether the run ended well or not.
    const auto printStats = [&] {
        for (const std::string& line : output->StatsLines()) {
            out << line << "\n";
        }
    };
    try {
        const int status = Runner(*host, std::move(options), std::move(input), *output, err).Run();
        printStats();
        return status;
    } catch (const std::exception& e) {
        printStats();
        err << "vantrel run: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace vantrel::cli
