// The scripts' real clocks (os.time, os.clock and os.date without a time) on a recorded or
// replayed run: a recording keeps each reading, a replay gives the same readings back in the
// same order, so a game that waits on the wall clock waits the same number of frames.
#include "platform/engine/RunTape.h"
#include "platform/lua/LuaInternal.h"

namespace vantrel::lua::detail {
namespace {

// reading(fn): fn() on a live or recorded run (recorded), the recorded value on a replay.
int Reading(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const double value = engine::RunTape::Reading(engine::TapeChannel::Clock, [L] {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        const double live = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return live;
    });
    lua_pushnumber(L, value);
    return 1;
}

constexpr const char* kWrap = R"lua(
local reading = ...
local time, clock, date = os.time, os.clock, os.date
os.time = function(t)
    if t ~= nil then return time(t) end
    return reading(time)
end
os.clock = function() return reading(clock) end
os.date = function(format, t)
    if t == nil then t = os.time() end
    return date(format, t)
end
)lua";

}  // namespace

void OpenTapedClocks(lua_State* L) {
    if (engine::RunTape::active() == nullptr) {
        return;
    }
    if (luaL_loadstring(L, kWrap) != 0) {
        lua_pop(L, 1);
        return;
    }
    lua_pushcfunction(L, &Reading);
    lua_call(L, 1, 0);
}

}  // namespace vantrel::lua::detail
