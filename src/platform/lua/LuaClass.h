// Registration of host classes for the scripts, used by the `*_lua.cpp` files beside them.
//
//     lua::Class<ByteBuffer>(state, "ByteBuffer")
//         .Constructor<>()                                  // ByteBuffer.new()
//         .Constructor<const std::vector<std::uint8_t>&>()  // ByteBuffer.new(bytes)
//         .Method("WriteInt", &ByteBuffer::WriteInt)        // buf:WriteInt(1)
//         .Property("Position", &ByteBuffer::Position, &ByteBuffer::SetPosition)
//         .Static("Create", &ByteBuffer::Create, lua::Defaults(16));  // last argument optional
//
// Arguments and results are converted by `Convert<T>` (LuaConvert.h). Functions may be free
// functions, static members, member functions or lambdas; a method's first parameter (or the
// object of a member function) is the object the script calls it on. Registering a name again
// adds an overload: the first one whose argument count and types fit the call runs. A bad
// argument raises a Lua error naming the function and the argument; a C++ exception thrown by
// a bound function becomes a Lua error with its message. In debug builds every binding
// function checks what it leaves on the Lua stack. `Doc(text, params)` after a member
// describes it in the generated definition files (LuaDocs.h).
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/lua/LuaConvert.h"
#include "platform/lua/LuaState.h"

namespace vantrel::lua {

/// @brief Trailing default arguments of one bound function: `Defaults(1, "x")`.
template <class... D>
struct DefaultArgs {
    std::tuple<D...> values;
};

/// @brief Trailing default arguments for the function registered with them.
template <class... D>
DefaultArgs<std::decay_t<D>...> Defaults(D&&... values) {
    return {std::tuple<std::decay_t<D>...>(std::forward<D>(values)...)};
}

namespace detail {

/// The script type of a C++ type, in the notation of the definition files.
template <class T>
std::string TypeName() {
    using D = std::remove_cvref_t<T>;
    using C = Convert<D>;
    if constexpr (std::is_void_v<D>) {
        return "";
    } else if constexpr (requires { typename C::HostClass; }) {
        const char* name = ClassOf<typename C::HostClass>().name;
        // Pointers may be nil.
        const bool nullable = !std::is_same_v<D, typename C::HostClass>;
        return std::string(name != nullptr ? name : "any") + (nullable ? "?" : "");
    } else if constexpr (requires { typename C::FreshClass; }) {
        const char* name = ClassOf<typename C::FreshClass>().name;
        return name != nullptr ? name : "any";
    } else if constexpr (requires { typename C::Optional; }) {
        return TypeName<typename C::Optional>() + "?";
    } else if constexpr (requires { typename C::Element; }) {
        std::string element = TypeName<typename C::Element>();
        if (element.ends_with('?')) {
            element.pop_back();  // sequences hold no nil
        }
        return element + "[]";
    } else if constexpr (requires { typename C::Value; }) {
        return "table<string, " + TypeName<typename C::Value>() + ">";
    } else if constexpr (std::is_enum_v<D>) {
        const char* name = ClassOf<D>().name;
        return name != nullptr ? name : "integer";
    } else if constexpr (std::is_same_v<D, LuaValue>) {
        return "any";
    } else if constexpr (std::is_same_v<D, LuaFunction> || std::is_same_v<D, LuaTable>) {
        // Handles take nil too: a callback left out is skipped.
        return std::string(C::kName) + "?";
    } else {
        return C::kName;
    }
}

/// Where a bound function goes in its class.
enum class Slot { Static, Method, Getter, Setter, StaticGetter, StaticSetter };

/// One bound function: its messages' name and how it is called.
class BoundBase {
  public:
    virtual ~BoundBase() = default;
    /// True when the call's arguments fit this function (overload choice).
    virtual bool Matches(lua_State* L, int argc) const = 0;
    /// Runs the function on the arguments at 1..top; returns the number of results pushed.
    virtual int Run(lua_State* L) = 0;
    /// The closure body that calls this function directly.
    virtual int (*Thunk() const)(lua_State*) = 0;
    /// The script types of the parameters (an optional one ends in "?") and of the result
    /// ("" for none), for the definition files.
    virtual void Describe(std::vector<std::string>& params, std::string& result) const = 0;

    FunctionInfo info;
    std::string name;
};

void BeginClass(lua_State* L, ClassInfo& cls, const char* name);
void SetBase(lua_State* L, const ClassInfo& cls, const ClassInfo& base);
void AddFunction(lua_State* L, const ClassInfo& cls, Slot slot, const char* name,
                 std::unique_ptr<BoundBase> fn);
/// Attaches a description (and parameter names, comma-separated) to the class's last
/// registered member, or to the class itself before any member.
void AddDoc(lua_State* L, const ClassInfo& cls, const char* text, const char* params);
/// Pops a value and stores it as a constant of the class (or enumeration) table.
void AddConstant(lua_State* L, const ClassInfo& cls, const char* name);
/// Creates (or reuses) the global table of an enumeration.
void BeginEnum(lua_State* L, ClassInfo& cls, const char* name);
/// Raises a host error as a Lua error: an argument error as "Class.Name: what", any other one
/// with its own text.
[[noreturn]] void RaiseHostError(lua_State* L, const FunctionInfo& info, const std::string& what,
                                 bool argument);
[[noreturn]] void RaiseStackError(lua_State* L, const FunctionInfo& info, int expected, int got);

// The signature of a callable as a result type and a parameter list; a member function takes
// its object as the first parameter.
template <class F>
struct Signature;
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> {
    using Result = R;
    using Params = std::tuple<C&, A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> {
    using Result = R;
    using Params = std::tuple<const C&, A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...) const> {};

// Lambdas and other function objects: the call operator without its class.
template <class M>
struct StripClass;
template <class R, class C, class... A>
struct StripClass<R (C::*)(A...) const> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class R, class C, class... A>
struct StripClass<R (C::*)(A...)> : StripClass<R (C::*)(A...) const> {};
template <class R, class C, class... A>
struct StripClass<R (C::*)(A...) const noexcept> : StripClass<R (C::*)(A...) const> {};
template <class R, class C, class... A>
struct StripClass<R (C::*)(A...) noexcept> : StripClass<R (C::*)(A...) const> {};

template <class F>
struct CallableSignature {
    using Type = Signature<F>;
};
template <class F>
requires requires {
    &F::operator();
}
struct CallableSignature<F> {
    using Type = StripClass<decltype(&F::operator())>;
};

/// The conversion used for a parameter of type P.
template <class P>
using ParamConvert = Convert<std::remove_cvref_t<P>>;

/// Reads parameter I of a function with N parameters, `K` of them defaulted by `d`.
template <class P, std::size_t I, std::size_t N, class D>
decltype(auto) ReadArg(lua_State* L, [[maybe_unused]] const D& defaults) {
    constexpr std::size_t K = std::tuple_size_v<std::remove_cvref_t<decltype(defaults.values)>>;
    const int idx = static_cast<int>(I) + 1;
    if constexpr (I + K >= N) {
        using R = decltype(ParamConvert<P>::Get(L, idx));
        const LuaType t = TypeAt(L, idx);
        if (t == LuaType::None || t == LuaType::Nil) {
            if constexpr (std::is_reference_v<R>) {
                return static_cast<R>(std::get<I + K - N>(defaults.values));
            } else {
                return R(std::get<I + K - N>(defaults.values));
            }
        }
        return static_cast<R>(ParamConvert<P>::Get(L, idx));
    } else {
        return ParamConvert<P>::Get(L, idx);
    }
}

/// True for the parameter type that takes the rest of the arguments (lua::Rest).
template <class P>
inline constexpr bool kIsRest = requires {
    ParamConvert<P>::kRest;
};

/// Runs `fn` (a Bound, or any BoundBase for overload sets): C++ exceptions become Lua errors
/// (std::invalid_argument and std::out_of_range count as bad arguments), and debug builds
/// check that it leaves exactly its results on the stack.
template <class B>
int Guarded(lua_State* L, B& fn) {
    std::string error;
    bool argument = false;
    try {
#ifndef NDEBUG
        const int top = Top(L);
        const int n = fn.Run(L);
        if (Top(L) != top + n) {
            RaiseStackError(L, fn.info, top + n, Top(L));
        }
        return n;
#else
        return fn.Run(L);
#endif
    } catch (const std::invalid_argument& e) {
        argument = true;
        error = e.what();
    } catch (const std::out_of_range& e) {
        argument = true;
        error = e.what();
    } catch (const std::exception& e) {
        error = e.what();
    }
    RaiseHostError(L, fn.info, error, argument);
}

template <class F, class D>
class Bound final : public BoundBase {
  public:
    using Sig = typename CallableSignature<F>::Type;
    using Params = typename Sig::Params;
    using Result = typename Sig::Result;
    static constexpr std::size_t kArity = std::tuple_size_v<Params>;
    static constexpr std::size_t kDefaults = std::tuple_size_v<decltype(D::values)>;
    static_assert(kDefaults <= kArity, "more defaults than parameters");
    static constexpr bool kRest = [] {
        if constexpr (kArity == 0) {
            return false;
        } else {
            return kIsRest<std::tuple_element_t<kArity - 1, Params>>;
        }
    }();
    static_assert(!kRest || kDefaults == 0, "the rest of the arguments takes no default");

    Bound(F f, D defaults) : f_(std::move(f)), defaults_(std::move(defaults)) {}

    bool Matches(lua_State* L, int argc) const override {
        const std::size_t required = kArity - kDefaults - (kRest ? 1 : 0);
        if (argc < static_cast<int>(required) || (!kRest && argc > static_cast<int>(kArity))) {
            return false;
        }
        return MatchAll(L, argc, std::make_index_sequence<kArity>{});
    }

    int Run(lua_State* L) override { return RunAll(L, std::make_index_sequence<kArity>{}); }

    int (*Thunk() const)(lua_State*) override { return &Direct; }

    void Describe(std::vector<std::string>& params, std::string& result) const override {
        DescribeAll(params, std::make_index_sequence<kArity>{});
        result = TypeName<Result>();
    }

    /// The closure body: upvalue 2 is this object.
    static int Direct(lua_State* L) {
        auto* self = static_cast<Bound*>(static_cast<BoundBase*>(UpvalueData(L, 2)));
        return Guarded(L, *self);
    }

  private:
    template <std::size_t... I>
    static void DescribeAll(std::vector<std::string>& params, std::index_sequence<I...>) {
        (params.push_back(TypeName<std::tuple_element_t<I, Params>>()), ...);
        for (std::size_t i = kArity - kDefaults; i < kArity; ++i) {
            if (!params[i].ends_with('?')) {
                params[i] += '?';
            }
        }
    }

    template <std::size_t... I>
    bool MatchAll([[maybe_unused]] lua_State* L, [[maybe_unused]] int argc,
                  std::index_sequence<I...>) const {
        return ((static_cast<int>(I) >= argc ||
                 ParamConvert<std::tuple_element_t<I, Params>>::Is(L, static_cast<int>(I) + 1)) &&
                ...);
    }

    template <std::size_t... I>
    int RunAll([[maybe_unused]] lua_State* L, std::index_sequence<I...>) {
        // A braced list reads the arguments left to right, so self is checked first.
        std::tuple<decltype(ReadArg<std::tuple_element_t<I, Params>, I, kArity>(L, defaults_))...>
            args{ReadArg<std::tuple_element_t<I, Params>, I, kArity>(L, defaults_)...};
        if constexpr (std::is_void_v<Result>) {
            std::apply(f_, std::move(args));
            return 0;
        } else {
            Push(L, std::apply(f_, std::move(args)));
            return 1;
        }
    }

    F f_;
    D defaults_;
};

template <class F, class D = DefaultArgs<>>
std::unique_ptr<BoundBase> Bind(F f, D defaults = {}) {
    return std::make_unique<Bound<F, D>>(std::move(f), std::move(defaults));
}

}  // namespace detail

/// @brief Registers host class T as the global `name`; members are added by the calls below.
template <class T>
class Class {
  public:
    Class(LuaState& state, const char* name) : L_(state.raw()) {
        detail::BeginClass(L_, ClassOf<T>(), name);
        detail::RecordType(typeid(T), ClassOf<T>());
    }

    /// @brief Declares the registered base class B (register B first).
    template <class B>
    Class& Base() {
        static_assert(std::is_base_of_v<B, T>, "not a base class");
        ClassInfo& cls = ClassOf<T>();
        cls.base = &ClassOf<B>();
        cls.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        detail::SetBase(L_, cls, ClassOf<B>());
        return *this;
    }

    /// @brief `Name.new(a...)` constructs a T owned jointly by the scripts and the host.
    template <class... A>
    Class& Constructor() {
        return Static("new", [](A... a) { return std::make_shared<T>(std::forward<A>(a)...); });
    }

    /// @brief `Name.new(...)` runs `factory` (returning std::shared_ptr<T> or T*).
    template <class F, class... D>
    Class& Factory(F factory, DefaultArgs<D...> defaults = {}) {
        return Static("new", std::move(factory), std::move(defaults));
    }

    /// @brief `Name.fn(...)`: a static member or free function.
    template <class F, class... D>
    Class& Static(const char* name, F fn, DefaultArgs<D...> defaults = {}) {
        detail::AddFunction(L_, ClassOf<T>(), detail::Slot::Static, name,
                            detail::Bind(std::move(fn), std::move(defaults)));
        return *this;
    }

    /// @brief `obj:fn(...)`: a member function, or a function whose first parameter is the
    /// object (T&, const T&, T* or std::shared_ptr<T>).
    template <class F, class... D>
    Class& Method(const char* name, F fn, DefaultArgs<D...> defaults = {}) {
        detail::AddFunction(L_, ClassOf<T>(), detail::Slot::Method, name,
                            detail::Bind(std::move(fn), std::move(defaults)));
        return *this;
    }

    /// @brief `obj.name` read through `get` and, when given, written through `set`.
    template <class G, class S = std::nullptr_t>
    Class& Property(const char* name, G get, S set = nullptr) {
        detail::AddFunction(L_, ClassOf<T>(), detail::Slot::Getter, name,
                            detail::Bind(std::move(get)));
        if constexpr (!std::is_null_pointer_v<S>) {
            detail::AddFunction(L_, ClassOf<T>(), detail::Slot::Setter, name,
                                detail::Bind(std::move(set)));
        }
        return *this;
    }

    /// @brief `obj.name` for a data member; read-only when it is const.
    template <class M>
    Class& Field(const char* name, M T::*member) {
        detail::AddFunction(L_, ClassOf<T>(), detail::Slot::Getter, name,
                            detail::Bind([member](const T& self) -> M { return self.*member; }));
        if constexpr (!std::is_const_v<M>) {
            detail::AddFunction(
                L_, ClassOf<T>(), detail::Slot::Setter, name,
                detail::Bind([member](T& self, M v) { self.*member = std::move(v); }));
        }
        return *this;
    }

    /// @brief `Name.name` read through `get()` and, when given, written through `set(v)`.
    template <class G, class S = std::nullptr_t>
    Class& StaticProperty(const char* name, G get, S set = nullptr) {
        detail::AddFunction(L_, ClassOf<T>(), detail::Slot::StaticGetter, name,
                            detail::Bind(std::move(get)));
        if constexpr (!std::is_null_pointer_v<S>) {
            detail::AddFunction(L_, ClassOf<T>(), detail::Slot::StaticSetter, name,
                                detail::Bind(std::move(set)));
        }
        return *this;
    }

    /// @brief Lets objects of T live inside their script values (`InPlace`): `adopt(Form&)`
    /// returns a heap copy (std::shared_ptr<T>) that the value refers to from then on, made when
    /// the host takes a pointer to the object. `adopt` is a function object without captures.
    /// With a `Form` other than T the value holds that compact form instead of a T (only
    /// compiled methods read it, LuaCompiled.h): it moves to the heap as soon as a bound
    /// function needs the T.
    template <class Form = T, class F>
    Class& Adopt(F /*adopt*/) {
        static_assert(std::is_empty_v<F> && std::is_default_constructible_v<F>,
                      "an adopt function without captures");
        ClassOf<T>().adopt = [](void* p) -> std::shared_ptr<void> {
            return F{}(*static_cast<Form*>(p));
        };
        ClassOf<T>().compactInPlace = !std::is_same_v<Form, T>;
        return *this;
    }

    /// @brief Describes the member registered last (or the class, before any member) in the
    /// script API's definition files; `params` names its parameters ("bytes, pos").
    Class& Doc(const char* text, const char* params = "") {
        detail::AddDoc(L_, ClassOf<T>(), text, params);
        return *this;
    }

    /// @brief `Name.name` as a constant value.
    template <class V>
    Class& Constant(const char* name, const V& value) {
        Push(L_, value);
        detail::AddConstant(L_, ClassOf<T>(), name);
        return *this;
    }

  private:
    lua_State* L_;
};

/// @brief Registers enumeration E as a global table of integer constants.
template <class E>
class Enum {
  public:
    Enum(LuaState& state, const char* name) : L_(state.raw()) {
        detail::BeginEnum(L_, ClassOf<E>(), name);
    }
    /// @brief `Name.name` is the integer value of `value`.
    Enum& Value(const char* name, E value) {
        Push(L_, value);
        detail::AddConstant(L_, ClassOf<E>(), name);
        return *this;
    }
    /// @brief Describes the enumeration in the generated definition files.
    Enum& Doc(const char* text) {
        detail::AddDoc(L_, ClassOf<E>(), text, "");
        return *this;
    }

  private:
    lua_State* L_;
};

}  // namespace vantrel::lua
