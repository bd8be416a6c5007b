// Script values and the conversions of the handle types.
#include "platform/lua/LuaValue.h"

#include <cmath>
#include <cstdio>

#include "platform/lua/LuaInternal.h"

namespace vantrel::lua {

// Moves script values between a Lua stack and the host's LuaValue, a variant whose index doubles
// as its Kind. Convert<LuaValue>::Get picks the kind from the Lua type of a stack slot, and Push
// switches on the kind to write the value back. In between, the As accessors answer a mismatched
// kind with a neutral value instead of failing. Tables, functions and host objects stay in Lua and
// are held through LuaRef handles; Cast turns an object handle into a typed host pointer. An Array
// goes one way only: Get reads a Lua table as a table handle.
void* LuaObject::Cast(const ClassInfo& cls) const {
    lua_State* L = state();
    // A handle without a state has no stack to push on, so the cast ends before touching Lua.
    if (L == nullptr) {
        return nullptr;
    }
    Push(L);
    void* p = detail::ToObject(L, -1, cls, nullptr);
    detail::Box* box = detail::ToBox(L, -1);
    // An object whose class has an isNull test, and which that test reports as gone, casts to null
    // even when its type matches.
    if (box != nullptr && box->cls->isNull != nullptr && box->cls->isNull(box->ptr)) {
        p = nullptr;
    }
    if (p != nullptr && box != nullptr) {
        // The host may keep the pointer: an object living inside its value moves out first.
        detail::KeepIdentity(L, -1, *box);
        // KeepIdentity may have moved the object, which would leave the first pointer at the old
        // place, so it is looked up again.
        p = detail::ToObject(L, -1, cls, nullptr);
    }
    lua_pop(L, 1);
    return p;
}

// Looks at the kind alone, so the number 0, an empty string and an empty handle all count as true.
bool LuaValue::AsBool() const {
    switch (kind()) {
        case Kind::Nil:
            return false;
        case Kind::Boolean:
            return std::get<bool>(data_);
        default:
            return true;
    }
}

// Strings are not parsed: "12" gives 0. Integers beyond 2^53 may round, so 9007199254740993
// becomes 9007199254740992.0.
double LuaValue::AsNumber() const {
    if (kind() == Kind::Number) {
        return std::get<double>(data_);
    }
    if (kind() == Kind::Integer) {
        return static_cast<double>(std::get<std::int64_t>(data_));
    }
    return 0.0;
}

std::int64_t LuaValue::AsInteger() const {
    if (kind() == Kind::Integer) {
        return std::get<std::int64_t>(data_);
    }
    if (kind() == Kind::Number) {
        // Truncation goes towards zero: 2.9 gives 2 and -2.9 gives -2.
        const double d = std::trunc(std::get<double>(data_));
        // The bounds are -2^63 (allowed) and 2^63 (excluded), both exact as doubles. Casting a
        // value outside them is undefined behaviour; such values, and NaN, which fails both
        // comparisons, end up as 0.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
            return static_cast<std::int64_t>(d);
        }
    }
    return 0;
}

std::string LuaValue::AsString() const {
    switch (kind()) {
        case Kind::String:
            return std::get<std::string>(data_);
        case Kind::Integer:
            return std::to_string(std::get<std::int64_t>(data_));
        case Kind::Number: {
            char text[32];
            // Fourteen significant digits hide rounding noise: 0.1 + 0.2 prints as "0.3", and 3.0
            // prints as "3" without a decimal point.
            std::snprintf(text, sizeof(text), "%.14g", std::get<double>(data_));
            return text;
        }
        default:
            return {};
    }
}

// The kind is tested first because std::get throws when the variant holds another alternative.
LuaTable LuaValue::AsTable() const {
    return kind() == Kind::Table ? std::get<LuaTable>(data_) : LuaTable{};
}

LuaFunction LuaValue::AsFunction() const {
    return kind() == Kind::Function ? std::get<LuaFunction>(data_) : LuaFunction{};
}

LuaObject LuaValue::AsObject() const {
    return kind() == Kind::Object ? std::get<LuaObject>(data_) : LuaObject{};
}

const LuaValue::Array& LuaValue::AsArray() const {
    // Static, because the function returns a reference that must outlive the call when there is no
    // array to refer to.
    static const Array kEmpty;
    return kind() == Kind::Array ? std::get<Array>(data_) : kEmpty;
}

bool LuaValue::operator==(const LuaValue& o) const {
    // Integer 1 and Number 1.0 are therefore unequal. The test also guarantees that each std::get
    // on `o` below finds its alternative.
    if (kind() != o.kind()) {
        return false;
    }
    switch (kind()) {
        case Kind::Nil:
            return true;
        case Kind::Boolean:
            return std::get<bool>(data_) == std::get<bool>(o.data_);
        case Kind::Number:
            return std::get<double>(data_) == std::get<double>(o.data_);
        case Kind::Integer:
            return std::get<std::int64_t>(data_) == std::get<std::int64_t>(o.data_);
        case Kind::String:
            return std::get<std::string>(data_) == std::get<std::string>(o.data_);
        case Kind::Table:
            return std::get<LuaTable>(data_) == std::get<LuaTable>(o.data_);
        case Kind::Function:
            return std::get<LuaFunction>(data_) == std::get<LuaFunction>(o.data_);
        case Kind::Object:
            return std::get<LuaObject>(data_) == std::get<LuaObject>(o.data_);
        case Kind::Array:
            // Compares sizes, then elements through this same operator, so nested arrays are
            // compared in depth.
            return std::get<Array>(data_) == std::get<Array>(o.data_);
    }
    return false;
}

namespace {

// Handles accept their own kind and nil (an empty handle).
bool IsHandle(lua_State* L, int idx, int type) {
    // An index above the top gives LUA_TNONE, so a left-out trailing argument is accepted just
    // like an explicit nil.
    const int t = lua_type(L, idx);
    return t == type || t == LUA_TNIL || t == LUA_TNONE;
}

LuaRef GetHandle(lua_State* L, int idx, int type, const char* name) {
    if (!IsHandle(L, idx, type)) {
        detail::ArgError(L, idx, name);
    }
    return LuaRef::FromStack(L, idx);
}

}  // namespace

void Convert<LuaTable>::Push(lua_State* L, const LuaTable& v) {
    v.Push(L);
}
bool Convert<LuaTable>::Is(lua_State* L, int idx) {
    return IsHandle(L, idx, LUA_TTABLE);
}
LuaTable Convert<LuaTable>::Get(lua_State* L, int idx) {
    return LuaTable(GetHandle(L, idx, LUA_TTABLE, kName));
}

void Convert<LuaFunction>::Push(lua_State* L, const LuaFunction& v) {
    v.Push(L);
}
bool Convert<LuaFunction>::Is(lua_State* L, int idx) {
    return IsHandle(L, idx, LUA_TFUNCTION);
}
LuaFunction Convert<LuaFunction>::Get(lua_State* L, int idx) {
    return LuaFunction(GetHandle(L, idx, LUA_TFUNCTION, kName));
}

void Convert<LuaValue>::Push(lua_State* L, const LuaValue& v) {
    switch (v.kind()) {
        case LuaValue::Kind::Nil:
            lua_pushnil(L);
            break;
        case LuaValue::Kind::Boolean:
            lua_pushboolean(L, v.AsBool() ? 1 : 0);
            break;
        case LuaValue::Kind::Number:
            lua_pushnumber(L, v.AsNumber());
            break;
        case LuaValue::Kind::Integer:
            // A plain Lua number is a double and exact only up to 2^53, so integers take their own
            // path.
            detail::PushInt64(L, v.AsInteger());
            break;
        case LuaValue::Kind::String: {
            const std::string s = v.AsString();
            // The length is passed along so that bytes after an embedded zero are kept.
            lua_pushlstring(L, s.data(), s.size());
            break;
        }
        case LuaValue::Kind::Table:
            v.AsTable().Push(L);
            break;
        case LuaValue::Kind::Function:
            v.AsFunction().Push(L);
            break;
        case LuaValue::Kind::Object:
            v.AsObject().Push(L);
            break;
        case LuaValue::Kind::Array:
            Convert<LuaValue::Array>::Push(L, v.AsArray());
            break;
    }
}

bool Convert<LuaValue>::Is(lua_State*, int) {
    return true;
}

LuaValue Convert<LuaValue>::Get(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
        case LUA_TBOOLEAN:
            return LuaValue(lua_toboolean(L, idx) != 0);
        case LUA_TNUMBER:
            return LuaValue(lua_tonumber(L, idx));
        case LUA_TSTRING: {
            std::size_t n = 0;
            const char* s = lua_tolstring(L, idx, &n);
            return LuaValue(std::string(s, n));
        }
        case LUA_TTABLE:
            return LuaValue(LuaTable(LuaRef::FromStack(L, idx)));
        case LUA_TFUNCTION:
            return LuaValue(LuaFunction(LuaRef::FromStack(L, idx)));
        case LUA_TUSERDATA:
            // Userdata that is not one of the host's boxes becomes Nil.
            if (detail::ToBox(L, idx) != nullptr) {
                return LuaValue(LuaObject(LuaRef::FromStack(L, idx)));
            }
            return {};
        // Nil, absent arguments and threads land here too, and become Nil unless ReadInteger
        // recognises an integer.
        default: {
            // Boxed 64-bit integers; an unsigned one beyond the signed range is kept as a number.
            std::int64_t i = 0;
            double d = 0;
            switch (detail::ReadInteger(L, idx, &i, &d)) {
                case 1:
                    return LuaValue(i);
                case 2:
                    return LuaValue(d);
                default:
                    return {};
            }
        }
    }
}

Rest Convert<Rest>::Get(lua_State* L, int idx) {
    Rest rest;
    const int top = lua_gettop(L);
    // With `idx` 3 and a top of 5 this reserves 3; with a top of 2 it reserves 0, where a plain
    // subtraction could go negative and wrap to a huge size. `idx` must be a positive stack
    // position, since the loop counts up from it.
    rest.values.reserve(static_cast<std::size_t>(top >= idx ? top - idx + 1 : 0));
    for (int i = idx; i <= top; ++i) {
        rest.values.push_back(Convert<LuaValue>::Get(L, i));
    }
    return rest;
}

}  // namespace vantrel::lua
