// Handles to script tables and functions held by the host, and calls through them.
//
// A handle is a reference into the Lua state's registry. Copies share one reference. A handle
// is present only while its state is open, it refers to a value, and the scripts have not
// released that value (`vantrel.release(v)`); calls through an absent handle are skipped
// silently. Every call is protected: a script error reaches the caller as `ScriptError` with
// the script's traceback. Handles belong to the main thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lua/LuaConvert.h"

namespace vantrel::lua {

namespace detail {

struct RefNode;
struct StateCore;

/// Keeps the stack of one host-to-script call (or table read) and restores it when it ends.
class CallScope {
  public:
    CallScope() = default;
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    /// Pushes `t[name]` and `t` when `t` is present and `t[name]` is a function.
    bool BeginField(const RefNode* table, std::string_view name);
    /// Pushes the function (and its owner table first when given) when present.
    bool BeginFunction(const RefNode* fn, const RefNode* owner);
    /// Prepares the call of the global function at a dotted name with `args` arguments; the
    /// name is looked up when Invoke runs (logged and skipped when there is no function there).
    /// False for a closed state.
    bool BeginGlobal(StateCore* core, std::string_view dotted, int args);
    /// Pushes the table for reads when it is present.
    bool OpenTable(const RefNode* table);
    /// Pushes `t[key]` of the opened table (metamethods run protected).
    void PushField(std::string_view key);
    /// Pushes `t[i]` of the opened table (metamethods run protected).
    void PushIndex(int i);
    /// Makes room for `n` more values on the stack; throws std::length_error when the VM has
    /// none.
    void Reserve(std::size_t n);
    /// Makes the protected call with the arguments pushed since Begin; keeps `nresults`. False
    /// when a global function was not found (nothing was called, no results).
    bool Invoke(int nresults);
    /// Converts the value on top of the stack; a wrong type throws ScriptError.
    template <class R>
    R Result();

    lua_State* L = nullptr;

  private:
    /// Runs the reader `read` protected on the top value; throws ScriptError on failure.
    void ConvertTop(int (*read)(lua_State*), FunctionInfo* info, void* box);

    int base_ = 0;
    int fn_ = 0;                   // stack index of the function that Invoke calls
    StateCore* global_ = nullptr;  // set by BeginGlobal
};

template <class R>
struct ResultBox {
    FunctionInfo info{"result", 0};
    std::optional<R> value;
};

template <class R>
int ReadResult(lua_State* L) {
    auto* box = static_cast<ResultBox<R>*>(UpvalueData(L, 2));
    if (!Convert<R>::Is(L, 1)) {
        ArgError(L, 1, Convert<R>::kName);
    }
    box->value.emplace(Convert<R>::Get(L, 1));
    return 0;
}

template <class R>
R CallScope::Result() {
    ResultBox<R> box;
    ConvertTop(&ReadResult<R>, &box.info, &box);
    return std::move(*box.value);
}

}  // namespace detail

/// @brief Base of the handles: a shared registry reference.
class LuaRef {
  public:
    LuaRef() = default;
    LuaRef(const LuaRef& o);
    LuaRef(LuaRef&& o) noexcept : node_(std::exchange(o.node_, nullptr)) {}
    LuaRef& operator=(const LuaRef& o);
    LuaRef& operator=(LuaRef&& o) noexcept;
    ~LuaRef();

    /// @brief A reference to the value at `idx` of `L`'s stack (nil gives an empty handle).
    static LuaRef FromStack(lua_State* L, int idx);

    /// @brief True while the state is open, the handle refers to a value and the scripts
    /// have not released it.
    bool present() const;
    explicit operator bool() const { return present(); }
    /// @brief Drops the reference (the handle becomes empty).
    void Reset();
    /// @brief The main Lua state of the handle, or null when absent.
    lua_State* state() const;
    /// @brief Pushes the value, or nil when absent.
    void Push(lua_State* L) const;
    /// @brief True when both handles refer to the same Lua value (or both are absent).
    bool operator==(const LuaRef& o) const;

  protected:
    friend class LuaFunction;
    detail::RefNode* node_ = nullptr;
};

class LuaFunction;

/// @brief A handle to a script table.
class LuaTable : public LuaRef {
  public:
    LuaTable() = default;
    /// @brief Wraps a reference; it must refer to a table (else the handle is empty).
    explicit LuaTable(LuaRef ref);

    /// @brief Calls `t[name](t, args...)`, results dropped; skipped (false) when the handle
    /// is absent or the field holds no function. Looked up at every call.
    template <class... A>
    bool Call(std::string_view name, const A&... args) const {
        detail::CallScope call;
        if (!call.BeginField(node_, name)) {
            return false;
        }
        (lua::Push(call.L, args), ...);
        call.Invoke(0);
        return true;
    }

    /// @brief Like Call, but returns the first result as R (R{} when skipped).
    template <class R, class... A>
    R CallFor(std::string_view name, const A&... args) const {
        detail::CallScope call;
        if (!call.BeginField(node_, name)) {
            return R{};
        }
        (lua::Push(call.L, args), ...);
        call.Invoke(1);
        return call.Result<R>();
    }

    /// @brief The field `key` as T (T{} when the handle is absent; ScriptError when the value
    /// does not convert: read fields that may be missing as std::optional or LuaValue).
    template <class T = LuaValue>
    T Get(std::string_view key) const;
    /// @brief Stores `t[key] = v` (raw, no metamethods).
    template <class T>
    void Set(std::string_view key, const T& v) const;
    /// @brief The element `t[i]` (1-based) as T, converted like Get.
    template <class T = LuaValue>
    T GetIndex(int i) const;
    /// @brief The function in field `key` (empty handle when it is not a function).
    LuaFunction GetFunction(std::string_view key) const;
    /// @brief The table in field `key` (empty handle when it is not a table).
    LuaTable GetTable(std::string_view key) const;
    /// @brief The sequence length (#t without metamethods), 0 when absent.
    std::size_t Length() const;
    /// @brief The keys of the table that are strings, in no particular order.
    std::vector<std::string> StringKeys() const;

  private:
    LuaRef FieldRef(std::string_view key) const;
};

/// @brief A handle to a script function, with an optional owner table passed first.
class LuaFunction : public LuaRef {
  public:
    LuaFunction() = default;
    /// @brief Wraps a reference; it must refer to a function (else the handle is empty).
    explicit LuaFunction(LuaRef ref);
    /// @brief The function called as `fn(owner, ...)` when `owner` is present.
    LuaFunction(LuaRef ref, LuaTable owner);

    /// @brief The owner table given at creation (may be empty).
    const LuaTable& owner() const { return owner_; }
    /// @brief True while the function is present and so is its owner, when one was given.
    bool present() const;
    explicit operator bool() const { return present(); }

    /// @brief Calls the function (owner first when given), results dropped; skipped (false)
    /// when absent.
    template <class... A>
    bool Call(const A&... args) const {
        detail::CallScope call;
        if (!call.BeginFunction(node_, owner_.node_)) {
            return false;
        }
        (lua::Push(call.L, args), ...);
        call.Invoke(0);
        return true;
    }

    /// @brief Like Call, with each element of `rest` as one more argument after `args`
    /// (defined in LuaValue.h).
    template <class... A>
    bool CallWithRest(const std::vector<LuaValue>& rest, const A&... args) const;

    /// @brief Like Call, but returns the first result as R (R{} when skipped).
    template <class R, class... A>
    R CallFor(const A&... args) const {
        detail::CallScope call;
        if (!call.BeginFunction(node_, owner_.node_)) {
            return R{};
        }
        (lua::Push(call.L, args), ...);
        call.Invoke(1);
        return call.Result<R>();
    }

  private:
    LuaTable owner_;
};

}  // namespace vantrel::lua
