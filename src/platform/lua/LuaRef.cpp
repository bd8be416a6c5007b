// Handles (shared registry references), release by the scripts, and the protected calls from
// the host into the scripts.
#include "platform/lua/LuaRef.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaInternal.h"

namespace vantrel::lua {

namespace detail {

namespace {

// Calls from the host into the scripts under way on this thread (HostCall).
thread_local int tHostCallDepth = 0;

// Stands in for the function of a call beyond the depth limit.
int Overflow(lua_State* L) {
    lua_pushliteral(L, "stack overflow");
    return lua_error(L);
}

// Runs under lua_pcall with the table at index 1 and the key at index 2, so an error in `__index`
// ends there instead of reaching the panic handler.
int IndexHelper(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

}  // namespace

int HostCall(lua_State* L, int nargs, int nresults, int handler) {
    if (tHostCallDepth >= kMaxHostCallDepth) {
        lua_pop(L, nargs + 1);
        lua_pushcfunction(L, &Overflow);
        nargs = 0;
    }
    struct Nested {
        Nested() { ++tHostCallDepth; }
        ~Nested() { --tHostCallDepth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
    } nested;
    return lua_pcall(L, nargs, nresults, handler);
}

void ThrowTop(lua_State* L) {
    std::string text;
    // The text is copied before the pop, because Lua may free the string once it has left the
    // stack. Only the error value is popped here; a CallScope or the caller removes the rest.
    if (const char* s = lua_tostring(L, -1); s != nullptr) {
        text = s;
    } else {
        text = std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
    }
    lua_pop(L, 1);
    throw ScriptError(text);
}

void IndexProtected(lua_State* L, int t, int keyIdx) {
    t = AbsIndex(L, t);
    keyIdx = AbsIndex(L, keyIdx);
    lua_pushvalue(L, keyIdx);
    lua_rawget(L, t);
    if (!lua_isnil(L, -1) || lua_getmetatable(L, t) == 0) {
        return;
    }
    lua_pop(L, 2);
    // Only a missing key reaches __index; it is script code and may fail.
    lua_pushcfunction(L, &IndexHelper);
    lua_pushvalue(L, t);
    lua_pushvalue(L, keyIdx);
    if (HostCall(L, 2, 1, 0) != 0) {
        ThrowTop(L);
    }
}

namespace {

// Names are short: compared in place, without a call of the library's memcmp.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void PushName(StateCore& core, std::string_view name) {
    lua_State* L = core.L;
    // Callers name their functions with the same text again and again (mostly literals), so
    // the text's address picks the slot; the slot is used only when its text is the same.
    const auto at = reinterpret_cast<std::uintptr_t>(name.data()) + name.size();
    NameSlot& slot = core.names[(at >> 3U) % core.names.size()];
    if (slot.ref != LUA_NOREF && SameText(slot.text, name)) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.ref);
        return;
    }
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -1);
    if (slot.ref == LUA_NOREF) {
        slot.ref = luaL_ref(L, LUA_REGISTRYINDEX);
    } else {
        lua_rawseti(L, LUA_REGISTRYINDEX, slot.ref);
    }
    slot.text = name;
}

namespace {

// The dispatcher of one dotted name and argument count (PushDispatcher), as Lua code: the host
// calls a global function by name at every call, mostly the same few names again and again; in
// Lua, the lookup of the parts and the call run in compiled code, together with the called
// function, instead of a C API call per part. Each part is an upvalue of its own, there is no
// loop and the arguments are named (the JIT compiles neither a loop's exit nor a function with
// `...` here): every field is then read with a constant key. A field is read as a script reads
// it (its metatable answers only when it is missing), and the call is a tail call, so the
// dispatcher shows in no traceback. The code depends on the numbers of parts and arguments only:
// compiled once per shape, it is called with (missing, name, parts...) for each name and returns
// that name's dispatcher.
std::string DispatcherCode(std::size_t parts, int args) {
    std::string list;
    for (int i = 1; i <= args; ++i) {
        list += ", a" + std::to_string(i);
    }
    std::string code = "local type, missing, name";
    for (std::size_t i = 1; i <= parts; ++i) {
        code += ", p" + std::to_string(i);
    }
    code += " = type, ...\nreturn function(v" + list + ")\n";
    for (std::size_t i = 1; i <= parts; ++i) {
        code += "  v = v[p" + std::to_string(i) + "] if type(v) ~= \"" +
                (i < parts ? "table" : "function") + "\" then return missing(name) end\n";
    }
    code += parts > 0 ? "  return v(" + list.substr(list.empty() ? 0 : 2) + ")\nend\n"
                      : "  return missing(name)\nend\n";
    return code;
}

// More parts than a function may have upvalues: no script names a function so deep.
constexpr std::size_t kMaxParts = 50;

// missing(name) of the dispatchers: logs the name, and tells the host that nothing was called.
int MissingGlobal(lua_State* L) {
    std::size_t n = 0;
    const char* name = lua_tolstring(L, 1, &n);
    CoreOf(L)->globalMissing = true;
    try {
        engine::Log::Error("Lua function not found: " + std::string(name, n));
    } catch (const std::exception&) {
        // A log that cannot be written loses the line, nothing else.
    }
    return 0;
}

// The slot a dotted name's text address picks: the one to try first and to fill.
DottedSlot& HomeSlot(StateCore& core, std::string_view dotted) {
    const auto at = reinterpret_cast<std::uintptr_t>(dotted.data()) + dotted.size();
    return core.dotted[(at >> 3U) % core.dotted.size()];
}

// The slot of a dotted name that is not in its home slot: a name made anew for each call (at
// another address) is still found in whichever slot holds it; a name in no slot is split and
// interned into its home slot. Out of line, so that the common call stays short.
[[gnu::noinline]] DottedSlot& FillSlot(StateCore& core, std::string_view dotted) {
    for (DottedSlot& other : core.dotted) {
        if (!other.parts.empty() && other.text == dotted) {
            return other;
        }
    }
    lua_State* L = core.L;
    DottedSlot& slot = HomeSlot(core, dotted);
    for (const int ref : slot.parts) {
        luaL_unref(L, LUA_REGISTRYINDEX, ref);
    }
    for (const int ref : slot.dispatchers) {
        luaL_unref(L, LUA_REGISTRYINDEX, ref);
    }
    slot.dispatchers.clear();
    slot.parts.clear();
    slot.text.clear();
    std::string_view rest = dotted;
    for (;;) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        lua_pushlstring(L, part.data(), part.size());
        slot.parts.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
        if (dot == std::string_view::npos) {
            break;
        }
        rest = rest.substr(dot + 1);
    }
    slot.text = dotted;
    return slot;
}

// The slot of a dotted name, split and interned when it is in no slot yet: as with PushName, a
// name called again and again is split and interned once.
DottedSlot& SlotOf(StateCore& core, std::string_view dotted) {
    DottedSlot& slot = HomeSlot(core, dotted);
    if (!slot.parts.empty() && slot.text == dotted) {
        return slot;
    }
    return FillSlot(core, dotted);
}

// Makes the dispatcher of `dotted` with `args` arguments, pushes it and keeps it in `slot`.
[[gnu::noinline]] void MakeDispatcher(StateCore& core, DottedSlot& slot, std::string_view dotted,
                                      int args) {
    lua_State* L = core.L;
    const auto at = static_cast<std::size_t>(args);
    const std::size_t parts = slot.parts.size() <= kMaxParts ? slot.parts.size() : 0;
    auto maker = core.dispatchMakers.find({parts, args});
    if (maker == core.dispatchMakers.end()) {
        const std::string code = DispatcherCode(parts, args);
        if (luaL_loadbuffer(L, code.data(), code.size(), "=(dispatch)") != 0) {
            ThrowTop(L);
        }
        maker = core.dispatchMakers.emplace(std::pair(parts, args), luaL_ref(L, LUA_REGISTRYINDEX))
                    .first;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, maker->second);
    lua_pushcfunction(L, &MissingGlobal);
    lua_pushlstring(L, dotted.data(), dotted.size());
    for (std::size_t i = 0; i < parts; ++i) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.parts[i]);
    }
    lua_call(L, static_cast<int>(parts) + 2, 1);
    if (slot.dispatchers.size() <= at) {
        slot.dispatchers.resize(at + 1, LUA_NOREF);
    }
    lua_pushvalue(L, -1);
    slot.dispatchers[at] = luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

void PushDispatcher(StateCore& core, std::string_view dotted, int args) {
    DottedSlot& slot = SlotOf(core, dotted);
    const auto at = static_cast<std::size_t>(args);
    if (at < slot.dispatchers.size() && slot.dispatchers[at] != LUA_NOREF) {
        lua_rawgeti(core.L, LUA_REGISTRYINDEX, slot.dispatchers[at]);
        return;
    }
    MakeDispatcher(core, slot, dotted, args);
}

int PushDotted(StateCore& core, std::string_view dotted) {
    lua_State* L = core.L;
    const DottedSlot& slot = SlotOf(core, dotted);
    // Each value stays where it was read, so that the next part is read from it in place: a
    // call pays for a raw read per part and nothing else, unless a field is missing.
    int table = LUA_GLOBALSINDEX;
    int top = lua_gettop(L);
    const int base = top;
    const std::size_t last = slot.parts.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const int part = slot.parts[i];
        lua_rawgeti(L, LUA_REGISTRYINDEX, part);
        lua_rawget(L, table);
        ++top;
        int type = lua_type(L, top);
        if (type == LUA_TNIL && lua_getmetatable(L, table) != 0) {
            // Only a missing field asks the table's metatable.
            lua_pop(L, 2);
            lua_rawgeti(L, LUA_REGISTRYINDEX, part);
            IndexProtected(L, table, -1);
            lua_remove(L, -2);
            type = lua_type(L, top);
        }
        if (type != LUA_TTABLE && i != last) {
            lua_pushnil(L);
            return top + 1 - base;
        }
        table = top;
    }
    return top - base;
}

RefNode* MakeNode(lua_State* L, int idx) {
    if (lua_isnoneornil(L, idx)) {
        return nullptr;
    }
    StateCore* core = CoreOf(L);
    if (core == nullptr) {
        return nullptr;
    }
    lua_pushvalue(L, idx);
    auto* node = new RefNode;
    node->core = core;
    node->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    // Serials only grow, so they order handles by age against the mark that `vantrel.release`
    // stores.
    node->serial = ++core->serial;
    // Each node holds the core, so that a handle outliving its state can still read `core->L` and
    // find it null.
    ++core->nodes;
    return node;
}

// Pushes one value when it returns true and nothing when it returns false. Until the first release
// in this state, the lookup in the released table is skipped.
bool PushNode(const RefNode* node) {
    if (node == nullptr || node->core->L == nullptr || node->ref == LUA_NOREF) {
        return false;
    }
    lua_State* L = node->core->L;
    lua_rawgeti(L, LUA_REGISTRYINDEX, node->ref);
    if (!node->core->anyReleased) {
        return true;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, node->core->releasedRef);
    lua_pushvalue(L, -2);
    lua_rawget(L, -2);
    // Released after this handle was made: skipped from now on.
    const bool released = lua_isnumber(L, -1) != 0 && lua_tonumber(L, -1) >= node->serial;
    lua_pop(L, released ? 3 : 2);
    if (released) {
        // Frees the value now; every copy of the handle shares the node.
        luaL_unref(L, LUA_REGISTRYINDEX, node->ref);
        // Without this, DropNode would free the slot a second time, perhaps after it was given to
        // another value.
        const_cast<RefNode*>(node)->ref = LUA_NOREF;
    }
    return !released;
}

void DropNode(RefNode* node) {
    if (node == nullptr || --node->count > 0) {
        return;
    }
    StateCore* core = node->core;
    if (core->L != nullptr && node->ref != LUA_NOREF) {
        luaL_unref(core->L, LUA_REGISTRYINDEX, node->ref);
    }
    delete node;
    // The state counts as one holder until it closes. With two handles left at closing the count
    // goes from 3 to 2, and the last handle dropped deletes the core.
    if (--core->nodes == 0 && core->L == nullptr) {
        delete core;
    }
}

CallScope::~CallScope() {
    // `L` is null until a Begin method or OpenTable gets past its first checks. Afterwards this
    // one reset clears the stack for skipped calls, results and exceptions alike, which is why
    // those methods return false without popping.
    if (L != nullptr) {
        lua_settop(L, base_);
    }
}

bool CallScope::BeginField(const RefNode* table, std::string_view name) {
    if (table == nullptr || table->core->L == nullptr) {
        return false;
    }
    L = table->core->L;
    base_ = lua_gettop(L);
    // Handler, table, function, table: nothing on the stack has to move. LuaTable holds
    // tables only, so the value needs no type check.
    lua_rawgeti(L, LUA_REGISTRYINDEX, table->core->tracebackRef);
    if (!PushNode(table)) {
        return false;
    }
    PushName(*table->core, name);
    lua_rawget(L, -2);
    int type = lua_type(L, -1);
    if (type == LUA_TNIL) {
        // Not a plain field: ask the table's metatable, if any.
        lua_pop(L, 1);
        lua_pushlstring(L, name.data(), name.size());
        IndexProtected(L, -2, -1);
        // Moves the value into the key's place, so that the function sits at `base_ + 3` just as
        // after the raw read.
        lua_replace(L, -2);
        type = lua_type(L, -1);
    }
    if (type != LUA_TFUNCTION) {
        return false;
    }
    // The second copy of the table is the call's first argument, the script's `self`.
    lua_pushvalue(L, -2);
    fn_ = base_ + 3;
    return true;
}

bool CallScope::BeginFunction(const RefNode* fn, const RefNode* owner) {
    if (fn == nullptr || fn->core->L == nullptr) {
        return false;
    }
    L = fn->core->L;
    base_ = lua_gettop(L);
    fn_ = base_ + 2;
    lua_rawgeti(L, LUA_REGISTRYINDEX, fn->core->tracebackRef);
    // LuaFunction holds functions only, so the value needs no type check here.
    if (!PushNode(fn)) {
        return false;
    }
    // No owner means a call without one, but an owner that was released makes the whole call skip,
    // matching `LuaFunction::present`.
    return owner == nullptr || PushNode(owner);
}

bool CallScope::BeginGlobal(StateCore* core, std::string_view dotted, int args) {
    if (core == nullptr || core->L == nullptr) {
        return false;
    }
    L = core->L;
    base_ = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, core->tracebackRef);
    PushDispatcher(*core, dotted, args);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    fn_ = base_ + 2;
    global_ = core;
    return true;
}

bool CallScope::OpenTable(const RefNode* table) {
    if (table == nullptr || table->core->L == nullptr) {
        return false;
    }
    L = table->core->L;
    base_ = lua_gettop(L);
    // The table lands at `base_ + 1`, where PushField and PushIndex look for it; after the Begin
    // methods that place holds the traceback handler instead.
    return PushNode(table) && lua_istable(L, -1);
}

void CallScope::PushField(std::string_view key) {
    lua_pushlstring(L, key.data(), key.size());
    IndexProtected(L, base_ + 1, -1);
    lua_remove(L, -2);
}

void CallScope::PushIndex(int i) {
    lua_pushinteger(L, i);
    IndexProtected(L, base_ + 1, -1);
    lua_remove(L, -2);
}

void CallScope::Reserve(std::size_t n) {
    // The VM refuses more than a few thousand values for one call.
    constexpr std::size_t kMost = 1U << 16U;
    if (n > kMost || lua_checkstack(L, static_cast<int>(n)) == 0) {
        throw std::length_error("too many values for one call: " + std::to_string(n));
    }
}

bool CallScope::Invoke(int nresults) {
    // A call made from inside this one (by the called function, or by a metatable that the
    // lookup asked) answers for itself, and puts the flag back as it found it.
    const bool outer = global_ != nullptr && global_->globalMissing;
    if (global_ != nullptr) {
        global_->globalMissing = false;
    }
    const int status = HostCall(L, lua_gettop(L) - fn_, nresults, base_ + 1);
    bool ran = true;
    if (global_ != nullptr) {
        ran = !global_->globalMissing;
        global_->globalMissing = outer;
    }
    if (status != 0) {
        ThrowTop(L);
    }
    return ran;
}

void CallScope::ConvertTop(int (*read)(lua_State*), FunctionInfo* info, void* box) {
    lua_pushlightuserdata(L, info);
    lua_pushlightuserdata(L, box);
    lua_pushcclosure(L, read, 2);
    lua_insert(L, -2);
    if (HostCall(L, 1, 0, 0) != 0) {
        ThrowTop(L);
    }
}

}  // namespace detail

LuaRef::LuaRef(const LuaRef& o) : node_(o.node_) {
    if (node_ != nullptr) {
        ++node_->count;
    }
}

LuaRef& LuaRef::operator=(const LuaRef& o) {
    if (this != &o) {
        if (o.node_ != nullptr) {
            // The new share is taken before the old one is dropped: if both handles already share
            // a node, its count goes from 2 to 3 and back, and nothing is freed.
            ++o.node_->count;
        }
        detail::DropNode(node_);
        node_ = o.node_;
    }
    return *this;
}

LuaRef& LuaRef::operator=(LuaRef&& o) noexcept {
    if (this != &o) {
        detail::DropNode(node_);
        node_ = std::exchange(o.node_, nullptr);
    }
    return *this;
}

LuaRef::~LuaRef() {
    detail::DropNode(node_);
}

LuaRef LuaRef::FromStack(lua_State* L, int idx) {
    LuaRef ref;
    // The node refers to a copy, so the value stays on the stack and whoever pushed it must pop
    // it.
    ref.node_ = detail::MakeNode(L, idx);
    return ref;
}

bool LuaRef::present() const {
    // Going through PushNode includes the release check, so even this const query may free the
    // value of a released handle.
    if (!detail::PushNode(node_)) {
        return false;
    }
    lua_pop(node_->core->L, 1);
    return true;
}

void LuaRef::Reset() {
    detail::DropNode(node_);
    node_ = nullptr;
}

lua_State* LuaRef::state() const {
    return node_ != nullptr ? node_->core->L : nullptr;
}

void LuaRef::Push(lua_State* L) const {
    // A value the scripts released is absent here too, not only for calls through the handle.
    if (present()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, node_->ref);
    } else {
        lua_pushnil(L);
    }
}

bool LuaRef::operator==(const LuaRef& o) const {
    // An empty handle pushes nil, so the state of either side is enough for the comparison.
    lua_State* L = state() != nullptr ? state() : o.state();
    if (L == nullptr) {
        return node_ == nullptr && o.node_ == nullptr;
    }
    Push(L);
    o.Push(L);
    const bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

namespace {

bool HoldsType(const LuaRef& ref, int type) {
    lua_State* L = ref.state();
    if (L == nullptr) {
        return false;
    }
    ref.Push(L);
    const bool ok = lua_type(L, -1) == type;
    lua_pop(L, 1);
    return ok;
}

}  // namespace

LuaTable::LuaTable(LuaRef ref) : LuaRef(std::move(ref)) {
    // BeginField reads the value raw without checking its type and relies on this test.
    if (!HoldsType(*this, LUA_TTABLE)) {
        Reset();
    }
}

LuaRef LuaTable::FieldRef(std::string_view key) const {
    detail::CallScope scope;
    if (!scope.OpenTable(node_)) {
        return {};
    }
    scope.PushField(key);
    // The handle is made before `scope` restores the stack, so the field's value is held by the
    // registry by the time it leaves the stack.
    return LuaRef::FromStack(scope.L, -1);
}

LuaFunction LuaTable::GetFunction(std::string_view key) const {
    return LuaFunction(FieldRef(key));
}

LuaTable LuaTable::GetTable(std::string_view key) const {
    return LuaTable(FieldRef(key));
}

std::size_t LuaTable::Length() const {
    detail::CallScope scope;
    return scope.OpenTable(node_) ? lua_objlen(scope.L, -1) : 0;
}

std::vector<std::string> LuaTable::StringKeys() const {
    std::vector<std::string> keys;
    detail::CallScope scope;
    if (!scope.OpenTable(node_)) {
        return keys;
    }
    lua_State* L = scope.L;
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        lua_pop(L, 1);
        // lua_tolstring would turn a number key into a string and break the walk.
        if (lua_type(L, -1) == LUA_TSTRING) {
            std::size_t n = 0;
            const char* key = lua_tolstring(L, -1, &n);
            keys.emplace_back(key, n);
        }
    }
    return keys;
}

LuaFunction::LuaFunction(LuaRef ref) : LuaRef(std::move(ref)) {
    if (!HoldsType(*this, LUA_TFUNCTION)) {
        Reset();
    }
}

LuaFunction::LuaFunction(LuaRef ref, LuaTable owner) : LuaFunction(std::move(ref)) {
    owner_ = std::move(owner);
}

bool LuaFunction::present() const {
    // Tests the owner's node rather than its presence, to tell an owner that was never given from
    // one that has since been released.
    return LuaRef::present() && (owner_.node_ == nullptr || owner_.present());
}

}  // namespace vantrel::lua
