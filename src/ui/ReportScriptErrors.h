// Engine-driven steps of the widgets (first frames, pointer handlers) that raise script
// callbacks: a script error there is written to the error log, as for every call into the
// scripts that no script made, instead of being thrown up through the engine's frame.
#pragma once

#include "platform/engine/Log.h"
#include "platform/lua/LuaError.h"

namespace vantrel {

/// @brief Runs `step()`; a script error it throws goes to the error log.
template <class F>
void ReportScriptErrors(F&& step) {
    try {
        step();
    } catch (const lua::ScriptError& e) {
        engine::Log::Error(e.what());
    }
}

}  // namespace vantrel
