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
#include "cli/DeviceFacts.h"
#include "cli/FrameOutput.h"
#include "cli/Host.h"
#include "cli/HotReload.h"
#include "cli/InputPlayer.h"
#include "cli/InputScript.h"
#include "cli/LogTape.h"
#include "cli/Package.h"
#include "cli/PackageDigest.h"
#include "cli/ProgressLog.h"
#include "cli/RecordedStart.h"
#include "cli/Replay.h"
#include "cli/RunOptions.h"
#include "cli/SceneTree.h"
#include "cli/SdkUpdateAnalytics.h"
#include "cli/StrictWatch.h"
#include "cli/WindowInput.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/JsonNesting.h"
#include "platform/engine/JsonSyntaxError.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunTape.h"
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
           app::Md5Hex(package.path).substr(0, kHashDigits);
}

/// The reason of a JSON syntax error with the line and column where it was found ("line 3,
/// column 7: syntax error while parsing object key - ...").
std::string SyntaxErrorText(const std::string& text, const nlohmann::json::parse_error& error) {
    const engine::JsonSyntaxError e =
        engine::DescribeJsonSyntaxError(text, error.byte, error.what());
    return "line " + std::to_string(e.line) + ", column " + std::to_string(e.column) + ": " +
           e.reason;
}

/// Configures the native side and the vendor stand-ins from the text of the file `path`. Every
/// message about it starts with "native configuration 'FILE': " once.
void ConfigureNative(const std::string& path, const std::string& text) {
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
           std::ostream& err, WindowInputRecorder* windowInput)
        : host_(host),
          options_(std::move(options)),
          input_(std::move(input), options_.inputFile),
          output_(output),
          err_(err),
          windowInput_(windowInput) {}

    /// Runs frames until the run ends, then the quit path; returns the exit status.
    int Run() {
        std::optional<StrictWatch> strict;
        if (options_.strict) {
            strict.emplace();
        }
        std::optional<HotReload> reload;
        if (options_.watch) {
            reload.emplace(app::AppConst::DevelopmentResDir);
        }
        BuildStartScene();
        SignalGuard signals;
        auto& engine = engine::Engine::Instance();
        const auto start = std::chrono::steady_clock::now();
        while (!g_signalled) {
            TakeWindowInput();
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
            if (!options_.dumpSceneFile.empty()) {
                engine::WriteFileAtomically(options_.dumpSceneFile, SceneTreeText());
            }
        } catch (const std::exception& e) {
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
    /// The window's events become this frame's input; a recorded run keeps them, a replay
    /// plays the recorded ones.
    void TakeWindowInput() {
        if (engine::RunTape::replaying()) {
            while (const auto entry =
                       engine::RunTape::active()->Due(engine::TapeChannel::WindowInput)) {
                const WindowAction action = DecodeWindowAction(*entry);
                if (action.input) {
                    engine::Input::Inject(*action.input);
                } else {
                    engine::Application::Quit();
                }
            }
            return;
        }
        if (windowInput_ == nullptr) {
            output_.BeforeFrame();
            return;
        }
        const bool quitBefore = engine::Application::quitRequested();
        engine::Input::SetInjectionObserver(
            [this](const engine::InjectedInput& input) { windowInput_->Keep({input}); });
        output_.BeforeFrame();
        engine::Input::SetInjectionObserver({});
        if (!quitBefore && engine::Application::quitRequested()) {
            windowInput_->Keep({});
        }
    }

    /// Names, once the framework is up, the luaMain functions that miss a hook by letter case.
    void CheckHookNames() {
        const app::CApp* app = app::CApp::Inst();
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
        app->AddComponent<app::CApp>(host_.appHooks());
        sdk::AddSdkSceneObjects();
        if (options_.dev) {
            // No update screen: nothing is extracted or checked, the host starts at once.
            app->SetActive(true);
            return;
        }
        auto updater = update::BuildUpdateScreen(app);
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
        if (updater_ != nullptr && updater_->curState == update::HotUpdateState::HUS_热更完毕) {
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
        if (!options_.fixedDt || options_.fps == 0 || engine::RunTape::replaying()) {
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
    WindowInputRecorder* windowInput_;
    std::shared_ptr<engine::ui::Text> progressText_;
    std::shared_ptr<update::CHotUpdateManager> updater_;
    ProgressLog progress_;
    bool hooksChecked_ = false;
};

/// The recording a run writes: its set-up and data folder first, then what happens.
std::unique_ptr<engine::RunTape> StartRecording(const RunOptions& options, const Package& package,
                                                const std::string& platform,
                                                const std::string& dataDir,
                                                const std::optional<std::string>& nativeConfig,
                                                const std::optional<std::string>& inputScript) {
    std::unique_ptr<engine::TapeWriter> writer;
    try {
        writer = std::make_unique<engine::TapeWriter>(options.recordFile);
    } catch (const engine::TapeError& e) {
        throw UsageError(std::string("option --record: ") + e.what());
    }
    auto tape = std::make_unique<engine::RunTape>(std::move(writer));
    RecordedStart start;
    start.options = options;
    start.options.platform = platform;
    start.options.appVersion = engine::Application::facts().version;
    start.packagePath = package.path;
    start.dataDir = dataDir;
    start.nativeConfig = nativeConfig;
    start.inputScript = inputScript;
    start.packageFiles = PackageFileDigests(package, platform);
    tape->Put(engine::TapeChannel::Start, EncodeStart(start));
    RecordDataFolder(*tape, dataDir);
    return tape;
}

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
    std::string platform;
    std::vector<InputEvent> input;
    std::optional<FrameOutput> output;
    std::optional<Replay> replay;
    std::unique_ptr<engine::RunTape> recording;
    std::optional<WindowInputRecorder> windowInput;
    try {
        options = ParseRunOptions(args);
        if (options.help) {
            out << RunHelpText();
            return 0;
        }
        if (!options.replayFile.empty()) {
            replay.emplace(options.replayFile);
            options = ReplayOptions(replay->start().options, options);
            options.frames = replay->frames();
        }
        package = OpenPackage(options.package);
        std::optional<std::string> inputScript;
        if (replay) {
            inputScript = replay->start().inputScript;
        } else if (!options.inputFile.empty()) {
            inputScript = ReadFile(options.inputFile, "input script", kMaxInputScriptBytes);
        }
        if (inputScript) {
            input = ParseInputScript(*inputScript, options.inputFile);
        }
        platform = PackagePlatform(package, options.platform);
        if (options.dev && package.archive) {
            throw UsageError("option --dev: needs a package directory, not an archive");
        }
        // Set or cleared for every run: one process may run several packages (tests do).
        app::AppConst::DevelopmentResDir =
            options.dev ? PackageContentDir(package, platform) : std::string();
        std::optional<std::string> nativeConfig;
        if (replay) {
            nativeConfig = replay->start().nativeConfig;
        } else if (!options.nativeFile.empty()) {
            nativeConfig =
                ReadFile(options.nativeFile, "native configuration", kMaxNativeConfigBytes);
        }
        if (nativeConfig) {
            ConfigureNative(replay ? options.replayFile : options.nativeFile, *nativeConfig);
        }
        std::string dataDir = options.dataDir;
        if (replay) {
            dataDir = dataDir.empty() ? replay->start().dataDir : dataDir;
            replay->RestoreData(dataDir);
        } else if (dataDir.empty()) {
            dataDir = DefaultDataDir(package);
        }
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        dataDir = fs::absolute(dataDir).lexically_normal().string();
        if (dataDir.size() > 1 && dataDir.back() == '/') {
            dataDir.pop_back();
        }
        if (!fs::is_directory(dataDir)) {
            throw UsageError("cannot create the data directory '" + dataDir + "'");
        }
        SetDeviceFacts(options, package, platform, dataDir);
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
        // A replay keeps no real time: its frames follow one another at once.
        engine::Time::SetUnthrottled(options.fps == 0 || replay);
        output.emplace(options);
        app::AppConst::UpdateMode = !options.noUpdate;
        if (!options.nativeActivity.empty()) {
            app::AppConst::NativeActivity = options.nativeActivity;
        }
        if (!options.recordFile.empty()) {
            recording =
                StartRecording(options, package, platform, dataDir, nativeConfig, inputScript);
        }
        if (options.window && (recording || !options.recordInputFile.empty())) {
            windowInput.emplace(recording.get(), options.recordInputFile);
        }
        if (replay) {
            replay->CompareLog(dataDir, package.path);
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
    } catch (const std::filesystem::filesystem_error& e) {
        err << "vantrel run: " << e.what() << "\n";
        return 2;
    }
    engine::RunTape* tape = replay ? &replay->tape() : recording.get();
    const engine::ActiveTape activeTape(tape);
    std::optional<LogRecorder> logRecorder;
    if (recording) {
        logRecorder.emplace(*recording);
    }
    if (options.dev) {
        // The package is read and written in place, but the settings are not part of it.
        Log::Info("--dev: scripts and resources are read and written in place in " +
                  app::AppConst::DevelopmentResDir);
        Log::Info("--dev: settings are kept in " + engine::Settings::path());
        for (const std::string& warning : ManifestWarnings(app::AppConst::DevelopmentResDir)) {
            err << "vantrel run: --dev: " << warning << "\n";
        }
    }
    // The statistics come last, whether the run ended well or not.
    const auto printStats = [&] {
        for (const std::string& line : output->StatsLines()) {
            out << line << "\n";
        }
    };
    int status = 0;
    try {
        status = Runner(*host, std::move(options), std::move(input), *output, err,
                        windowInput ? &*windowInput : nullptr)
                     .Run();
        printStats();
    } catch (const std::exception& e) {
        printStats();
        err << "vantrel run: " << e.what() << "\n";
        status = 1;
    }
    logRecorder.reset();
    if (windowInput && !windowInput->Finish()) {
        err << "vantrel run: cannot write the input script\n";
        status = 1;
    }
    if (recording) {
        try {
            recording->Close();
        } catch (const engine::TapeError& e) {
            err << "vantrel run: --record: " << e.what() << "\n";
            status = 1;
        }
    }
    if (replay && !replay->Report(PackageFileDigests(package, platform), err)) {
        status = 1;
    }
    return status;
}

}  // namespace vantrel::cli
