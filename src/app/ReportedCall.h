// Calls of a script table's function by name that report a script failure to the native side
// ("postCatchedException" of the native activity) before raising it to the caller. Used for the
// main table, the audio table, the pause table and the SDK callback tables.
#pragma once

#include <string>
#include <string_view>

#include "platform/lua/LuaError.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::app {

/// @brief Sends the text of a failed script call to the native side's "postCatchedException".
/// A failure of the report itself is dropped so that it never hides the script error.
void ReportScriptFailure(const std::string& text);

/// @brief `table.name(table, args...)`, skipped (false) when the field holds no function; a
/// script error is reported with `ReportScriptFailure` and then rethrown.
template <class... A>
bool CallTableReported(const lua::LuaTable& table, std::string_view name, const A&... args) {
    try {
        return table.Call(name, args...);
    } catch (const lua::ScriptError& e) {
        ReportScriptFailure(e.what());
        throw;
    }
}

}  // namespace vantrel::app
