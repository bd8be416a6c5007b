// Strict mode: the first failure is kept, later ones are only logged as usual.
#include "cli/StrictWatch.h"

#include <algorithm>

#include "app/CApp.h"
#include "app/CLuaManager.h"
#include "platform/engine/Log.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::cli {

StrictWatch::StrictWatch()
    : sink_(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
          const bool fails =
              level == engine::LogLevel::Error &&
              std::any_of(kStrictFailures.begin(), kStrictFailures.end(),
                          [text](const StrictFailure& f) { return text.starts_with(f.start); });
          if (fails) {
              Fail("error: " + std::string(text.substr(0, text.find('\n'))));
          }
      })) {
    lua::SetScriptErrorObserver([this](const std::string& text) {
        // The first line is the message; the traceback after it is in the log.
        Fail("script error: " + text.substr(0, text.find('\n')));
    });
}

StrictWatch::~StrictWatch() {
    lua::SetScriptErrorObserver(nullptr);
    engine::Log::RemoveSink(sink_);
}

void StrictWatch::CheckFramework() {
    const app::CApp* app = app::CApp::Inst();
    if (app != nullptr && app->isInitFramework &&
        !app::CLuaManager::Inst().luaMainTable().present()) {
        Fail("the main script defines no luaMain table");
    }
}

std::optional<std::string> StrictWatch::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

void StrictWatch::Fail(std::string why) {
    std::lock_guard lock(mutex_);
    if (!failure_) {
        failure_ = std::move(why);
    }
}

}  // namespace vantrel::cli
