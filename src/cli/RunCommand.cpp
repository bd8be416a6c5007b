// The runner: sets up the engine stand-in from the options, builds the start scene, runs frames
// until the scripts quit, a limit is reached or a signal arrives, then runs the quit path.
#include "cli/RunCommand.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppConst.h"
#include "app/CApp.h"
#include "cli/HostWiring.h"
#include "cli/InputScript.h"
#include "cli/Package.h"
#include "cli/ProgressLog.h"
#include "cli/RunOptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"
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

std::string ReadFile(const std::string& path, const char* what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw UsageError(std::string("cannot read ") + what + " '" + path + "'");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/Vantrel";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/Vantrel";
}

/// The engine's device and application facts from the options and the package.
void SetFacts(const RunOptions& options, const Package& package, const std::string& dataDir) {
    engine::DeviceFacts& facts = engine::Application::facts();
    const std::string platform =
        !options.platform.empty() ? options.platform : (package.archive ? "android" : "desktop");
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
}

/// Loads the native side's and the vendor stand-ins' configuration file.
void ConfigureNative(const std::string& path) {
    const std::string text = ReadFile(path, "native configuration");
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        throw UsageError("native configuration '" + path + "' is not a JSON object");
    }
    try {
        native::JavaSide::Instance().Configure(text);
        vendor::Configure(doc.contains("vendor") ? doc["vendor"].dump() : std::string());
    } catch (const std::invalid_argument& e) {
        throw UsageError("native configuration '" + path + "': " + e.what());
    }
}

/// Applies one due input event.
void Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Key:
            engine::Input::InjectKeyPress(*engine::ParseKeyCode(event.target));
            break;
        case InputEvent::Kind::Background:
            engine::Engine::Instance().SetPaused(true);
            break;
        case InputEvent::Kind::Foreground:
            engine::Engine::Instance().SetPaused(false);
            break;
        case InputEvent::Kind::Click:
            if (auto target = engine::SceneObject::FindByName(event.target)) {
                engine::Input::InjectClick(target);
            } else {
                Log::Error("input line " + std::to_string(event.line) +
                           ": no active scene object at '" + event.target + "'");
            }
            break;
        case InputEvent::Kind::Message:
            native::JavaSide::Instance().SendMessage(event.target, event.method, event.text);
            break;
        case InputEvent::Kind::Quit:
            engine::Application::Quit();
            break;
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

/// Everything one run holds.
class Runner {
  public:
    Runner(RunOptions options, std::vector<InputEvent> input)
        : options_(std::move(options)), input_(std::move(input)) {}

    int Run() {
        BuildStartScene();
        SignalGuard signals;
        auto& engine = engine::Engine::Instance();
        while (!g_signalled) {
            ApplyDueInput();
            Reported([&] { engine.RunFrame(); });
            WatchProgress();
            if (options_.fps) {
                engine::Time::SetTargetFrameRate(*options_.fps == 0 ? -1 : *options_.fps);
            }
            if (engine::Application::quitRequested() || LimitReached()) {
                break;
            }
        }
        progress_.Finish();
        Reported([&] { engine.NotifyQuit(); });
        engine::Settings::Save();
        return 0;
    }

  private:
    void BuildStartScene() {
        WireHost();
        auto app = engine::SceneObject::Create("App");
        app->SetActive(false);
        app->AddComponent<CApp>();
        auto updater = BuildUpdateScreen(app);
        if (!options_.updateUrl.empty()) {
            updater->hotUpdatePath = options_.updateUrl;
        }
        updater->testModel = options_.testModel;
        progressText_ = updater->progressTxt;
        AddSdkSceneObjects();
    }

    /// Passes the update screen's progress text to the log while the screen lives. The handle
    /// keeps the text readable after the screen is destroyed: the hand-over may come in the
    /// frame that shows the last value.
    void WatchProgress() {
        if (progressText_ == nullptr) {
            return;
        }
        progress_.Observe(progressText_->text(), engine::Time::time());
        if (progressText_->destroyed()) {
            progress_.Finish();
            progressText_.reset();
        }
    }

    /// Applies, in file order, every waiting event that is due at the start of this frame.
    void ApplyDueInput() {
        const std::uint64_t frame = engine::Engine::Instance().frameCount();
        const double now = engine::Time::time();
        std::erase_if(input_, [&](const InputEvent& event) {
            const bool due = event.byFrame ? event.frame <= frame : event.time <= now;
            if (due) {
                Reported([&] { Apply(event); });
            }
            return due;
        });
    }

    bool LimitReached() const {
        if (options_.frames && engine::Engine::Instance().frameCount() >= *options_.frames) {
            return true;
        }
        return options_.seconds && engine::Time::time() >= *options_.seconds;
    }

    RunOptions options_;
    std::vector<InputEvent> input_;
    std::shared_ptr<ui::Text> progressText_;
    ProgressLog progress_;
};

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunOptions options;
    Package package;
    std::vector<InputEvent> input;
    try {
        options = ParseRunOptions(args);
        if (options.help) {
            out << RunHelpText();
            return 0;
        }
        package = OpenPackage(options.package);
        if (!options.inputFile.empty()) {
            input = ParseInputScript(ReadFile(options.inputFile, "input script"));
            for (const auto& event : input) {
                if (event.kind == InputEvent::Kind::Key && !engine::ParseKeyCode(event.target)) {
                    throw UsageError("input script '" + options.inputFile + "' line " +
                                     std::to_string(event.line) + ": unknown key '" + event.target +
                                     "'");
                }
            }
        }
        std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        dataDir = fs::absolute(dataDir).lexically_normal().string();
        if (dataDir.size() > 1 && dataDir.back() == '/') {
            dataDir.pop_back();
        }
        if (!fs::is_directory(dataDir)) {
            throw UsageError("cannot create the data directory '" + dataDir + "'");
        }
        SetFacts(options, package, dataDir);
        engine::Settings::SetPath(dataDir + "/settings.json");
        if (!options.logFile.empty() && !Log::SetFile(options.logFile)) {
            throw UsageError("cannot open log file '" + options.logFile + "'");
        }
        if (!options.journalFile.empty() && !native::Journal::Shared().Open(options.journalFile)) {
            throw UsageError("cannot open journal file '" + options.journalFile + "'");
        }
        if (!options.nativeFile.empty()) {
            ConfigureNative(options.nativeFile);
        }
        if (options.fixedDt) {
            engine::Time::SetFixedStep(*options.fixedDt);
        }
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
        err << "vantrel run: input script '" << options.inputFile << "': " << e.what() << "\n";
        return 2;
    }
    try {
        return Runner(std::move(options), std::move(input)).Run();
    } catch (const std::exception& e) {
        err << "vantrel run: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace vantrel::cli
