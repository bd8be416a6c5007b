// Conversion of C++ values to and from the Lua stack, without exposing the VM's headers.
//
// `Convert<T>` pushes a T (`Push`), tests whether a stack slot holds one (`Is`) and reads one
// (`Get`, which raises a Lua error naming the bound function and the argument on a mismatch).
// Booleans, every integer type (64-bit exactly), floating point, enumerations, strings, byte
// arrays (`std::vector<std::uint8_t>`, as Lua strings), vectors (Lua sequences), string-keyed
// maps (Lua tables), optionals (nil when empty), the engine's math types and the script handles
// have their own conversions. Every other class type is a host object: `T*` and
// `std::shared_ptr<T>` push the object itself (one script value per object), `T` by value
// pushes a jointly owned copy (kept inside the script value when T is trivially copyable and its
// class has an adopt function), and a `T&` parameter receives the object a script passed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace vantrel::engine {
struct Vector2;
struct Vector3;
struct Quaternion;
struct Color;
struct Rect;
}  // namespace vantrel::engine

namespace vantrel::lua {

class LuaTable;
class LuaFunction;
class LuaValue;

/// @brief Kinds of Lua values, as the VM numbers them.
enum class LuaType : int {
    None = -1,
    Nil = 0,
    Boolean = 1,
    LightUserdata = 2,
    Number = 3,
    String = 4,
    Table = 5,
    Function = 6,
    Userdata = 7,
    Thread = 8,
    Cdata = 10,
};

/// @brief Facts about a host class that the binding needs at run time, one per C++ type.
struct ClassInfo {
    /// @brief Script name, set when the class is registered (null before).
    const char* name = nullptr;
    /// @brief The registered base class, if any.
    const ClassInfo* base = nullptr;
    /// @brief Converts a pointer to this class into a pointer to `base`.
    void* (*toBase)(void*) = nullptr;
    /// @brief The engine's null test: true once the object was destroyed (null when the
    /// class has no `destroyed()`).
    bool (*isNull)(const void*) = nullptr;
    /// @brief Joint ownership of an object that already lives in a shared_ptr (else null).
    std::shared_ptr<void> (*share)(void*) = nullptr;
    /// @brief Moves an object that lives inside its script value (`InPlace`) to the heap, for a
    /// host that keeps a pointer to it (null: the class has no such objects).
    std::shared_ptr<void> (*adopt)(void*) = nullptr;
    /// @brief True when such a value holds a compact form of the object that only `adopt`
    /// reads, not a T: the value moves to the heap before any host code sees it as a T.
    bool compactInPlace = false;
    /// @brief Name of the C++ type, for messages about unregistered classes.
    const char* cppName = nullptr;
};

namespace detail {

template <class T>
ClassInfo MakeClassInfo() {
    ClassInfo info;
    info.cppName = typeid(T).name();
    if constexpr (requires(const T* p) {
                      { p->destroyed() } -> std::convertible_to<bool>;
                  }) {
        info.isNull = [](const void* p) -> bool { return static_cast<const T*>(p)->destroyed(); };
    }
    if constexpr (requires(T * p) { p->weak_from_this(); }) {
        info.share = [](void* p) -> std::shared_ptr<void> {
            return static_cast<T*>(p)->weak_from_this().lock();
        };
    }
    return info;
}

}  // namespace detail

/// @brief The run-time facts of host class T (one object per type, for every state).
template <class T>
ClassInfo& ClassOf() {
    static ClassInfo info = detail::MakeClassInfo<std::remove_cv_t<T>>();
    return info;
}

namespace detail {

/// Upvalue data of every binding closure: what argument errors name.
struct FunctionInfo {
    const char* name = "?";
    /// 1 for methods (argument numbers in messages skip self), else 0.
    int selfArgs = 0;
};

/// The lightuserdata upvalue `n` of the running binding closure: 1 is its FunctionInfo, 2 the
/// object it calls.
void* UpvalueData(lua_State* L, int n);

// Stack primitives, defined beside the VM so that this header needs none of its headers.
LuaType TypeAt(lua_State* L, int idx);
int Top(lua_State* L);
int AbsIndex(lua_State* L, int idx);
void Pop(lua_State* L, int n);
void PushNil(lua_State* L);
void PushBool(lua_State* L, bool v);
void PushNumber(lua_State* L, double v);
void PushInt64(lua_State* L, std::int64_t v);
void PushUInt64(lua_State* L, std::uint64_t v);
void PushString(lua_State* L, std::string_view v);
void NewTable(lua_State* L, int narr, int nrec);
/// Pops a value and stores it at t[i] (raw).
void RawSetIndex(lua_State* L, int table, int i);
/// Pushes t[i] (raw).
void RawGetIndex(lua_State* L, int table, int i);
/// Pops a value and stores it at t[key] (raw).
void RawSetField(lua_State* L, int table, std::string_view key);
/// Length of a sequence (the # operator without metamethods).
std::size_t RawLength(lua_State* L, int idx);
/// lua_next: pops a key, pushes the next key and value; false at the end.
bool Next(lua_State* L, int table);

/// Raises "bad argument #n to 'Class.Name' (expected, got type)" for the running binding.
[[noreturn]] void ArgError(lua_State* L, int idx, const char* expected);
/// Raises "bad argument #n to 'Class.Name' (message)".
[[noreturn]] void ArgMessage(lua_State* L, int idx, const char* message);

bool IsNumberLike(lua_State* L, int idx);
/// Reads a boxed 64-bit integer without raising: 1 with `*i` set, 2 with `*d` set (an unsigned
/// value beyond the signed range), 0 when the slot holds none.
int ReadInteger(lua_State* L, int idx, std::int64_t* i, double* d);
bool GetBool(lua_State* L, int idx);
double GetNumber(lua_State* L, int idx);
std::int64_t GetInt64(lua_State* L, int idx, std::int64_t min, std::int64_t max);
std::uint64_t GetUInt64(lua_State* L, int idx);
std::string_view GetString(lua_State* L, int idx);

/// Pushes the one script value of the object `p` of class `cls` (from the identity cache
/// when it is alive); `owner` is kept with it for joint ownership (may be empty).
void PushObject(lua_State* L, void* p, const ClassInfo& cls, std::shared_ptr<void> owner);
/// Pushes a new script value for the object `p` without entering it into the identity cache,
/// which saves the cache entry and its upkeep. Only for an object that the host made for this
/// one hand-over and that no host code holds besides `owner`: pushing it again through
/// PushObject would make a second script value. The object enters the cache as soon as the
/// scripts hand it back to the host as a pointer or shared_ptr (CheckObject, LuaObject::Cast);
/// its class's functions must keep no reference they get through `T&` (nor return `this`).
void PushFreshObject(lua_State* L, void* p, const ClassInfo& cls, std::shared_ptr<void> owner);
/// Alignment of the room in a collected value (that of the VM's own blocks).
inline constexpr std::size_t kRoomAlign = alignof(void*);
/// Pushes a new script value of class `cls` that holds the object itself: returns `size` bytes
/// of room for it inside the value, aligned to kRoomAlign. The value has no finalizer, so the
/// object's destructor never runs: it must own nothing outside the room. When the host takes a
/// pointer to it (as CheckObject allows), the object moves to the heap through `cls.adopt`; a
/// compact form (`cls.compactInPlace`) moves there as soon as any bound function needs it.
void* PushCollectedObject(lua_State* L, const ClassInfo& cls, std::size_t size);
/// Records the C++ type of a registered class, so that objects reach the scripts as their
/// most derived registered class.
void RecordType(const std::type_info& type, const ClassInfo& cls);
/// The registered class of a C++ type, or null.
const ClassInfo* FindType(const std::type_info& type);
/// PushObject for a polymorphic object: as its dynamic class when that is registered and
/// derives from `cls` (`full` is the complete object), else as `cls`.
void PushDynamic(lua_State* L, void* p, void* full, const std::type_info& type,
                 const ClassInfo& cls, std::shared_ptr<void> owner);

/// Pushes the object `p` of static class T with its joint owner.
template <class T>
void PushHostObject(lua_State* L, T* p, std::shared_ptr<void> owner) {
    if constexpr (std::is_polymorphic_v<T>) {
        PushDynamic(L, p, dynamic_cast<void*>(p), typeid(*p), ClassOf<T>(), std::move(owner));
    } else {
        PushObject(L, p, ClassOf<T>(), std::move(owner));
    }
}
/// The object at `idx` as a pointer to class `cls`, or null when the slot holds no object of
/// that class (or a subclass); `owner` receives its joint owner when asked for.
void* ToObject(lua_State* L, int idx, const ClassInfo& cls, std::shared_ptr<void>* owner);
/// Like ToObject, but raises an argument error for a wrong value and for a destroyed object.
/// `allowNil` is set by the pointer conversions, whose objects the host may keep: an object
/// pushed by PushFreshObject enters the identity cache then.
void* CheckObject(lua_State* L, int idx, const ClassInfo& cls, bool allowNil);

template <class T>
inline constexpr bool kIsMap = false;
template <class V>
inline constexpr bool kIsMap<std::map<std::string, V>> = true;
template <class V>
inline constexpr bool kIsMap<std::unordered_map<std::string, V>> = true;

}  // namespace detail

/// @brief Conversion of one C++ type; the primary template handles host objects by value.
template <class T, class Enable = void>
struct Convert {
    static_assert(std::is_class_v<T>, "no Lua conversion for this type");
    static void Push(lua_State* L, const T& v) {
        if constexpr (std::is_trivially_copyable_v<T> && alignof(T) <= detail::kRoomAlign) {
            // A plain value of a class that can adopt one lives inside its script value.
            if (ClassOf<T>().adopt != nullptr) {
                new (detail::PushCollectedObject(L, ClassOf<T>(), sizeof(T))) T(v);
                return;
            }
        }
        auto copy = std::make_shared<T>(v);
        if constexpr (std::is_polymorphic_v<T>) {
            detail::PushHostObject(L, copy.get(), copy);
        } else {
            // A new copy cannot be in the identity cache yet: it enters only when needed.
            detail::PushFreshObject(L, copy.get(), ClassOf<T>(), copy);
        }
    }
    static bool Is(lua_State* L, int idx) {
        return detail::ToObject(L, idx, ClassOf<T>(), nullptr) != nullptr;
    }
    /// @brief The object itself (a parameter `T&` or `const T&` refers to it).
    static T& Get(lua_State* L, int idx) {
        return *static_cast<T*>(detail::CheckObject(L, idx, ClassOf<T>(), false));
    }
    static constexpr const char* kName = "object";
    using HostClass = T;
};

/// @brief Host objects by raw pointer (not owned by the scripts; null is nil).
template <class T>
struct Convert<T*, std::enable_if_t<std::is_class_v<T>>> {
    using C = std::remove_cv_t<T>;
    static void Push(lua_State* L, T* p) {
        if (p == nullptr) {
            detail::PushNil(L);
            return;
        }
        ClassInfo& cls = ClassOf<C>();
        auto* raw = const_cast<C*>(p);
        detail::PushHostObject(L, raw, cls.share != nullptr ? cls.share(raw) : nullptr);
    }
    static bool Is(lua_State* L, int idx) {
        const LuaType t = detail::TypeAt(L, idx);
        return t == LuaType::Nil || t == LuaType::None ||
               detail::ToObject(L, idx, ClassOf<C>(), nullptr) != nullptr;
    }
    static T* Get(lua_State* L, int idx) {
        return static_cast<T*>(detail::CheckObject(L, idx, ClassOf<C>(), true));
    }
    static constexpr const char* kName = "object";
    using HostClass = C;
};

/// @brief Host objects owned jointly by the host and the scripts (null is nil).
template <class T>
struct Convert<std::shared_ptr<T>> {
    using C = std::remove_cv_t<T>;
    static void Push(lua_State* L, const std::shared_ptr<T>& p) {
        if (!p) {
            detail::PushNil(L);
            return;
        }
        detail::PushHostObject(L, const_cast<C*>(p.get()), std::const_pointer_cast<C>(p));
    }
    static bool Is(lua_State* L, int idx) { return Convert<T*>::Is(L, idx); }
    static std::shared_ptr<T> Get(lua_State* L, int idx) {
        auto* p = static_cast<T*>(detail::CheckObject(L, idx, ClassOf<C>(), true));
        if (p == nullptr) {
            return nullptr;
        }
        std::shared_ptr<void> owner;
        detail::ToObject(L, idx, ClassOf<C>(), &owner);
        // An object the host lends without sharing gets a non-owning pointer. The owner moves
        // into the result: no second count taken and dropped.
        return std::shared_ptr<T>(std::move(owner), p);
    }
    static constexpr const char* kName = "object";
    using HostClass = C;
};

/// @brief A host object made for one hand-over to the scripts, pushed without an identity
/// cache entry (the rules are at detail::PushFreshObject). Non-polymorphic classes only.
template <class T>
struct FreshObject {
    std::shared_ptr<T> object;
};

template <class T>
struct Convert<FreshObject<T>> {
    static_assert(!std::is_polymorphic_v<T>, "a fresh object is pushed as its static class");
    static void Push(lua_State* L, const FreshObject<T>& v) {
        if (!v.object) {
            detail::PushNil(L);
            return;
        }
        detail::PushFreshObject(L, v.object.get(), ClassOf<T>(), v.object);
    }
    static constexpr const char* kName = "object";
    using FreshClass = T;
};

/// @brief A host object made in place inside a new script value, one garbage-collected block
/// with `extra` bytes of its own after it: `make(room, extra)` constructs a `Form` (by default a
/// T) at `room` (and must not throw); the bytes at `extra` follow it. Its class needs an adopt
/// function for that form (`Class::Adopt`); the rules are at detail::PushCollectedObject.
template <class T, class Make, class Form = T>
struct InPlace {
    std::size_t extra = 0;
    Make make;
};

template <class T, class Make, class Form>
struct Convert<InPlace<T, Make, Form>> {
    static_assert(alignof(Form) <= detail::kRoomAlign, "the object needs a stricter alignment");
    static void Push(lua_State* L, const InPlace<T, Make, Form>& v) {
        constexpr std::size_t kObject =
            (sizeof(Form) + detail::kRoomAlign - 1) / detail::kRoomAlign * detail::kRoomAlign;
        auto* room = static_cast<unsigned char*>(
            detail::PushCollectedObject(L, ClassOf<T>(), kObject + v.extra));
        v.make(room, room + kObject);
    }
    static constexpr const char* kName = "object";
};

template <>
struct Convert<bool> {
    static void Push(lua_State* L, bool v) { detail::PushBool(L, v); }
    static bool Is(lua_State* L, int idx) {
        const LuaType t = detail::TypeAt(L, idx);
        return t == LuaType::Boolean || t == LuaType::Nil || t == LuaType::None;
    }
    static bool Get(lua_State* L, int idx) { return detail::GetBool(L, idx); }
    static constexpr const char* kName = "boolean";
};

/// @brief Integers and enumerations: numbers in Lua; 64-bit values beyond 2^53 are boxed
/// 64-bit integers of the VM, so they round-trip exactly.
template <class T>
struct Convert<
    T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
    using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                          std::type_identity<T>>::type;
    static void Push(lua_State* L, T v) {
        if constexpr (sizeof(I) < sizeof(std::int64_t)) {
            detail::PushNumber(L, static_cast<double>(v));  // always exact
        } else if constexpr (std::is_signed_v<I>) {
            detail::PushInt64(L, static_cast<std::int64_t>(v));
        } else {
            detail::PushUInt64(L, static_cast<std::uint64_t>(v));
        }
    }
    static bool Is(lua_State* L, int idx) { return detail::IsNumberLike(L, idx); }
    static T Get(lua_State* L, int idx) {
        if constexpr (std::is_same_v<I, std::uint64_t>) {
            return static_cast<T>(detail::GetUInt64(L, idx));
        } else {
            return static_cast<T>(
                detail::GetInt64(L, idx, static_cast<std::int64_t>(std::numeric_limits<I>::min()),
                                 static_cast<std::int64_t>(std::numeric_limits<I>::max())));
        }
    }
    static constexpr const char* kName = "integer";
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Push(lua_State* L, T v) { detail::PushNumber(L, static_cast<double>(v)); }
    static bool Is(lua_State* L, int idx) { return detail::IsNumberLike(L, idx); }
    static T Get(lua_State* L, int idx) { return static_cast<T>(detail::GetNumber(L, idx)); }
    static constexpr const char* kName = "number";
};

template <>
struct Convert<std::string> {
    static void Push(lua_State* L, std::string_view v) { detail::PushString(L, v); }
    static bool Is(lua_State* L, int idx) {
        const LuaType t = detail::TypeAt(L, idx);
        return t == LuaType::String || t == LuaType::Number;
    }
    static std::string Get(lua_State* L, int idx) { return std::string(detail::GetString(L, idx)); }
    static constexpr const char* kName = "string";
};

/// @brief A view of a string argument, valid while the bound function runs.
template <>
struct Convert<std::string_view> {
    static void Push(lua_State* L, std::string_view v) { detail::PushString(L, v); }
    static bool Is(lua_State* L, int idx) { return Convert<std::string>::Is(L, idx); }
    static std::string_view Get(lua_State* L, int idx) { return detail::GetString(L, idx); }
    static constexpr const char* kName = "string";
};

template <>
struct Convert<const char*> {
    static void Push(lua_State* L, const char* v) {
        if (v == nullptr) {
            detail::PushNil(L);
        } else {
            detail::PushString(L, v);
        }
    }
    static bool Is(lua_State* L, int idx) { return Convert<std::string>::Is(L, idx); }
    static const char* Get(lua_State* L, int idx) { return detail::GetString(L, idx).data(); }
    static constexpr const char* kName = "string";
};

template <>
struct Convert<std::nullptr_t> {
    static void Push(lua_State* L, std::nullptr_t) { detail::PushNil(L); }
    static bool Is(lua_State* L, int idx) {
        const LuaType t = detail::TypeAt(L, idx);
        return t == LuaType::Nil || t == LuaType::None;
    }
    static std::nullptr_t Get(lua_State*, int) { return nullptr; }
    static constexpr const char* kName = "nil";
};

/// @brief Byte arrays are Lua strings.
template <>
struct Convert<std::vector<std::uint8_t>> {
    static void Push(lua_State* L, const std::vector<std::uint8_t>& v) {
        detail::PushString(L, std::string_view(reinterpret_cast<const char*>(v.data()), v.size()));
    }
    static bool Is(lua_State* L, int idx) { return Convert<std::string>::Is(L, idx); }
    static std::vector<std::uint8_t> Get(lua_State* L, int idx) {
        const std::string_view s = detail::GetString(L, idx);
        return {s.begin(), s.end()};
    }
    static constexpr const char* kName = "string";
};

/// @brief Host arrays are Lua sequences: host index 0 is Lua element 1.
template <class T, class A>
struct Convert<std::vector<T, A>, std::enable_if_t<!std::is_same_v<T, std::uint8_t>>> {
    static void Push(lua_State* L, const std::vector<T, A>& v) {
        detail::NewTable(L, static_cast<int>(v.size()), 0);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                detail::PushBool(L, v[i]);
            } else {
                Convert<T>::Push(L, v[i]);
            }
            detail::RawSetIndex(L, -2, static_cast<int>(i + 1));
        }
    }
    static bool Is(lua_State* L, int idx) { return detail::TypeAt(L, idx) == LuaType::Table; }
    static std::vector<T, A> Get(lua_State* L, int idx) {
        if (detail::TypeAt(L, idx) != LuaType::Table) {
            detail::ArgError(L, idx, "table");
        }
        idx = detail::AbsIndex(L, idx);
        const std::size_t n = detail::RawLength(L, idx);
        std::vector<T, A> out;
        out.reserve(n);
        for (std::size_t i = 1; i <= n; ++i) {
            detail::RawGetIndex(L, idx, static_cast<int>(i));
            if (!Convert<T>::Is(L, -1)) {
                detail::ArgMessage(L, idx, "sequence holds a value of the wrong type");
            }
            out.push_back(Convert<T>::Get(L, -1));
            detail::Pop(L, 1);
        }
        return out;
    }
    static constexpr const char* kName = "table";
    using Element = T;
};

/// @brief String-keyed dictionaries are Lua tables.
template <class M>
struct Convert<M, std::enable_if_t<detail::kIsMap<M>>> {
    using V = typename M::mapped_type;
    static void Push(lua_State* L, const M& m) {
        detail::NewTable(L, 0, static_cast<int>(m.size()));
        for (const auto& [key, value] : m) {
            Convert<V>::Push(L, value);
            detail::RawSetField(L, -2, key);
        }
    }
    static bool Is(lua_State* L, int idx) { return detail::TypeAt(L, idx) == LuaType::Table; }
    static M Get(lua_State* L, int idx) {
        if (detail::TypeAt(L, idx) != LuaType::Table) {
            detail::ArgError(L, idx, "table");
        }
        idx = detail::AbsIndex(L, idx);
        M out;
        detail::PushNil(L);
        while (detail::Next(L, idx)) {
            if (detail::TypeAt(L, -2) != LuaType::String || !Convert<V>::Is(L, -1)) {
                detail::ArgMessage(L, idx, "dictionary holds a key or value of the wrong type");
            }
            out.emplace(std::string(detail::GetString(L, -2)), Convert<V>::Get(L, -1));
            detail::Pop(L, 1);
        }
        return out;
    }
    static constexpr const char* kName = "table";
    using Value = V;
};

/// @brief Optional values: nil (or a missing argument) when empty.
template <class T>
struct Convert<std::optional<T>> {
    static void Push(lua_State* L, const std::optional<T>& v) {
        if (v) {
            Convert<T>::Push(L, *v);
        } else {
            detail::PushNil(L);
        }
    }
    static bool Is(lua_State* L, int idx) {
        const LuaType t = detail::TypeAt(L, idx);
        return t == LuaType::Nil || t == LuaType::None || Convert<T>::Is(L, idx);
    }
    static std::optional<T> Get(lua_State* L, int idx) {
        const LuaType t = detail::TypeAt(L, idx);
        if (t == LuaType::Nil || t == LuaType::None) {
            return std::nullopt;
        }
        return Convert<T>::Get(L, idx);
    }
    static constexpr const char* kName = Convert<T>::kName;
    using Optional = T;
};

// Out-of-line conversions: the script handles and the engine's math types. Math values are
// plain Lua tables with fields (x, y, z, w / r, g, b, a / x, y, width, height) and the class
// metatable of their script class, so scripts may also pass literal tables.
#define VANTREL_LUA_CONVERT_DECL(Type, Name)           \
    template <>                                        \
    struct Convert<Type> {                             \
        static void Push(lua_State* L, const Type& v); \
        static bool Is(lua_State* L, int idx);         \
        static Type Get(lua_State* L, int idx);        \
        static constexpr const char* kName = Name;     \
    };

VANTREL_LUA_CONVERT_DECL(LuaTable, "table")
VANTREL_LUA_CONVERT_DECL(LuaFunction, "function")
VANTREL_LUA_CONVERT_DECL(LuaValue, "value")
VANTREL_LUA_CONVERT_DECL(engine::Vector2, "Vector2")
VANTREL_LUA_CONVERT_DECL(engine::Vector3, "Vector3")
VANTREL_LUA_CONVERT_DECL(engine::Quaternion, "Quaternion")
VANTREL_LUA_CONVERT_DECL(engine::Color, "Color")
VANTREL_LUA_CONVERT_DECL(engine::Rect, "Rect")

#undef VANTREL_LUA_CONVERT_DECL

/// @brief Pushes any convertible value (helper for the call templates).
template <class T>
void Push(lua_State* L, const T& v) {
    if constexpr (std::is_array_v<T>) {
        Convert<const char*>::Push(L, v);
    } else {
        Convert<std::remove_cvref_t<T>>::Push(L, v);
    }
}

}  // namespace vantrel::lua
