// The host of one test file and its `host` table.
#include "cli/TestHost.h"

#include <stdlib.h>  // mkdtemp

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>
#include <thread>

#include "app/AppConst.h"
#include "app/CApp.h"
#include "cli/DeviceFacts.h"
#include "cli/FrameCompare.h"
#include "cli/Host.h"
#include "cli/InputPlayer.h"
#include "cli/LoopbackContentServer.h"
#include "cli/LoopbackGameServer.h"
#include "cli/PhonePackage.h"
#include "cli/RunOptions.h"
#include "cli/SceneTree.h"
#include "cli/SdkUpdateAnalytics.h"
#include "net/ByteBuffer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaError.h"
#include "platform/native/JavaSide.h"
#include "platform/native/Journal.h"
#include "platform/vendor/VendorDesk.h"
#include "sdk/SdkScene.h"
#include "update/UpdateScreen.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

// How long `host.start` waits in real time for the game to start (an update check may wait
// on a server); frames beyond the first few hundred leave the machine a moment between them.
constexpr auto kStartLimit = std::chrono::seconds(30);
// Compared with `>`, so frames 0 to 300 run at full speed and a 1 ms pause applies from frame 301
// on.
constexpr int kUnhurriedFrames = 300;

/// A screen position `{x, y}` or the centre of the active scene object at a path.
engine::Vector2 PlaceOf(const lua::LuaValue& where) {
    if (where.kind() == lua::LuaValue::Kind::String) {
        const auto target = engine::SceneObject::FindByName(where.AsString());
        if (!target) {
            throw std::invalid_argument("no active scene object at '" + where.AsString() + "'");
        }
        // The centre is worked out now, when the test calls, and not when the queued input is
        // applied.
        return engine::Input::ScreenPositionOf(*target);
    }
    if (where.kind() == lua::LuaValue::Kind::Table) {
        const lua::LuaTable xy = where.AsTable();
        if (xy.Length() == 2) {
            return {static_cast<float>(xy.GetIndex<double>(1)),
                    static_cast<float>(xy.GetIndex<double>(2))};
        }
    }
    throw std::invalid_argument("expected a path or {x, y}");
}

}  // namespace

// Holds what the Lua functions of `host` work on. Input functions queue events in `input`,
// RunFrame applies them and advances the engine, and script errors raised meanwhile gather in
// `scriptErrors` until RaiseScriptErrors turns them into an exception for the caller. The log
// sink, the script error observer and the Lua functions hold a raw pointer to this object, so it
// has to stay in place while they can still be called.
struct TestHost::Impl {
    // First made and last gone: it starts from an empty engine and takes the scene down.
    Host host;
    Package package;
    double fixedDt;
    FrameFolders frames;
    std::optional<engine::ui::ScreenCapture> capture;
    std::string dataDir;
    // Set by Start before the scene is built and cleared by `quit`; Step refuses to run while it
    // is false.
    bool started = false;
    InputPlayer input{{}, "host"};
    std::mutex mutex;  // log lines may come from the network threads
    std::vector<std::string> logLines;
    std::vector<std::string> scriptErrors;
    // Number of journal lines already looked at by `host.journal`, which returns those after it.
    std::size_t journalSeen = 0;
    int sink = -1;
    /// Each serves its server while it lives and says whether it does.
    std::vector<std::function<bool()>> servers;

    template <class Server>
    std::shared_ptr<Server> Serve(std::shared_ptr<Server> server) {
        // The list holds a weak pointer so that it does not keep the server alive: once the last
        // owner drops it, `lock` gives null, the entry answers false and ServiceServers removes
        // it.
        servers.emplace_back([weak = std::weak_ptr<Server>(server)] {
            const auto live = weak.lock();
            if (live) {
                live->Service();
            }
            return live != nullptr;
        });
        return server;
    }

    /// Draws what the screen shows now; the renderer is made on the first frame looked at.
    engine::RgbaImage DrawFrame() {
        if (!capture) {
            const auto& facts = engine::Application::facts();
            capture.emplace(facts.screenWidth, facts.screenHeight);
        }
        return ImageOf(capture->Frame());
    }

    void ServiceServers() {
        // One pass does both jobs: calling an entry serves its server, and an entry that answers
        // false is erased.
        std::erase_if(servers, [](const std::function<bool()>& serve) { return !serve(); });
    }

    // Stamps an event with the engine's current frame count. The caller adds its target or
    // position and queues it; it takes effect when a following RunFrame calls ApplyDue, not at the
    // call itself.
    InputEvent Due(InputEvent::Kind kind) const {
        InputEvent event;
        event.kind = kind;
        event.frame = engine::Engine::Instance().frameCount();
        return event;
    }

    /// Raises the script errors that the frames just run produced, as the calling test's error.
    void RaiseScriptErrors() {
        std::vector<std::string> errors;
        {
            const std::lock_guard lock(mutex);
            // Swapping empties the shared list under the lock, so an error is raised once, and the
            // exception is built after the lock is released.
            errors.swap(scriptErrors);
        }
        if (!errors.empty()) {
            std::string text = "script error: " + errors.front();
            if (errors.size() > 1) {
                text += " (and " + std::to_string(errors.size() - 1) + " more)";
            }
            throw std::runtime_error(text);
        }
    }

    void RunFrame() {
        // Servers are served before the frame, so it can read answers to earlier requests, and
        // again after it, so that requests it has just sent need not wait for the next frame.
        // Input comes in between because the frame has to see it.
        ServiceServers();
        input.ApplyDue();
        try {
            engine::Engine::Instance().RunFrame();
        } catch (const std::exception& e) {
            // An exception from the engine's frame ends in the log and does not leave RunFrame, so
            // the remaining frames of a Step still run.
            engine::Log::Error(e.what());
        }
        ServiceServers();
    }

    /// Runs frames until `condition` holds, leaving the machine a moment between frames once
    /// the first few hundred did not make it: servers answer in real time.
    bool StepUntil(const lua::LuaFunction& condition, double seconds) {
        // The limit counts real time, not game time: 0.25 seconds means 250 ms on the steady
        // clock, however many frames fit into them.
        const auto limit = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(seconds));
        // The condition is asked before the first frame and before the limit is checked, so one
        // that already holds returns true without a frame, and one that comes true in the last
        // frame still counts even if time has run out.
        for (int frame = 0; !condition.CallFor<bool>(); ++frame) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            if (frame > kUnhurriedFrames) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Step and not RunFrame, so a script error ends the wait at the frame that caused it.
            Step(1);
        }
        return true;
    }

    void Step(int frames) {
        if (!started) {
            throw std::logic_error("host.start{} has not run");
        }
        for (int i = 0; i < frames; ++i) {
            RunFrame();
        }
        // Errors are raised after the whole batch: with `step(10)` an error in frame 2 surfaces
        // once frame 10 has run. With 0 frames, errors already waiting are still raised.
        RaiseScriptErrors();
    }

    void Start(const std::optional<std::string>& platform,
               const std::optional<std::string>& language,
               const std::optional<std::string>& nativeJson,
               const std::optional<std::string>& updateUrl) {
        if (started) {
            throw std::logic_error("host.start: the host is started already");
        }
        RunOptions options;
        options.language = language.value_or(options.language);
        if (platform == "android" && !package.archive) {
            // A directory runs as android the way its phone build would: as an archive.
            const std::string archive = dataDir + "/package.apk";
            WritePhonePackage(package.path, archive);
            package = OpenPackage(archive);
        }
        const std::string chosen = PackagePlatform(package, platform.value_or(""));
        SetDeviceFacts(options, package, chosen, dataDir);
        if (nativeJson) {
            native::JavaSide::Instance().Configure(*nativeJson);
            const auto doc = nlohmann::json::parse(*nativeJson);
            // The optional `vendor` part of the same JSON goes on as its own text; when it is
            // absent, Configure gets an empty string.
            vendor::Configure(doc.contains("vendor") ? doc["vendor"].dump() : std::string());
        }
        app::AppConst::UpdateMode = updateUrl.has_value();
        // Set this early, the flag makes a second `host.start` fail even when this one throws
        // further down.
        started = true;
        auto app = engine::SceneObject::Create("App");
        app->SetActive(false);
        app->AddComponent<app::CApp>(host.appHooks());
        sdk::AddSdkSceneObjects();
        auto updater = update::BuildUpdateScreen(app);
        if (updateUrl) {
            updater->hotUpdatePath = *updateUrl;
        }
        updater->SetAnalytics(std::make_shared<SdkUpdateAnalytics>());
        const auto begin = std::chrono::steady_clock::now();
        const double gameStart = engine::Time::unscaledTime();
        // The start waits for the game, unless the update screen asks the player something.
        const auto waiting = [&updater] {
            // The null check comes first because CApp may not exist in the first frames. The wait
            // also ends when the update screen's panel is visible, so that the test can answer it;
            // the game may then not yet be initialised when `host.start` returns.
            return (app::CApp::Inst() == nullptr || !app::CApp::Inst()->isInitFramework) &&
                   !(updater->popPanel_root && updater->popPanel_root->ActiveInHierarchy());
        };
        for (int frame = 0; waiting(); ++frame) {
            if (std::chrono::steady_clock::now() - begin > kStartLimit) {
                throw std::runtime_error("host.start: the game did not start within 30 seconds");
            }
            // With a URL, frames are held back to real time: when game time has advanced 2 s and
            // 0.5 s have really passed, the sleep lasts 1.5 s. A target already past does not
            // delay the frame.
            if (updateUrl) {
                // The update check's watchdog counts game time: a content server gets as much
                // real time to answer as it would on a phone.
                std::this_thread::sleep_until(
                    begin +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(engine::Time::unscaledTime() - gameStart)));
            } else if (frame > kUnhurriedFrames) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // RunFrame and not Step: script errors during the start are gathered and raised after
            // the loop instead of cutting it short.
            RunFrame();
        }
        RaiseScriptErrors();
    }
};

TestHost::TestHost(Package package, double fixedDt, FrameFolders frames)
    : impl_(std::make_unique<Impl>()) {
    impl_->package = std::move(package);
    impl_->fixedDt = fixedDt;
    impl_->frames = std::move(frames);
    std::string pattern = (fs::temp_directory_path() / "vantrel-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary data folder");
    }
    impl_->dataDir = pattern;
    engine::Settings::SetPath(impl_->dataDir + "/settings.json");
    engine::Time::SetFixedStep(fixedDt);
    engine::Time::SetUnthrottled(true);
    impl_->sink =
        engine::Log::AddSink([impl = impl_.get()](engine::LogLevel level, std::string_view text) {
            const std::lock_guard lock(impl->mutex);
            impl->logLines.push_back(engine::Log::Format(level, text));
        });
    lua::SetScriptErrorObserver([impl = impl_.get()](const std::string& text) {
        const std::lock_guard lock(impl->mutex);
        // Keeps the first line of the text: `a.lua:3: boom` followed by a traceback is stored as
        // `a.lua:3: boom`. Without a newline `find` returns npos and the whole text is kept.
        impl->scriptErrors.push_back(text.substr(0, text.find('\n')));
    });
}

TestHost::~TestHost() {
    // Both callbacks hold the raw Impl pointer, so they are taken down before `impl_` is destroyed
    // at the end of this destructor.
    lua::SetScriptErrorObserver(nullptr);
    engine::Log::RemoveSink(impl_->sink);
    std::error_code ec;
    fs::remove_all(impl_->dataDir, ec);
}

std::vector<std::string> TestHost::TakeScriptErrors() {
    const std::lock_guard lock(impl_->mutex);
    return std::exchange(impl_->scriptErrors, {});
}

FrameVerdict TestHost::MatchFrame(const std::string& name, int tolerance,
                                  const std::optional<std::vector<int>>& region) {
    // The name becomes a file name in the package: nothing that leaves the folder.
    static const std::regex plainName(R"([A-Za-z0-9_][A-Za-z0-9_.-]*)");
    // The whole name has to match and cannot begin with a dot: `menu-2.v1` passes, `..` and
    // `ui/menu` do not.
    if (!std::regex_match(name, plainName)) {
        throw std::invalid_argument("frame name '" + name +
                                    "': letters, digits, '_', '-' and '.' only");
    }
    std::optional<FrameRegion> area;
    if (region) {
        if (region->size() != 4) {
            throw std::invalid_argument("region: expected {x, y, width, height}");
        }
        area = FrameRegion{(*region)[0], (*region)[1], (*region)[2], (*region)[3]};
    }
    const engine::RgbaImage frame = impl_->DrawFrame();
    const std::string reference = (fs::path(impl_->frames.references) / (name + ".png")).string();
    // In update mode the old reference is not even read, so the frame drawn now replaces it
    // through the branch that also handles a missing one.
    const std::optional<engine::RgbaImage> expected =
        impl_->frames.update ? std::nullopt : ReadPngFile(reference);
    if (!expected) {
        WritePngFile(reference, frame);
        return {FrameVerdict::Kind::Written, "reference frame written: " + reference};
    }
    const FrameDifference d = CompareFrames(*expected, frame, tolerance, area);
    if (!d.differs()) {
        return {};
    }
    const fs::path out = impl_->frames.output;
    const std::string actual = (out / (name + ".png")).string();
    const std::string diff = (out / (name + "-diff.png")).string();
    WritePngFile(actual, frame);
    WritePngFile(diff, d.diff);
    return {FrameVerdict::Kind::Differs,
            "frame '" + name + "' differs from " + reference + " (" +
                (d.sameSize ? std::to_string(d.changed) + " pixels" : std::string("sizes")) +
                "): actual " + actual + ", diff " + diff};
}

void TestHost::Register(lua::LuaState& state) {
    // The lambdas below capture this raw pointer, so the TestHost has to outlive calls from this
    // state.
    Impl* host = impl_.get();
    lua::Class<LoopbackContentServer>(state, "ContentServer")
        .Property("url", &LoopbackContentServer::url)
        .Method("requests", &LoopbackContentServer::requests)
        .Method(
            "fail",
            [](LoopbackContentServer& server, const std::string& path, const std::string& kind,
               int times) {
                // Script names map to faults here; an unknown name is refused with the list of
                // valid ones, and `times` is 1 when left out.
                static const std::map<std::string, LoopbackContentServer::Fault> kFaults{
                    {"404", LoopbackContentServer::Fault::NotFound},
                    {"truncate", LoopbackContentServer::Fault::Truncated},
                    {"stall", LoopbackContentServer::Fault::Stall}};
                const auto fault = kFaults.find(kind);
                if (fault == kFaults.end()) {
                    throw std::invalid_argument("fault '" + kind +
                                                "': expected \"404\", \"truncate\" or \"stall\"");
                }
                server.Fail(path, fault->second, times);
            },
            lua::Defaults(1))
        .Method("close", &LoopbackContentServer::Close);
    lua::Class<LoopbackGameServer>(state, "GameServer")
        .Property("host", &LoopbackGameServer::host)
        .Property("port", &LoopbackGameServer::port)
        .Method("send", [](LoopbackGameServer& server,
                           const std::vector<std::uint8_t>& body) { server.Send(body); })
        .Method("send",
                [](LoopbackGameServer& server, net::ByteBuffer* body) {
                    if (body == nullptr) {
                        throw std::invalid_argument("expected a string or a ByteBuffer");
                    }
                    server.Send(body->ToBytes());
                })
        .Method("received", &LoopbackGameServer::received)
        .Method("close", &LoopbackGameServer::Close);
    lua::Class<TestHost>(state, "host")
        .Static("start",
                [host](const std::optional<std::string>& platform,
                       const std::optional<std::string>& language,
                       const std::optional<std::string>& nativeJson,
                       const std::optional<std::string>& updateUrl) {
                    host->Start(platform, language, nativeJson, updateUrl);
                })
        .Static(
            "step", [host](int frames) { host->Step(frames); }, lua::Defaults(1))
        .Static(
            "stepUntil",
            [host](const lua::LuaFunction& condition, double seconds) {
                return host->StepUntil(condition, seconds);
            },
            lua::Defaults(5.0))
        .Static("gameServer",
                [host] { return host->Serve(std::make_shared<LoopbackGameServer>()); })
        .Static("contentServer",
                [host](const std::vector<std::string>& dirs,
                       const std::optional<std::string>& version) {
                    // Folders are named from the package, as the test file's own files are.
                    std::vector<std::string> resolved;
                    resolved.reserve(dirs.size());
                    for (const std::string& dir : dirs) {
                        // Joining with `/` keeps an absolute folder as it is, while a relative one
                        // such as `update` lands below the package path.
                        resolved.push_back((fs::path(host->package.path) / dir).string());
                    }
                    return host->Serve(
                        std::make_shared<LoopbackContentServer>(resolved, version.value_or("")));
                })
        .Static("advance",
                [host](double seconds) {
                    const double until = engine::Time::time() + seconds;
                    // Half a step of slack keeps rounding from adding a frame: with steps of 0.02,
                    // `advance(0.1)` stops after 5 frames even if time then reads 0.0999999.
                    // Durations that are no multiple go to the nearest count, so 0.035 takes 2
                    // frames.
                    while (engine::Time::time() + host->fixedDt / 2 < until) {
                        host->Step(1);
                    }
                })
        .Static("quit",
                [host] {
                    // A second `quit` does nothing. Settings are saved after the notification, so
                    // changes made by quit handlers are included, and with `started` false Step
                    // refuses to run until another start.
                    if (host->started) {
                        engine::Engine::Instance().NotifyQuit();
                        engine::Settings::Save();
                        host->started = false;
                    }
                })
        .Static("tap",
                [host](const lua::LuaValue& x, std::optional<double> y) {
                    InputEvent event = host->Due(InputEvent::Kind::Tap);
                    // Two numbers are a position; with `y` left out, `x` has to be a path or a {x,
                    // y} table, which PlaceOf resolves.
                    event.position = y ? engine::Vector2{static_cast<float>(x.AsNumber()),
                                                         static_cast<float>(*y)}
                                       : PlaceOf(x);
                    host->input.Add(event);
                })
        .Static("click",
                [host](const std::string& path) {
                    InputEvent event = host->Due(InputEvent::Kind::Click);
                    // Unlike a tap on a path, the object is not looked up here; the path travels
                    // with the event.
                    event.target = path;
                    host->input.Add(event);
                })
        .Static(
            "drag",
            [host](const lua::LuaValue& from, const lua::LuaValue& to, double seconds) {
                InputEvent event = host->Due(InputEvent::Kind::Drag);
                const engine::Vector2 start = PlaceOf(from);
                event.position = start;
                // The offset is relative: from {100, 200} to {300, 150} gives {200, -50}. Both
                // ends are resolved at the call, before the drag moves anything.
                event.offset = PlaceOf(to) - start;
                // The duration becomes frames: 0.2 s with steps of 0.02 gives 10; 0 seconds still
                // gives 1 step.
                event.steps = std::max(1, static_cast<int>(std::lround(seconds / host->fixedDt)));
                host->input.Add(event);
            },
            lua::Defaults(0.2))
        .Static("type",
                [host](const std::string& text) {
                    InputEvent event = host->Due(InputEvent::Kind::Type);
                    event.text = text;
                    host->input.Add(event);
                })
        .Static("key",
                [host](const std::string& name) {
                    // Checked here so that a wrong name fails at the test's own call and not later
                    // inside a frame; the event carries the name, not the parsed code.
                    if (!engine::ParseKeyCode(name)) {
                        throw std::invalid_argument("unknown key '" + name + "'");
                    }
                    InputEvent event = host->Due(InputEvent::Kind::Key);
                    event.target = name;
                    host->input.Add(event);
                })
        .Static(
            "nativeMessage",
            [host](const std::string& object, const std::string& method, const std::string& text) {
                InputEvent event = host->Due(InputEvent::Kind::Message);
                event.target = object;
                event.method = method;
                event.text = text;
                host->input.Add(event);
            },
            lua::Defaults(std::string()))
        .Static("background", [host] { host->input.Add(host->Due(InputEvent::Kind::Background)); })
        .Static("foreground", [host] { host->input.Add(host->Due(InputEvent::Kind::Foreground)); })
        .Static("find",
                [](const std::string& path) { return engine::SceneObject::FindByName(path); })
        .Static("tree", [] { return SceneTreeText(); })
        .Static("frame", [host] { return engine::EncodePng(host->DrawFrame()); })
        .Static("log",
                [host] {
                    const std::lock_guard lock(host->mutex);
                    return std::exchange(host->logLines, {});
                })
        .Static("journal", [host] {
            std::vector<std::string> lines = native::Journal::Shared().lines();
            const std::size_t seen = std::min(host->journalSeen, lines.size());
            host->journalSeen = lines.size();
            return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(seen),
                                            lines.end());
        });
}

}  // namespace vantrel::cli
