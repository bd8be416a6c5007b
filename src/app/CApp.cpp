// The application host: first-frame set-up, per-frame step, back key, pause, quit, the alert
// dialog, native messages and the two request routines.
#include "app/CApp.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/AppConst.h"
#include "app/CLuaManager.h"
#include "app/NativeCall.h"
#include "app/ReportedCall.h"
#include "app/StallWatchdog.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/RequestGuard.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/WebRequest.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::app {
namespace {

using engine::Log;
using engine::WebRequest;

// Connects engine events to the scripts. The first frame publishes the host, applies the engine
// settings and starts the Lua manager, then the resource manager; only after that does Update step
// the scripts and dispatch network events. The back key and the return to the foreground take
// another path, through a script table held for the whole process. The two request routines share
// SendRequest and hand their outcome to a script function, with an empty text standing for
// failure.
CApp* g_instance = nullptr;

// A function-local static is built on first use, so no Lua handle is constructed during static
// initialisation.
lua::LuaTable& PauseTable() {
    static lua::LuaTable table;
    return table;
}

/// Seconds without progress after which DowloadGlobalCfg gives up.
constexpr double kStallSeconds = 20.0;

// Only the first argument is lower-cased, so kName itself must stay in lower case. The
// four-iterator std::equal also compares lengths, so "Content-Type" matches and "content-type-x"
// does not.
bool IsContentType(const std::string& name) {
    static constexpr std::string_view kName = "content-type";
    return std::equal(name.begin(), name.end(), kName.begin(), kName.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

/// Builds and sends a request: a POST of `body` when `post`, else a GET, with `headers`. The
/// body's content type is form-urlencoded unless the headers name one.
std::shared_ptr<WebRequest> SendRequest(const std::string& url, const std::string& body,
                                        const CApp::Headers& headers, bool post) {
    std::shared_ptr<WebRequest> request;
    if (post) {
        std::string contentType = "application/x-www-form-urlencoded";
        // Headers is keyed case-sensitively and may hold several spellings of the name. The last
        // in map order wins: "content-type" sorts after "Content-Type", so its value is used.
        for (const auto& [name, value] : headers) {
            if (IsContentType(name)) {
                contentType = value;
            }
        }
        request = WebRequest::Post(url, body, contentType);
    } else {
        request = WebRequest::Get(url);
    }
    for (const auto& [name, value] : headers) {
        // A POST has already received its content type above, so that header is left out here; a
        // GET passes it on like the others.
        if (!post || !IsContentType(name)) {
            request->SetRequestHeader(name, value);
        }
    }
    request->Send();
    return request;
}

}  // namespace

CApp* CApp::Inst() {
    return g_instance;
}

void CApp::SetApplicationPauseLuaTable(const lua::LuaTable& table) {
    PauseTable() = table;
}

void CApp::Start() {
    engine::Application::SetRunInBackground(true);
    engine::Input::SetMultiTouchEnabled(true);
    // Published before Init, because Init runs the main script, which may already read CApp.Inst.
    g_instance = this;
    Init("");
}

void CApp::Init(const std::string& /*str*/) {
    sceneObject().DontDestroyOnLoad();
    engine::Application::SetSleepTimeout(-1);
    engine::Time::SetTargetFrameRate(AppConst::GameFrameRate);
    StartFramework();
}

void CApp::StartFramework() {
    // InitStart also returns true when the main script defines no luaMain, so the resource manager
    // still starts in that case.
    if (!CLuaManager::Inst().InitStart()) {
        return;  // started already: the framework is up, or coming up below this call
    }
    if (const auto& startResources = hooks_.startResources) {
        startResources();
    }
    // Set last: Update leaves the scripts and the network alone until both managers have started,
    // and an exception on the way here keeps it false.
    isInitFramework = true;
}

// The back key is handled outside the isInitFramework test; a stored pause table is all it needs.
void CApp::Update() {
    if (isInitFramework) {
        CLuaManager::Inst().Update();
        if (const auto& dispatchNetwork = hooks_.dispatchNetwork) {
            dispatchNetwork();
        }
    }
    // The key first: it is a set lookup, the table's presence a look into the Lua state.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && PauseTable().present()) {
        CallTableReported(PauseTable(), "onBtnClickEscape");
    }
}

void CApp::OnApplicationPause(bool paused) {
    if (paused) {
        Log::Info("进入后台");
        return;
    }
    Log::Info("进入前台");
    if (PauseTable().present()) {
        CallTableReported(PauseTable(), "updateLoginTime");
    }
}

void CApp::OnApplicationQuit() {
    CLuaManager::Inst().GameQuit();
}

void CApp::OnDestroy() {
    // The check keeps a host that is destroyed late from clearing the pointer of another one that
    // has started since.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

bool CApp::ReceiveMessage(std::string_view method, std::string_view arg) {
    if (method != "AndroidCallLua") {
        return false;
    }
    AndroidCallLua(std::string(arg));
    return true;
}

void CApp::ShowAlertDialog(const std::string& title, const std::string& message,
                           const std::string& confirmText, const std::string& cancelText) {
    CallActivity("showAlertDialog", title + "," + message + "," + confirmText + "," + cancelText);
}

void CApp::AndroidCallLua(const std::string& param) {
    // There is one more part than there are bars: "a|b|c" gives 3, and an empty text still gives
    // 1.
    const auto parts = std::count(param.begin(), param.end(), '|') + 1;
    Log::Error("Pelko " + std::to_string(parts));
}

// The parameters are taken by value because the coroutine resumes after its caller has returned;
// references could dangle by then.
engine::Routine CApp::GetServerTime(std::string url, std::string jsonData, Headers headers,
                                    lua::LuaFunction luaFunc) {
    const auto request = SendRequest(url, jsonData, headers, true);
    co_await engine::WaitFor(request);
    if (!request->hasError()) {
        luaFunc.Call(request->text());
    } else {
        luaFunc.Call(std::string());
        if (const auto& analyticsEvent = hooks_.analyticsEvent) {
            analyticsEvent("dot_158");
        }
    }
}

engine::Routine CApp::DowloadGlobalCfg(std::string url, std::string jsonData, Headers headers,
                                       lua::LuaFunction luaFunc) {
    // The body decides the method: an empty jsonData sends a GET, anything else a POST.
    const engine::RequestGuard guard{SendRequest(url, jsonData, headers, !jsonData.empty())};
    const auto& request = guard.request();
    StallWatchdog watchdog(engine::Time::time(), request->progress(), kStallSeconds);
    // Completion is tested before the watchdog on each frame, so a finished request is not given
    // up as stalled. The limit concerns progress, not total time: a download that keeps moving may
    // take longer than 20 seconds.
    while (!request->isDone()) {
        if (watchdog.Stalled(engine::Time::time(), request->progress())) {
            luaFunc.Call(std::string());
            // Leaving here keeps the promise of a single call, since the code after the loop would
            // call luaFunc again.
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (!request->hasError()) {
        luaFunc.Call(request->text());
    } else {
        Log::Info(request->error());
        luaFunc.Call(std::string());
    }
}

}  // namespace vantrel::app
