// Calls into the scripts from tween steps: a script error is written to the error log rather
// than thrown up through the engine's frame.
#pragma once

#include "platform/engine/Log.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::anim {

/// @brief Calls `fn(args...)` when present; a script error goes to the error log.
template <class... A>
void CallScript(const lua::LuaFunction& fn, const A&... args) {
    try {
        fn.Call(args...);
    } catch (const lua::ScriptError& e) {
        engine::Log::Error(e.what());
    }
}

}  // namespace vantrel::anim
