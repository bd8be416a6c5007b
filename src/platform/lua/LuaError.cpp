// Script errors and their observer.
#include "platform/lua/LuaError.h"

#include <utility>

namespace vantrel::lua {
namespace {

// Built at the first call, so start-up order does not matter; no lock guards it.
ScriptErrorObserver& Observer() {
    static ScriptErrorObserver observer;
    return observer;
}

}  // namespace

ScriptError::ScriptError(const std::string& text) : std::runtime_error(text) {
    // An empty std::function throws when called, so an unset observer is skipped.
    if (Observer()) {
        Observer()(text);
    }
}

void SetScriptErrorObserver(ScriptErrorObserver observer) {
    Observer() = std::move(observer);
}

}  // namespace vantrel::lua
