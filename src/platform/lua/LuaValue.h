// One script value held by the host: nil, boolean, number, exact 64-bit integer, string (or
// bytes), table, function, host object, or an array of values (pushed as a Lua sequence).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/lua/LuaRef.h"

namespace vantrel::lua {

/// @brief A handle to a host object as the scripts see it (keeps its script value alive).
class LuaObject : public LuaRef {
  public:
    LuaObject() = default;
    explicit LuaObject(LuaRef ref) : LuaRef(std::move(ref)) {}
    /// @brief The object as a T, or null when it is not one (or is gone).
    template <class T>
    T* As() const {
        return static_cast<T*>(Cast(ClassOf<T>()));
    }

  private:
    void* Cast(const ClassInfo& cls) const;
};

/// @brief A script value of any kind.
class LuaValue {
  public:
    /// @brief The kinds a value can hold.
    enum class Kind { Nil, Boolean, Number, Integer, String, Table, Function, Object, Array };
    using Array = std::vector<LuaValue>;

    LuaValue() = default;
    LuaValue(std::nullptr_t) {}
    LuaValue(bool v) : data_(v) {}
    LuaValue(double v) : data_(v) {}
    LuaValue(float v) : data_(static_cast<double>(v)) {}
    LuaValue(int v) : data_(static_cast<std::int64_t>(v)) {}
    LuaValue(std::int64_t v) : data_(v) {}
    LuaValue(std::string v) : data_(std::move(v)) {}
    LuaValue(std::string_view v) : data_(std::string(v)) {}
    LuaValue(const char* v) : data_(std::string(v)) {}
    LuaValue(LuaTable v) : data_(std::move(v)) {}
    LuaValue(LuaFunction v) : data_(std::move(v)) {}
    LuaValue(LuaObject v) : data_(std::move(v)) {}
    LuaValue(Array v) : data_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNil() const { return kind() == Kind::Nil; }

    /// @brief Lua truth: false only for nil and false.
    bool AsBool() const;
    /// @brief The number (an integer converted), 0 for other kinds.
    double AsNumber() const;
    /// @brief The integer (a number truncated), 0 for other kinds.
    std::int64_t AsInteger() const;
    /// @brief The string or bytes; a number in Lua's text form; "" for other kinds.
    std::string AsString() const;
    /// @brief The table handle (empty for other kinds).
    LuaTable AsTable() const;
    /// @brief The function handle (empty for other kinds).
    LuaFunction AsFunction() const;
    /// @brief The host object handle (empty for other kinds).
    LuaObject AsObject() const;
    /// @brief The array (empty for other kinds).
    const Array& AsArray() const;

    /// @brief Kind and content equal; handles compare by the Lua value they refer to.
    bool operator==(const LuaValue& o) const;

  private:
    std::variant<std::monostate, bool, double, std::int64_t, std::string, LuaTable, LuaFunction,
                 LuaObject, Array>
        data_;
};

/// @brief The remaining arguments of a call, as the last parameter of a bound function:
/// `Method("addItem", [](UIList& l, lua::Rest rest) { ... })` takes any number of values after
/// the others (none included); nils among them are kept.
struct Rest {
    LuaValue::Array values;
};

template <>
struct Convert<Rest> {
    static bool Is(lua_State*, int) { return true; }
    /// @brief The arguments from `idx` to the top of the stack.
    static Rest Get(lua_State* L, int idx);
    static constexpr const char* kName = "...";
    static constexpr bool kRest = true;
};

template <class... A>
bool LuaFunction::CallWithRest(const std::vector<LuaValue>& rest, const A&... args) const {
    detail::CallScope call;
    if (!call.BeginFunction(node_, owner_.node_)) {
        return false;
    }
    call.Reserve(sizeof...(A) + rest.size());
    (lua::Push(call.L, args), ...);
    for (const LuaValue& v : rest) {
        lua::Push(call.L, v);
    }
    call.Invoke(0);
    return true;
}

// Table reads, here because they return LuaValue by default.
template <class T>
T LuaTable::Get(std::string_view key) const {
    detail::CallScope scope;
    if (!scope.OpenTable(node_)) {
        return T{};
    }
    scope.PushField(key);
    return scope.Result<T>();
}

template <class T>
T LuaTable::GetIndex(int i) const {
    detail::CallScope scope;
    if (!scope.OpenTable(node_)) {
        return T{};
    }
    scope.PushIndex(i);
    return scope.Result<T>();
}

template <class T>
void LuaTable::Set(std::string_view key, const T& v) const {
    detail::CallScope scope;
    if (!scope.OpenTable(node_)) {
        return;
    }
    lua::Push(scope.L, v);
    detail::RawSetField(scope.L, -2, key);
}

}  // namespace vantrel::lua
