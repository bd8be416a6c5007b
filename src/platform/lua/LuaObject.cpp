// Host objects in the scripts: the userdata box, the identity cache (one script value per
// object), class tables with their members, inheritance, overloads and enumerations.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/engine/TextSplit.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaCompiled.h"
#include "platform/lua/LuaInternal.h"
#include "platform/lua/StackGuard.h"

namespace vantrel::lua::detail {

namespace {

// Only the addresses of these variables matter: as light userdata they are registry or metatable
// keys that no string or number key can equal. Their values are not read.
char kGenericMetaKey;
char kFactoryKey;
char kCollectedMetaKey;  // in a class's metatable: the same without the finalizer

// Makes the tables of one class. Member lookups run in Lua, so the JIT compiles them; only
// the bound functions themselves are C.
constexpr const char* kClassFactory = R"lua(
local error, tostring, rawset, setmetatable = error, tostring, rawset, setmetatable
return function(name, gc, tostr)
  local methods, get, set, sget, sset = {}, {}, {}, {}, {}
  local class = {}
  -- __metatable hides the metatable from the scripts, so they cannot run __gc or swap it.
  local meta = { __name = name, __methods = methods, __get = get, __set = set,
                 __sget = sget, __sset = sset, __class = class, __gc = gc, __tostring = tostr,
                 __metatable = name }
  meta.__index = function(self, k)
    local m = methods[k]
    if m ~= nil then return m end
    local g = get[k]
    if g ~= nil then return g(self) end
    return nil
  end
  meta.__newindex = function(self, k, v)
    local s = set[k]
    if s ~= nil then s(self, v) return end
    if get[k] ~= nil then
      error("property '" .. tostring(k) .. "' of " .. name .. " is read-only", 2)
    end
    error(name .. " has no field '" .. tostring(k) .. "' to set", 2)
  end
  setmetatable(class, {
    __index = function(_, k)
      local g = sget[k]
      if g ~= nil then return g() end
      local base = meta.__baseclass
      if base ~= nil then return base[k] end
      return nil
    end,
    __newindex = function(t, k, v)
      local s = sset[k]
      if s ~= nil then s(v) return end
      if sget[k] ~= nil then
        error("property '" .. tostring(k) .. "' of " .. name .. " is read-only", 2)
      end
      rawset(t, k, v)
    end,
  })
  return meta, class
end
)lua";

// The `object` function of compiled methods (LuaCompiled.h): a value's metatable tells whether it
// is a box of the class, since scripts cannot set the metatable of a userdata; its magic number
// tells whether its finalizer ran already (a script's finalizer may still see it); the object's
// address is then read out of the box.
constexpr const char* kObjectAddress = R"lua(
local ffi = require("ffi")
local getmetatable, type, rawequal, cast = debug.getmetatable, type, rawequal, ffi.cast
local bytes, pointers, words = ffi.typeof("uint8_t *"), ffi.typeof("void **"), ffi.typeof("uint64_t *")
return function(meta, collected, magicHigh, magicLow, ptrAt)
  local magic = ffi.cast("uint64_t", magicHigh) * 0x100000000ULL + magicLow
  return function(v)
    if type(v) == "userdata" then
      local mt = getmetatable(v)
      if (rawequal(mt, meta) or rawequal(mt, collected)) and cast(words, v)[0] == magic then
        return cast(pointers, cast(bytes, v) + ptrAt)[0]
      end
    end
    return nil
  end
end
)lua";

// Gives a name a pointer that stays valid: the nodes of a set do not move and nothing is erased
// here. Equal texts share one pointer, and the lock lets states on several threads register
// classes at once.
const char* Intern(const char* name) {
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::lock_guard<std::mutex> lock(mutex);
    return names.insert(name).first->c_str();
}

// Runs only the destructor, which drops the box's share of its owner. The memory belongs to Lua,
// which frees it itself.
int BoxGc(lua_State* L) {
    if (Box* box = ToBox(L, 1); box != nullptr) {
        box->~Box();
        box->magic = 0;
    }
    return 0;
}

int BoxToString(lua_State* L) {
    const StackGuard guard(L, "tostring");
    Box* box = ToBox(L, 1);
    if (box == nullptr) {
        lua_pushstring(L, "object");
        return guard.Return(1);
    }
    const char* name = box->cls->name != nullptr ? box->cls->name : "object";
    // isNull is optional: without it a class cannot tell that its object is gone, so the address
    // is printed.
    if (box->cls->isNull != nullptr && box->cls->isNull(box->ptr)) {
        lua_pushfstring(L, "%s (destroyed)", name);
    } else {
        lua_pushfstring(L, "%s: %p", name, box->ptr);
    }
    return guard.Return(1);
}

// Pushes a new metatable and class table for `name`.
void MakeClassTables(lua_State* L, const char* name) {
    // The factory must be in the registry already, so OpenObjects stores it before its own first
    // use of this function.
    lua_pushlightuserdata(L, &kFactoryKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_pushstring(L, name);
    lua_pushcfunction(L, &BoxGc);
    lua_pushcfunction(L, &BoxToString);
    // Leaves two values, the metatable below and the class table on top. Callers pop or store the
    // class table first.
    lua_call(L, 3, 2);
}

// Pushes the metatable registered for `cls` (nil when there is none).
void PushRegistered(lua_State* L, const ClassInfo& cls) {
    // The address of the ClassInfo is the registry key, so a class must be described by the same
    // object at every call. BeginEnum stores its value table under the same kind of key.
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(&cls));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

// Leaves the table on the stack, or throws with the stack as it was. The fallback to cppName is
// needed because a class gets its script name only in BeginClass.
void PushRegisteredOrThrow(lua_State* L, const ClassInfo& cls) {
    PushRegistered(L, cls);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        throw std::logic_error(std::string("class not registered in this state: ") +
                               (cls.name != nullptr ? cls.name : cls.cppName));
    }
}

// Tries the overloads in the order they were added and runs the first that matches, so a broad
// signature added early hides a narrower one added later.
int OverloadThunk(lua_State* L) {
    auto* set = static_cast<OverloadSet*>(UpvalueData(L, 1));
    const int argc = lua_gettop(L);
    for (BoundBase* fn : set->fns) {
        if (fn->Matches(L, argc)) {
            return Guarded(L, *fn);
        }
    }
    std::string types;
    // Leaves the object out of the message. For obj:Move("a", 3) argc is 3 and selfArgs is 1, so
    // the loop starts at 2 and lists "string, number".
    for (int i = 1 + set->info.selfArgs; i <= argc; ++i) {
        types += (types.empty() ? "" : ", ");
        types += luaL_typename(L, i);
    }
    return luaL_error(L, "no overload of '%s' takes (%s)", set->info.name, types.c_str());
}

// Static functions have no table of their own: they go straight into the class table, where a
// script's plain read finds them before any metamethod runs.
const char* SlotTable(Slot slot) {
    switch (slot) {
        case Slot::Method:
            return "__methods";
        case Slot::Getter:
            return "__get";
        case Slot::Setter:
            return "__set";
        case Slot::StaticGetter:
            return "__sget";
        case Slot::StaticSetter:
            return "__sset";
        case Slot::Static:
            break;
    }
    return "__class";
}

// A local static is built at its first use, so types can be recorded before main without depending
// on the order in which files are initialized.
std::mutex& TypeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::type_index, const ClassInfo*>& Types() {
    static std::map<std::type_index, const ClassInfo*> types;
    return types;
}

}  // namespace

// The map is shared by all states of the process and keeps only the address, so cls must outlive
// it. Recording a type again replaces the earlier entry.
void RecordType(const std::type_info& type, const ClassInfo& cls) {
    const std::lock_guard<std::mutex> lock(TypeMutex());
    Types()[std::type_index(type)] = &cls;
}

const ClassInfo* FindType(const std::type_info& type) {
    const std::lock_guard<std::mutex> lock(TypeMutex());
    const auto it = Types().find(std::type_index(type));
    return it != Types().end() ? it->second : nullptr;
}

// Chooses between two views of one object: p belongs with cls, full with the class recorded for
// type. The dynamic class is taken only if its base chain reaches cls; an unrecorded or unrelated
// type falls back to cls, so the value has at least the members the caller asked for.
void PushDynamic(lua_State* L, void* p, void* full, const std::type_info& type,
                 const ClassInfo& cls, std::shared_ptr<void> owner) {
    const ClassInfo* dynamic = FindType(type);
    if (dynamic != nullptr && dynamic != &cls && Inherits(dynamic, &cls)) {
        PushObject(L, full, *dynamic, std::move(owner));
    } else {
        PushObject(L, p, cls, std::move(owner));
    }
}

// Null for anything but a live box. The length is tested before the magic number is read, since a
// shorter userdata of another library would be read past its end.
Box* ToBox(lua_State* L, int idx) {
    // Every bound method asks this for its object. A light userdata has no length, so the length
    // test also keeps it out; collected values carry their object behind the box.
    auto* box = static_cast<Box*>(lua_touserdata(L, idx));
    if (box == nullptr || lua_objlen(L, idx) < sizeof(Box)) {
        return nullptr;
    }
    return box->magic == Box::kMagic ? box : nullptr;
}

// A class counts as derived from itself, and a null derived class inherits nothing.
bool Inherits(const ClassInfo* derived, const ClassInfo* base) {
    for (const ClassInfo* c = derived; c != nullptr; c = c->base) {
        if (c == base) {
            return true;
        }
    }
    return false;
}

// Takes the nearest registered class up the base chain, so an object of an unregistered subclass
// still shows its base's members. With none registered, the generic metatable still brings the
// finalizer that releases the owner.
void PushObjectMeta(lua_State* L, const ClassInfo& cls) {
    for (const ClassInfo* c = &cls; c != nullptr; c = c->base) {
        PushRegistered(L, *c);
        if (!lua_isnil(L, -1)) {
            return;
        }
        lua_pop(L, 1);
    }
    lua_pushlightuserdata(L, &kGenericMetaKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

void OpenObjects(lua_State* L, StateCore& core) {
    // The identity cache maps object addresses to script values. Its values are weak: with strong
    // ones no box would ever be collected, and no owner released.
    lua_newtable(L);
    lua_newtable(L);
    lua_pushstring(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    core.cacheRef = luaL_ref(L, LUA_REGISTRYINDEX);

    // The key goes on the stack before the value because lua_rawset expects them in that order.
    // The factory has to be stored before MakeClassTables fetches it below.
    lua_pushlightuserdata(L, &kFactoryKey);
    RunInternal(L, kClassFactory, "=(classes)", 0, 1);
    lua_rawset(L, LUA_REGISTRYINDEX);

    lua_pushlightuserdata(L, &kGenericMetaKey);
    MakeClassTables(L, "object");
    lua_pop(L, 1);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

namespace {

// Pushes a new script value for `p`, without an identity cache entry.
Box& NewBox(lua_State* L, void* p, const ClassInfo& cls, std::shared_ptr<void> owner) {
    // The box is built before the metatable is set, so the finalizer cannot meet raw memory if a
    // collection starts in between.
    void* mem = lua_newuserdata(L, sizeof(Box));
    auto* box = new (mem) Box;
    box->ptr = p;
    box->cls = &cls;
    box->owner = std::move(owner);
    PushObjectMeta(L, cls);
    lua_setmetatable(L, -2);
    return *box;
}

}  // namespace

// Looks up the address in the cache and reuses the value found there if its class fits; otherwise
// makes a new box and enters it. Either way exactly one value is left on the stack.
void PushObject(lua_State* L, void* p, const ClassInfo& cls, std::shared_ptr<void> owner) {
    StateCore* core = CoreOf(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, core->cacheRef);
    lua_pushlightuserdata(L, p);
    lua_rawget(L, -2);
    if (Box* box = ToBox(L, -1); box != nullptr) {
        // The box must change class and pointer together: Upcast starts from box->cls and applies
        // its conversions to box->ptr. The new metatable then shows the subclass's members in the
        // value that scripts already hold.
        if (Inherits(&cls, box->cls) && box->cls != &cls) {
            // Known until now as a base class: it is now seen as the subclass.
            box->cls = &cls;
            box->ptr = p;
            PushObjectMeta(L, cls);
            lua_setmetatable(L, -2);
        }
        if (Inherits(box->cls, &cls)) {
            // An object first pushed without an owner is kept alive from now on; an owner the box
            // already has is not replaced.
            if (owner && !box->owner) {
                box->owner = std::move(owner);
            }
            lua_remove(L, -2);
            return;
        }
    }
    // Reached with nothing usable in the cache, or with a box of an unrelated class. The latter
    // happens when two objects share an address, as a struct and its first member do; the new box
    // then takes over the entry.
    lua_pop(L, 1);
    NewBox(L, p, cls, std::move(owner));
    lua_pushlightuserdata(L, p);
    lua_pushvalue(L, -2);
    // The stack holds cache, value, key and a copy of the value, which puts the cache at -4. The
    // copy is consumed and the value stays.
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

// Skips the cache lookup and entry for an object no script value stands for yet. Clearing the flag
// tells KeepIdentity that the entry is still to be made if the host may keep the pointer.
void PushFreshObject(lua_State* L, void* p, const ClassInfo& cls, std::shared_ptr<void> owner) {
    NewBox(L, p, cls, std::move(owner)).cached = false;
}

namespace {

// Offset of the object's room behind the box in a collected value.
constexpr std::size_t kRoomOffset = (sizeof(Box) + kRoomAlign - 1) / kRoomAlign * kRoomAlign;

// Keeps the metatable on top of the stack in a registry slot, for the next value of `cls`.
void RememberCollectedMeta(lua_State* L, StateCore& core, const ClassInfo& cls) {
    // One registry slot serves all classes in turn: it is allocated at the first use and
    // overwritten later, so the reference number stays the same.
    if (core.collectedMetaRef == LUA_NOREF) {
        lua_pushvalue(L, -1);
        core.collectedMetaRef = luaL_ref(L, LUA_REGISTRYINDEX);
    } else {
        lua_pushvalue(L, -1);
        lua_rawseti(L, LUA_REGISTRYINDEX, core.collectedMetaRef);
    }
    // Must change together with the slot, because PushCollectedMeta trusts this pointer alone to
    // tell whose metatable the slot holds.
    core.collectedClass = &cls;
}

// Pushes the metatable of cls's collected values, made (or found) anew: the class's own,
// without __gc. Out of line: values of one class in a row take the kept one.
[[gnu::noinline]] void MakeCollectedMeta(lua_State* L, StateCore* core, const ClassInfo& cls) {
    PushObjectMeta(L, cls);
    lua_pushlightuserdata(L, &kCollectedMetaKey);
    lua_rawget(L, -2);
    // Made earlier for this class and pushed out of the slot by another one: the copy kept in the
    // class's own metatable is taken again, so a class has a single collected metatable, which
    // compiled methods compare by identity.
    if (lua_istable(L, -1)) {
        lua_remove(L, -2);
        RememberCollectedMeta(L, *core, cls);
        return;
    }
    lua_pop(L, 1);
    // A shallow copy: the member tables are shared with the class's metatable, so functions added
    // to them later are seen through both.
    lua_newtable(L);
    lua_pushnil(L);
    while (lua_next(L, -3) != 0) {
        // The type is tested first because lua_tostring would turn a number key into a string in
        // place, and lua_next could not go on from it.
        if (lua_type(L, -2) == LUA_TSTRING && std::string_view(lua_tostring(L, -2)) == "__gc") {
            lua_pop(L, 1);
            continue;
        }
        // lua_rawset consumes a key and a value, but lua_next needs the key for its next step, so
        // a second key is slid under the value.
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, -4);
    }
    lua_pushlightuserdata(L, &kCollectedMetaKey);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
    RememberCollectedMeta(L, *core, cls);
}

// Pushes the metatable of cls's collected values.
void PushCollectedMeta(lua_State* L, const ClassInfo& cls) {
    StateCore* core = CoreOf(L);
    if (core->collectedClass == &cls) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, core->collectedMetaRef);
        return;
    }
    MakeCollectedMeta(L, core, cls);
}

// The object of a collected value moves to the heap; the value now owns it like any other.
void Adopt(lua_State* L, int idx, Box& box) {
    // Checked before anything changes, so a failure leaves the value as it was. The index must be
    // absolute, since a metatable is pushed before it is used.
    if (box.cls->adopt == nullptr) {
        throw std::logic_error(std::string("no adopt function for class ") + box.cls->name);
    }
    box.owner = box.cls->adopt(box.ptr);
    box.ptr = box.owner.get();
    box.collected = false;
    // The collected metatable has no __gc. With the class's own back in place, the finalizer runs
    // the box's destructor and the heap object is released with the value.
    PushObjectMeta(L, *box.cls);
    lua_setmetatable(L, idx);
}

}  // namespace

void* PushCollectedObject(lua_State* L, const ClassInfo& cls, std::size_t size) {
    // Box and object share one block, the object's room starting at the next multiple of
    // kRoomAlign. With a box of 40 bytes and an alignment of 16, that would be (40 + 15) / 16 * 16
    // = 48.
    void* mem = lua_newuserdata(L, kRoomOffset + size);
    auto* box = new (mem) Box;
    box->ptr = static_cast<unsigned char*>(mem) + kRoomOffset;
    box->cls = &cls;
    box->cached = false;
    // No finalizer will run for this value, so neither the box nor the object is destroyed: the
    // owner must stay empty, and the object must not need its destructor. The caller gets raw room
    // and has to fill it.
    box->collected = true;
    PushCollectedMeta(L, cls);
    lua_setmetatable(L, -2);
    return box->ptr;
}

void InstallCompiled(lua_State* L, const ClassInfo& cls, const char* chunkName, const char* chunk,
                     std::initializer_list<void*> extra) {
    // Compiled methods read the address straight out of the box and do not call isNull, so they
    // would go on using a destroyed object.
    if (cls.isNull != nullptr) {
        throw std::logic_error(std::string("compiled methods cannot test ") + cls.name +
                               " objects for destruction");
    }
    // The old height is kept to restore the stack on every way out below, and the tables get
    // absolute indices because much is pushed above them.
    const int top = lua_gettop(L);
    PushRegisteredOrThrow(L, cls);
    const int meta = lua_gettop(L);
    lua_getfield(L, meta, "__methods");
    const int methods = lua_gettop(L);
    // object(v), made for this class: its two metatables and where a box keeps its object.
    RunInternal(L, kObjectAddress, "=(objects)", 0, 1);
    lua_pushvalue(L, meta);
    PushCollectedMeta(L, cls);
    static_assert(std::is_same_v<decltype(Box::magic), std::uint64_t>);
    const Box probe;
    // The script reads the magic number as the first 64-bit word of the box, so another member in
    // front would make it reject every value.
    if (reinterpret_cast<const void*>(&probe.magic) != static_cast<const void*>(&probe)) {
        throw std::logic_error("a box must begin with its magic number");
    }
    // A Lua number is a double, exact only up to 2^53, so the 64-bit magic number is handed over
    // as two 32-bit halves and put together again by the script.
    lua_pushnumber(L, static_cast<double>(Box::kMagic >> 32U));
    lua_pushnumber(L, static_cast<double>(Box::kMagic & 0xFFFFFFFFU));
    // The distance from the start of the box to its pointer is measured on a real box, so the
    // script follows any change of the layout.
    lua_pushnumber(L, static_cast<double>(reinterpret_cast<const char*>(&probe.ptr) -
                                          reinterpret_cast<const char*>(&probe)));
    lua_call(L, 5, 1);
    const int object = lua_gettop(L);
    const auto fail = [L, top] {
        // Moves the error message down to the first place above the old top and drops the rest.
        // ThrowTop pops the message, which leaves the stack at its old height.
        lua_replace(L, top + 1);
        lua_settop(L, top + 1);
        ThrowTop(L);
    };
    if (luaL_loadbuffer(L, chunk, std::char_traits<char>::length(chunk), chunkName) != 0) {
        fail();
    }
    // The chunk receives the method table, the object function and then the extra pointers in
    // order: two extras make four arguments.
    lua_pushvalue(L, methods);
    lua_pushvalue(L, object);
    for (void* p : extra) {
        lua_pushlightuserdata(L, p);
    }
    if (HostCall(L, static_cast<int>(2 + extra.size()), 1, 0) != 0) {
        fail();
    }
    if (!lua_istable(L, -1)) {
        lua_settop(L, top);
        throw std::logic_error(std::string("compiled methods of ") + cls.name + " are no table");
    }
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        // A compiled method replaces a bound one of the same name, so chunks have to be installed
        // after the bound functions they are to replace.
        lua_rawset(L, methods);
    }
    lua_settop(L, top);
}

// Enters a value made without a cache entry, so that pushing the same pointer later gives the
// scripts this value and not a second one.
void KeepIdentity(lua_State* L, int idx, Box& box) {
    if (box.cached) {
        return;
    }
    idx = AbsIndex(L, idx);
    // Has to come before the entry is made: adoption moves the object to the heap, and the new
    // address is the cache key.
    if (box.collected) {
        Adopt(L, idx, box);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, CoreOf(L)->cacheRef);
    lua_pushlightuserdata(L, box.ptr);
    lua_pushvalue(L, idx);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    box.cached = true;
}

namespace {

// The box's object as a pointer to class `cls`, or null when it is of no class derived from it.
void* Upcast(const Box& box, const ClassInfo& cls) {
    // Climbs one base at a time and converts at each step, since a base part may lie at another
    // address than the whole object. For C derived from B derived from A, a request for A calls
    // C's toBase, then B's.
    void* p = box.ptr;
    for (const ClassInfo* c = box.cls; c != &cls; c = c->base) {
        if (c->base == nullptr) {
            return nullptr;
        }
        p = c->toBase(p);
    }
    return p;
}

}  // namespace

// The quiet counterpart of CheckObject: a wrong type gives null instead of a script error, and
// *owner is written only on success.
void* ToObject(lua_State* L, int idx, const ClassInfo& cls, std::shared_ptr<void>* owner) {
    const Box* box = ToBox(L, idx);
    void* p = box != nullptr ? Upcast(*box, cls) : nullptr;
    if (p != nullptr && owner != nullptr) {
        *owner = box->owner;
    }
    return p;
}

void* CheckObject(lua_State* L, int idx, const ClassInfo& cls, bool allowNil) {
    if (allowNil && lua_isnoneornil(L, idx)) {
        return nullptr;
    }
    // Every bound method comes here for its object: one box check serves both tests.
    Box* box = ToBox(L, idx);
    if (box != nullptr && box->collected && box->cls->compactInPlace) {
        // The value holds a compact form, no object: the object is made now, on the heap.
        KeepIdentity(L, idx, *box);
    }
    if (!allowNil && box != nullptr && box->cls == &cls && cls.isNull == nullptr) {
        return box->ptr;  // the common case: an object of exactly this class, never destroyed
    }
    // Reached for subclasses, for classes that can be destroyed, for optional arguments and for
    // wrong types; the last give null here and end in the argument error.
    void* p = box != nullptr ? Upcast(*box, cls) : nullptr;
    const char* name = cls.name != nullptr ? cls.name : "object";
    if (p == nullptr) {
        ArgError(L, idx, name);
    }
    if (allowNil) {
        // A pointer the host may keep, and push again later.
        KeepIdentity(L, idx, *box);
        // Converted anew because KeepIdentity may have moved the object to the heap, which leaves
        // the first p pointing at the old room.
        p = Upcast(*box, cls);
    }
    // The box's own class is asked, with the unconverted pointer: isNull expects an object of that
    // class, not of the base the caller wants. Where nil is allowed, a destroyed object counts as
    // nil.
    if (box->cls->isNull != nullptr && box->cls->isNull(box->ptr)) {
        if (allowNil) {
            return nullptr;
        }
        const std::string message = std::string(name) + " was destroyed";
        ArgMessage(L, idx, message.c_str());
    }
    return p;
}

// Null for a class that BeginClass or BeginEnum did not enter in this state; callers then skip the
// documentation.
ClassDoc* DocOf(StateCore& core, const ClassInfo& cls) {
    for (ClassDoc& doc : core.docs) {
        if (doc.cls == &cls) {
            return &doc;
        }
    }
    return nullptr;
}

// A class already registered in this state is left alone, name included, so registering twice does
// not discard its members.
void BeginClass(lua_State* L, ClassInfo& cls, const char* name) {
    PushRegistered(L, cls);
    const bool known = lua_istable(L, -1);
    lua_pop(L, 1);
    if (known) {
        return;
    }
    cls.name = Intern(name);
    CoreOf(L)->docs.push_back({&cls, cls.name, CoreOf(L)->docGroup});
    MakeClassTables(L, cls.name);
    lua_setglobal(L, cls.name);
    lua_pushlightuserdata(L, &cls);
    // The class table went to the global, leaving the metatable on top; the key is slid under it
    // for lua_rawset.
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

// Links each member table to the base's table of the same kind, so a lookup climbs through all
// ancestors and also finds members added to the base later. Both classes must be registered first.
void SetBase(lua_State* L, const ClassInfo& cls, const ClassInfo& base) {
    PushRegisteredOrThrow(L, cls);
    PushRegisteredOrThrow(L, base);
    for (const char* field : {"__methods", "__get", "__set", "__sget", "__sset"}) {
        lua_getfield(L, -2, field);
        lua_newtable(L);
        lua_getfield(L, -3, field);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        lua_pop(L, 1);
    }
    // Static functions and constants sit in the class tables themselves, which the loop does not
    // link: the class table's __index reaches the base's through this field.
    lua_getfield(L, -1, "__class");
    lua_setfield(L, -3, "__baseclass");
    lua_pop(L, 2);
    if (ClassDoc* doc = DocOf(*CoreOf(L), cls); doc != nullptr && base.name != nullptr) {
        doc->base = base.name;
    }
}

void AddFunction(lua_State* L, const ClassInfo& cls, Slot slot, const char* name,
                 std::unique_ptr<BoundBase> fn) {
    StateCore* core = CoreOf(L);
    const bool self = slot == Slot::Method || slot == Slot::Getter || slot == Slot::Setter;
    const char* className = cls.name != nullptr ? cls.name : cls.cppName;
    // Methods read as "Unit:Move" in messages, everything else as "Unit.name". The info keeps a
    // pointer into this string, so the name must not change afterwards.
    fn->name = std::string(className) + (slot == Slot::Method ? ":" : ".") + name;
    fn->info.name = fn->name.c_str();
    fn->info.selfArgs = self ? 1 : 0;

    // Functions with the same class, slot and name form one set. It lives on the heap, so the
    // pointer bound into a closure stays valid while the map grows.
    auto& set = core->overloads[{&cls, static_cast<int>(slot), name}];
    if (!set) {
        set = std::make_unique<OverloadSet>();
        set->name = fn->name;
        set->info.name = set->name.c_str();
        set->info.selfArgs = fn->info.selfArgs;
    }
    set->fns.push_back(fn.get());
    PushRegisteredOrThrow(L, cls);
    lua_getfield(L, -1, SlotTable(slot));
    lua_pushstring(L, name);
    // A lone function is bound directly and skips the matching. The second one replaces that
    // closure with the dispatcher, which also serves those that follow, since it reads the set at
    // call time.
    if (set->fns.size() == 1) {
        lua_pushlightuserdata(L, &fn->info);
        lua_pushlightuserdata(L, static_cast<BoundBase*>(fn.get()));
        lua_pushcclosure(L, fn->Thunk(), 2);
    } else {
        lua_pushlightuserdata(L, set.get());
        lua_pushcclosure(L, &OverloadThunk, 1);
    }
    lua_rawset(L, -3);
    lua_pop(L, 2);
    if (ClassDoc* doc = DocOf(*core, cls); doc != nullptr) {
        auto member = std::find_if(doc->members.begin(), doc->members.end(),
                                   [&](const auto& m) { return m.slot == slot && m.name == name; });
        if (member == doc->members.end()) {
            doc->members.push_back({slot, name});
            // push_back may move the vector's storage, so the iterator is taken again.
            member = doc->members.end() - 1;
        }
        member->overloads.push_back(fn.get());
    }
    // The closures, the overload set and the documentation hold plain pointers; this list owns the
    // function and must outlive them.
    core->bound.push_back(std::move(fn));
}

// Describes whatever was registered last, so it has to follow its member directly. Before the
// first member, the text goes to the class itself.
void AddDoc(lua_State* L, const ClassInfo& cls, const char* text, const char* params) {
    ClassDoc* doc = DocOf(*CoreOf(L), cls);
    if (doc == nullptr) {
        return;
    }
    if (doc->members.empty()) {
        doc->doc = text;
        return;
    }
    // A writable property registers its setter last; the description belongs to the
    // property, which the definition files write from its getter.
    auto last = doc->members.end() - 1;
    if (last->slot == Slot::Setter || last->slot == Slot::StaticSetter) {
        const Slot getter = last->slot == Slot::Setter ? Slot::Getter : Slot::StaticGetter;
        const auto found =
            std::find_if(doc->members.begin(), doc->members.end(),
                         [&](const auto& m) { return m.slot == getter && m.name == last->name; });
        if (found != doc->members.end()) {
            last = found;
        }
    }
    MemberDoc& member = *last;
    member.doc = text;
    member.params.clear();
    if (*params == '\0') {
        return;
    }
    for (std::string_view name : engine::SplitFields(params, ',')) {
        // "x, y" splits into "x" and " y"; the leading blank is dropped here.
        while (name.starts_with(' ')) {
            name.remove_prefix(1);
        }
        member.params.emplace_back(name);
    }
}

// The caller sets fn->name beforehand. The closure holds only plain pointers, so the function is
// handed to the state's list, as in AddFunction.
void PushFunction(lua_State* L, std::unique_ptr<BoundBase> fn) {
    StateCore* core = CoreOf(L);
    fn->info.name = fn->name.c_str();
    lua_pushlightuserdata(L, &fn->info);
    lua_pushlightuserdata(L, static_cast<BoundBase*>(fn.get()));
    lua_pushcclosure(L, fn->Thunk(), 2);
    core->bound.push_back(std::move(fn));
}

// Expects the value on top of the stack and consumes it.
void AddConstant(lua_State* L, const ClassInfo& cls, const char* name) {
    PushRegisteredOrThrow(L, cls);
    // A class keeps its constants in its class table. An enumeration is registered as a plain
    // table without "__class" and takes the constant itself.
    lua_getfield(L, -1, "__class");
    if (lua_istable(L, -1)) {
        lua_replace(L, -2);
    } else {
        lua_pop(L, 1);
    }
    lua_pushstring(L, name);
    lua_pushvalue(L, -3);
    // A raw write, since the class table's __newindex could pass the value to a static setter of
    // the same name.
    lua_rawset(L, -3);
    lua_pop(L, 2);
    if (ClassDoc* doc = DocOf(*CoreOf(L), cls); doc != nullptr) {
        doc->constants.emplace_back(name);
    }
}

void BeginEnum(lua_State* L, ClassInfo& cls, const char* name) {
    cls.name = Intern(name);
    if (DocOf(*CoreOf(L), cls) == nullptr) {
        ClassDoc doc{&cls, cls.name, CoreOf(L)->docGroup};
        doc.isEnum = true;
        CoreOf(L)->docs.push_back(std::move(doc));
    }
    // An existing global table of this name is reused, so values already in it survive a second
    // registration.
    lua_getglobal(L, cls.name);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setglobal(L, cls.name);
    }
    lua_pushlightuserdata(L, &cls);
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void RaiseHostError(lua_State* L, const FunctionInfo& info, const std::string& what,
                    bool argument) {
    if (argument) {
        luaL_error(L, "%s: %s", info.name, what.c_str());
    }
    // Pushed with its length, so the text arrives whole even with a zero byte in it, and without
    // the position luaL_error puts in front.
    lua_pushlstring(L, what.data(), what.size());
    lua_error(L);
    std::abort();  // not reached
}

void RaiseStackError(lua_State* L, const FunctionInfo& info, int expected, int got) {
    luaL_error(L, "%s: stack imbalance (top %d, expected %d)", info.name, got, expected);
    std::abort();  // not reached
}

}  // namespace vantrel::lua::detail
