// Strict mode: the first failure is kept, later ones are only logged as usual.
#include "cli/StrictWatch.h"

#include "app/CApp.h"
#include "app/CLuaManager.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::cli {

StrictWatch::StrictWatch() {
    lua::SetScriptErrorObserver([this](const std::string& text) {
        // The first line is the message; the traceback after it is in the log.
        Fail("script error: " + text.substr(0, text.find('\n')));
    });
}

StrictWatch::~StrictWatch() {
    lua::SetScriptErrorObserver(nullptr);
}

void StrictWatch::CheckFramework() {
    const CApp* app = CApp::Inst();
    if (app != nullptr && app->isInitFramework && !CLuaManager::Inst().luaMainTable().present()) {
        Fail("the main script defines no luaMain table");
    }
}

void StrictWatch::Fail(std::string why) {
    if (!failure_) {
        failure_ = std::move(why);
    }
}

}  // namespace vantrel::cli
