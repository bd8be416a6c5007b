// Stack primitives behind Convert<T>, argument errors, and exact 64-bit integers (numbers up
// to 2^53, boxed 64-bit integers of the VM beyond).
#include "platform/lua/LuaConvert.h"

#include <cmath>
#include <string>

#include "platform/lua/LuaInternal.h"

namespace vantrel::lua::detail {

namespace {

// Moves values between C++ and the Lua stack and raises the argument errors. Integers that a
// double holds exactly travel as plain Lua numbers, and larger ones become boxed cdata, made and
// read by Lua helpers that exchange the value through a pointer to C++ memory. OpenInt64 has to
// store those helpers in the registry before a boxed value is pushed or read. The readers try a
// plain number first, then a box, and otherwise report through ArgError and ArgMessage, which do
// not return.
constexpr double kExactLimit = 9007199254740992.0;  // 2^53

// Boxed integers are made and read by small Lua helpers over a pointer to C++ memory.
constexpr const char* kInt64Helpers = R"lua(
local ffi = require("ffi")
local i64p, u64p = ffi.typeof("int64_t*"), ffi.typeof("uint64_t*")
local istype = ffi.istype
local helpers = {}
function helpers.make(p) return ffi.cast(i64p, p)[0] end
function helpers.makeu(p) return ffi.cast(u64p, p)[0] end
function helpers.read(v, p)
  if istype("int64_t", v) then ffi.cast(i64p, p)[0] = v return 1 end
  if istype("uint64_t", v) then ffi.cast(u64p, p)[0] = v return 2 end
  return 0
end
return helpers
)lua";

// Leaves just the helper function on the stack; the helper table is removed from beneath it.
void PushHelper(lua_State* L, const char* name) {
    StateCore* core = CoreOf(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, core->int64Ref);
    lua_getfield(L, -1, name);
    lua_remove(L, -2);
}

// 0: not a boxed integer, 1: int64 in *out, 2: uint64 in *out.
int ReadBoxed(lua_State* L, int idx, std::uint64_t* out) {
    if (lua_type(L, idx) != static_cast<int>(LuaType::Cdata)) {
        return 0;
    }
    // A relative index would point elsewhere once the helper is pushed.
    idx = AbsIndex(L, idx);
    PushHelper(L, "read");
    lua_pushvalue(L, idx);
    lua_pushlightuserdata(L, out);
    lua_call(L, 2, 1);
    const int kind = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return kind;
}

// Host objects are named by their registered class, so a message can say which class was passed
// instead of just userdata.
const char* TypeNameAt(lua_State* L, int idx) {
    if (Box* box = ToBox(L, idx); box != nullptr && box->cls->name != nullptr) {
        return box->cls->name;
    }
    return luaL_typename(L, idx);
}

}  // namespace

// luaL_ref pops the helper table and keeps it alive in the registry, so the stack ends as it
// began.
void OpenInt64(lua_State* L, StateCore& core) {
    RunInternal(L, kInt64Helpers, "=(int64)", 0, 1);
    core.int64Ref = luaL_ref(L, LUA_REGISTRYINDEX);
}

// The cast relies on LuaType having the same values as the VM's type codes.
LuaType TypeAt(lua_State* L, int idx) {
    return static_cast<LuaType>(lua_type(L, idx));
}
int Top(lua_State* L) {
    return lua_gettop(L);
}
// Pseudo-indices (registry, upvalues) stay as they are, since they do not depend on the stack
// height. With five values on the stack, -1 becomes 5.
int AbsIndex(lua_State* L, int idx) {
    return idx > 0 || idx <= LUA_REGISTRYINDEX ? idx : lua_gettop(L) + 1 + idx;
}
void Pop(lua_State* L, int n) {
    lua_pop(L, n);
}
void PushNil(lua_State* L) {
    lua_pushnil(L);
}
void PushBool(lua_State* L, bool v) {
    lua_pushboolean(L, v ? 1 : 0);
}
void PushNumber(lua_State* L, double v) {
    lua_pushnumber(L, v);
}

namespace {

// Pushes a boxed 64-bit integer through the helper `make` or `makeu`.
template <class T>
void PushBoxed(lua_State* L, const char* helper, T v) {
    PushHelper(L, helper);
    // The address of the local copy is enough: the helper reads the value into a new box before
    // the call returns.
    lua_pushlightuserdata(L, &v);
    lua_call(L, 1, 1);
}

}  // namespace

// 9007199254740992 (2^53) still goes out as a number; 9007199254740993 would round to it as a
// double, so it is boxed.
void PushInt64(lua_State* L, std::int64_t v) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 53;
    if (v >= -kLimit && v <= kLimit) {
        lua_pushnumber(L, static_cast<double>(v));
    } else {
        PushBoxed(L, "make", v);
    }
}

void PushUInt64(lua_State* L, std::uint64_t v) {
    if (v <= static_cast<std::uint64_t>(kExactLimit)) {
        lua_pushnumber(L, static_cast<double>(v));
    } else {
        PushBoxed(L, "makeu", v);
    }
}

void PushString(lua_State* L, std::string_view v) {
    lua_pushlstring(L, v.data(), v.size());
}
void NewTable(lua_State* L, int narr, int nrec) {
    lua_createtable(L, narr, nrec);
}
// Pops the value. A negative table index is counted with that value still on the stack.
void RawSetIndex(lua_State* L, int table, int i) {
    lua_rawseti(L, table, i);
}
void RawGetIndex(lua_State* L, int table, int i) {
    lua_rawgeti(L, table, i);
}
void RawSetField(lua_State* L, int table, std::string_view key) {
    // Resolved before the key is pushed, which would shift a relative index.
    table = AbsIndex(L, table);
    lua_pushlstring(L, key.data(), key.size());
    // lua_rawset wants the key below the value, but the value was there first.
    lua_insert(L, -2);
    lua_rawset(L, table);
}
std::size_t RawLength(lua_State* L, int idx) {
    return lua_objlen(L, idx);
}
// Replaces the key on top with the next key and value, or pops it and pushes nothing at the end.
// The key must not be turned into a string in between, or the traversal loses its place.
bool Next(lua_State* L, int table) {
    return lua_next(L, table) != 0;
}

void* UpvalueData(lua_State* L, int n) {
    return lua_touserdata(L, lua_upvalueindex(n));
}

void ArgMessage(lua_State* L, int idx, const char* message) {
    const auto* info = static_cast<const FunctionInfo*>(UpvalueData(L, 1));
    if (info == nullptr) {
        luaL_argerror(L, idx, message);
        std::abort();  // not reached: luaL_argerror does not return
    }
    // Discounts the object of a method call: with selfArgs 1, stack index 2 is reported as
    // argument #1, and index 1 gives 0, the bad self case.
    const int n = AbsIndex(L, idx) - info->selfArgs;
    if (n == 0) {
        luaL_error(L, "calling '%s' on bad self (%s)", info->name, message);
    }
    luaL_error(L, "bad argument #%d to '%s' (%s)", n, info->name, message);
    std::abort();  // not reached: luaL_error does not return
}

void ArgError(lua_State* L, int idx, const char* expected) {
    const std::string message = std::string(expected) + " expected, got " + TypeNameAt(L, idx);
    ArgMessage(L, idx, message.c_str());
}

// Looks at the type without converting, so a string such as "5" does not count, although GetNumber
// accepts it.
bool IsNumberLike(lua_State* L, int idx) {
    const int t = lua_type(L, idx);
    if (t == LUA_TNUMBER) {
        return true;
    }
    std::uint64_t v = 0;
    return t == static_cast<int>(LuaType::Cdata) && ReadBoxed(L, idx, &v) != 0;
}

// Handles boxed integers only; a plain number gives 0 and leaves both outputs untouched. A result
// of 1 means *i is set, 2 means *d is set: an unsigned 2^63 does not fit int64 and comes back as a
// double, possibly rounded for other values that large.
int ReadInteger(lua_State* L, int idx, std::int64_t* i, double* d) {
    std::uint64_t v = 0;
    switch (ReadBoxed(L, idx, &v)) {
        case 1:
            *i = static_cast<std::int64_t>(v);
            return 1;
        case 2:
            if (v <= static_cast<std::uint64_t>(INT64_MAX)) {
                *i = static_cast<std::int64_t>(v);
                return 1;
            }
            *d = static_cast<double>(v);
            return 2;
        default:
            return 0;
    }
}

// Nil and a missing argument read as false, but other types are refused rather than tested for
// truth, so the number 0 raises an error.
bool GetBool(lua_State* L, int idx) {
    const int t = lua_type(L, idx);
    if (t == LUA_TBOOLEAN) {
        return lua_toboolean(L, idx) != 0;
    }
    if (t != LUA_TNIL && t != LUA_TNONE) {
        ArgError(L, idx, "boolean");
    }
    return false;
}

double GetNumber(lua_State* L, int idx) {
    // lua_tonumber also returns 0 for what it cannot convert, so the type is looked up only when
    // the result is zero.
    if (const double d = lua_tonumber(L, idx); d != 0.0 || lua_type(L, idx) == LUA_TNUMBER) {
        return d;
    }
    std::uint64_t v = 0;
    switch (ReadBoxed(L, idx, &v)) {
        case 1:
            return static_cast<double>(static_cast<std::int64_t>(v));
        case 2:
            return static_cast<double>(v);
        default:
            ArgError(L, idx, "number");
    }
}

std::int64_t GetInt64(lua_State* L, int idx, std::int64_t min, std::int64_t max) {
    std::int64_t result = 0;
    // One call in the common case; like the C API, numeric strings count as numbers here.
    const double d = lua_tonumber(L, idx);
    if (d != 0.0 || lua_type(L, idx) == LUA_TNUMBER) {
        // Truncation toward zero; 2^63 itself is out of range, every double below converts.
        if (!(d > -9223372036854777856.0 && d < 9223372036854775808.0)) {
            // The negated test also catches NaN. The lower bound is the next double below -2^63,
            // so -2^63 itself passes.
            ArgMessage(L, idx, "integer out of range");
        }
        result = static_cast<std::int64_t>(d);
    } else {
        std::uint64_t v = 0;
        const int kind = ReadBoxed(L, idx, &v);
        if (kind == 0) {
            ArgError(L, idx, "integer");
        }
        if (kind == 2 && v > static_cast<std::uint64_t>(INT64_MAX)) {
            ArgMessage(L, idx, "integer out of range");
        }
        result = static_cast<std::int64_t>(v);
    }
    // Applies the caller's narrower range after truncation: with limits 0 and 255, 255.9 reads as
    // 255 while 256 raises an error.
    if (result < min || result > max) {
        ArgMessage(L, idx, "integer out of range");
    }
    return result;
}

std::uint64_t GetUInt64(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TNUMBER) {
        // Truncating before the range test lets -0.5 read as 0, while -1 is refused.
        const double d = std::trunc(lua_tonumber(L, idx));
        if (!(d >= 0.0 && d < 18446744073709551616.0)) {
            ArgMessage(L, idx, "integer out of range");
        }
        return static_cast<std::uint64_t>(d);
    }
    std::uint64_t v = 0;
    const int kind = ReadBoxed(L, idx, &v);
    if (kind == 0) {
        ArgError(L, idx, "integer");
    }
    // A signed box holds the same 64 bits, so a negative value would otherwise read as a huge
    // unsigned one.
    if (kind == 1 && static_cast<std::int64_t>(v) < 0) {
        ArgMessage(L, idx, "integer out of range");
    }
    return v;
}

std::string_view GetString(lua_State* L, int idx) {
    const int t = lua_type(L, idx);
    if (t != LUA_TSTRING && t != LUA_TNUMBER) {
        ArgError(L, idx, "string");
    }
    std::size_t n = 0;
    // A number is converted to a string in its stack slot. The view points into Lua's own string,
    // so it is valid only while that string stays referenced; the explicit length keeps embedded
    // zero bytes.
    const char* s = lua_tolstring(L, idx, &n);
    return {s, n};
}

}  // namespace vantrel::lua::detail
