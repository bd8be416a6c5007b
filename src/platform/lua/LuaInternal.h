// Private pieces of the binding shared by its sources: the per-state core, handle nodes, the
// userdata box of host objects and registry keys. Only this folder's sources include it.
#pragma once

#include <array>
#include <cstdint>
#include <lua.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaConvert.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::lua::detail {

/// One member of a class as the definition files describe it.
struct MemberDoc {
    Slot slot = Slot::Static;
    std::string name;
    std::vector<const BoundBase*> overloads;
    std::string doc;
    std::vector<std::string> params;  // parameter names, when given
};

/// One registered class or enumeration, in registration order.
struct ClassDoc {
    const ClassInfo* cls = nullptr;
    std::string name;
    std::string group;
    std::string base;
    std::string doc;
    bool isEnum = false;
    std::vector<MemberDoc> members;
    std::vector<std::string> constants;
};

/// A name the host calls functions by, kept as a script string in a registry slot so that it
/// is not hashed and interned again at every call.
struct NameSlot {
    std::string text;
    int ref = LUA_NOREF;
};

/// A dotted global name the host calls functions by, split once into its parts, each kept as a
/// script string in a registry slot.
struct DottedSlot {
    std::string text;
    std::vector<int> parts;
    std::vector<int> dispatchers;  // by argument count: what calls the function at this name
};

/// What every handle of one state shares; outlives the state while handles remain.
struct StateCore {
    lua_State* L = nullptr;  // main thread; null once the state is closed
    LuaState* owner = nullptr;
    int nodes = 0;             // live handle nodes, plus one while the state is open
    double serial = 0;         // creation stamp of the newest handle
    bool anyReleased = false;  // the scripts released something at least once
    int tracebackRef = LUA_NOREF;
    int tracedRef = LUA_NOREF;    // the last message the traceback handler made
    int releasedRef = LUA_NOREF;  // weak-keyed: value -> serial at its release
    int cacheRef = LUA_NOREF;     // weak-valued: object address -> its script value
    int int64Ref = LUA_NOREF;     // helpers for boxed 64-bit integers
    int mathKeysRef = LUA_NOREF;  // the field names of the math types, as script strings
    bool globalMissing = false;   // the last dispatcher found no function
    // The compiled code of the dispatchers, by numbers of name parts and arguments.
    std::map<std::pair<std::size_t, int>, int> dispatchMakers;
    std::array<NameSlot, 16> names;    // called names, by the address of the caller's text
    std::array<DottedSlot, 8> dotted;  // called global names, the same way
    // The collected values' metatable of the class pushed last (PushCollectedObject).
    const ClassInfo* collectedClass = nullptr;
    int collectedMetaRef = LUA_NOREF;
    std::vector<std::unique_ptr<BoundBase>> bound;
    std::vector<ClassDoc> docs;
    std::string docGroup;  // group of the classes registered now
    // Subscribers of the frame loop's events, in order.
    std::map<std::string, std::vector<LuaFunction>, std::less<>> loopEvents;
    // Overload sets by class, slot and name.
    std::map<std::tuple<const ClassInfo*, int, std::string>, std::unique_ptr<struct OverloadSet>>
        overloads;
};

/// The functions registered under one name; upvalue 1 of its dispatching closure.
struct OverloadSet {
    FunctionInfo info;
    std::string name;
    std::vector<BoundBase*> fns;
};

/// One registry reference shared by copies of a handle.
struct RefNode {
    StateCore* core = nullptr;
    int ref = LUA_NOREF;
    int count = 1;
    double serial = 0;
};

/// The description of `cls` in the state's docs (null when it was not registered).
ClassDoc* DocOf(StateCore& core, const ClassInfo& cls);
/// The core of the state that `L` belongs to (null for foreign states).
StateCore* CoreOf(lua_State* L);
/// Called when a state starts closing: CoreOf answers no more from its per-thread memory.
void ForgetClosedState();
/// Drops one handle node of `core`; frees the core once the state is closed and no node is left.
void DropNode(RefNode* node);
/// Makes a node for the value at `idx` (nil and none give null).
RefNode* MakeNode(lua_State* L, int idx);
/// Pushes the node's value and returns true when it is present (else pushes nothing).
bool PushNode(const RefNode* node);
/// Pushes the string `name`, from the core's called names when it is one of them.
void PushName(StateCore& core, std::string_view name);
/// Pushes the function that calls the function at a dotted global name with `args` arguments:
/// called with the globals and the arguments, it looks the name up, then calls what it found
/// or, when that is no function, logs the name as missing and sets `core.globalMissing`.
void PushDispatcher(StateCore& core, std::string_view dotted, int args);
/// Pushes the value at a dotted name from the globals (nil when a part is missing) on top of
/// the tables it was read through; returns the number of values pushed, the value included.
int PushDotted(StateCore& core, std::string_view dotted);
/// Keeps `fn` with the state and pushes a closure that calls it.
void PushFunction(lua_State* L, std::unique_ptr<BoundBase> fn);
/// The most calls from the host into the scripts under way at once on one thread. A script that
/// calls itself through the host (a callback, a named function, an event it raises) comes back
/// through one of them at every level; the limit ends such a recursion with "stack overflow"
/// long before the C stack runs out, also in builds whose frames are large (sanitizers).
constexpr int kMaxHostCallDepth = 200;
/// The one protected call of the binding, through which the host calls into the scripts:
/// lua_pcall of the function below the `nargs` arguments on top of the stack, with `handler` as
/// the message handler (0: none). Beyond kMaxHostCallDepth the function does not run: the call
/// fails with "stack overflow", raised where the function would have run, so that `handler`
/// sees it as any script error.
int HostCall(lua_State* L, int nargs, int nresults, int handler);
/// Pushes t[key] for the table at `t`, running metamethods protected; throws ScriptError.
void IndexProtected(lua_State* L, int t, int keyIdx);
/// Throws ScriptError with the message on top of the stack (popped).
[[noreturn]] void ThrowTop(lua_State* L);

/// The userdata that carries a host object.
struct Box {
    static constexpr std::uint64_t kMagic = 0x56414e5452454c42ull;
    std::uint64_t magic = kMagic;
    void* ptr = nullptr;
    const ClassInfo* cls = nullptr;
    std::shared_ptr<void> owner;
    bool cached = true;  // false while the identity cache does not know it (PushFreshObject)
    // The object lives inside this value (PushCollectedObject): no finalizer, no owner.
    bool collected = false;
};

/// The box at `idx`, or null when the slot holds no host object.
Box* ToBox(lua_State* L, int idx);
/// Enters the box at `idx` into the identity cache, when it is not there yet: the host is
/// taking a pointer to a fresh object that it may hand to the scripts again. An object that
/// lives inside its value moves to the heap first (ClassInfo::adopt), so the host's pointer
/// stays good for as long as the host holds it.
void KeepIdentity(lua_State* L, int idx, Box& box);
/// True when `derived` is `base` or inherits from it.
bool Inherits(const ClassInfo* derived, const ClassInfo* base);
/// Pushes the metatable for objects of class `cls` (or its nearest registered base).
void PushObjectMeta(lua_State* L, const ClassInfo& cls);
/// Installs the object machinery into a fresh state (box metatable, cache, class factory).
void OpenObjects(lua_State* L, StateCore& core);
/// Installs the math value classes (Vector2, Vector3, Quaternion, Color, Rect).
void OpenMath(lua_State* L);
/// @brief Routes os.time, os.clock and os.date through the run's tape, when one is active.
void OpenTapedClocks(lua_State* L);
/// Installs the helpers of boxed 64-bit integers.
void OpenInt64(lua_State* L, StateCore& core);

/// Runs a Lua chunk of the binding itself at set-up (errors are fatal programming errors).
void RunInternal(lua_State* L, const char* code, const char* name, int nargs, int nresults);

}  // namespace vantrel::lua::detail
