// Class registration: statics, methods, properties, fields, constructors, defaults, overloads,
// inheritance, enumerations, object identity, the null test and errors from bound functions.
#include "platform/lua/LuaClass.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <stdexcept>

#include "ScriptErrors.h"
#include "platform/lua/StackGuard.h"

namespace vantrel::lua {
namespace {

// A small host hierarchy: a list is a proxy is an event sender.
class Sender {
  public:
    // Makes the hierarchy polymorphic: an object can be deleted through a pointer to its base, and
    // its real type can be found from a Sender.
    virtual ~Sender() = default;
    std::string Send(const std::string& what) { return "sent " + what; }
    int sent = 0;
};
class Proxy : public Sender {
  public:
    std::string name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

  private:
    std::string name_ = "proxy";
};
class List : public Proxy {
  public:
    // The default of 4 is not part of the constructor's type. Scripts get it through the separate
    // Constructor<>() in SetUp(), which calls this one without arguments.
    explicit List(int capacity = 4) : capacity(capacity) {}
    // A pointer to a member function does not carry the default, so the registration repeats the
    // 10 in Defaults(10). The two must be changed together.
    int Add(int a, int b = 10) { return a + b; }
    // Overloaded by type alone, so &List::Kind is ambiguous and each registration needs a cast to
    // pick one.
    std::string Kind(int) const { return "int"; }
    std::string Kind(const std::string&) const { return "string"; }
    int capacity;
    // Being const, it can be bound for reading only; an assignment from a script raises an error.
    const int fixed = 7;
};

// A thing the engine can destroy.
class Node : public std::enable_shared_from_this<Node> {
  public:
    // Destroy() does nothing but set the flag, and the memory stays until the last owner lets go.
    // This method is therefore the one sign by which the null test can tell.
    bool destroyed() const { return destroyed_; }
    void Destroy() { destroyed_ = true; }
    int Id() const { return 42; }

  private:
    bool destroyed_ = false;
};

// Blue is 40 so that a binding which passed on the position in the list instead of the value would
// be noticed.
enum class Color { Red = 1, Green = 2, Blue = 40 };

// The instance is a function-local static and was never allocated with new. A script value that
// deleted it on collection would corrupt the process.
struct Registry {
    static Registry& Instance() {
        static Registry r;
        return r;
    }
    // Lasts as long as the process, so a value written by one test is still there for the next,
    // unlike the fixture's members.
    int calls = 0;
};

class ClassTest : public ::testing::Test {
  protected:
    // Classes are registered from the base down, so the class named in each Base<>() has been
    // registered before.
    void SetUp() override {
        Class<Sender>(state, "Sender").Method("Send", &Sender::Send).Field("sent", &Sender::sent);
        Class<Proxy>(state, "Proxy").Base<Sender>().Property("name", &Proxy::name, &Proxy::SetName);
        // The two constructors become overloads of List.new told apart by their arguments.
        // Defaults fill in from the end of the parameter list: Sum(1) is 1 + 2 + 3 = 6, and Sum(1,
        // 1) is 1 + 1 + 3 = 5.
        Class<List>(state, "List")
            .Base<Proxy>()
            .Constructor<>()
            .Constructor<int>()
            .Method("Add", &List::Add, Defaults(10))
            .Method("Kind", static_cast<std::string (List::*)(int) const>(&List::Kind))
            .Method("Kind",
                    static_cast<std::string (List::*)(const std::string&) const>(&List::Kind))
            .Field("capacity", &List::capacity)
            .Field("fixed", &List::fixed)
            .Static(
                "Sum", [](int a, int b, int c) { return a + b + c; }, Defaults(2, 3))
            .Static("Throws", []() -> int { throw std::runtime_error("host said no"); })
            .Static("Refuses", []() -> int { throw std::invalid_argument("needs a list"); })
            .Static("OutOfRange", []() -> int { throw std::out_of_range("index 7 of 3"); })
            .Static("Pack",
                    [](const std::string& tag, Rest rest) {
                        // Every value, nil included, leaves a word and a comma, so the result
                        // shows how many arguments arrived and where the nils stood.
                        std::string kinds = tag + ":";
                        for (const LuaValue& v : rest.values) {
                            kinds += v.isNil() ? "nil," : v.AsString() + ",";
                        }
                        return kinds;
                    })
            .StaticProperty("Count", [] { return 3; })
            .Constant("MAX", 99);
        // Make returns a shared pointer, so the script value shares the ownership of the node.
        Class<Node>(state, "Node").Method("Id", &Node::Id).Static("Make", [] {
            return std::make_shared<Node>();
        });
        // Instance returns a raw pointer, which gives the script value no part in the object's
        // lifetime.
        Class<Registry>(state, "Registry")
            .StaticProperty("Instance", [] { return &Registry::Instance(); })
            .Field("calls", &Registry::calls);
        Enum<Color>(state, "Color").Value("Red", Color::Red).Value("Blue", Color::Blue);
    }

    std::string ErrorOf(const std::string& code) { return testing::ErrorOf(state, code); }

    // Built anew for each test, so globals set by one script do not reach the next test.
    LuaState state;
};

TEST_F(ClassTest, MembersFromTheScripts) {
    // Reading an unknown member gives nil, while writing one is an error, as the table of bad
    // calls further down shows.
    state.DoString(R"(
        local l = List.new()
        assert(l.capacity == 4 and List.new(9).capacity == 9)
        assert(l:Add(1) == 11 and l:Add(1, 2) == 3)            -- default argument
        assert(l:Kind(5) == "int" and l:Kind("x") == "string")  -- overloads by type
        l.capacity = 12; assert(l.capacity == 12)
        assert(l.fixed == 7)
        assert(List.Sum(1) == 6 and List.Sum(1, 1) == 5 and List.Sum(1, 1, 1) == 3)
        assert(List.Count == 3 and List.MAX == 99)
        assert(Color.Red == 1 and Color.Blue == 40)
        -- inherited members: method, field and property from the bases
        assert(l:Send("x") == "sent x")
        l.sent = 2; assert(l.sent == 2)
        assert(l.name == "proxy"); l.name = "list"; assert(l.name == "list")
        assert(l.unknownMember == nil)
    )");
}

TEST_F(ClassTest, RestOfTheArgumentsKeepsEveryValueInOrder) {
    // The length of a Lua table with nils in it is not reliable, so the rest has to follow the
    // number of arguments in the call: two nils at the end must give "nil,nil," and not an empty
    // rest.
    state.DoString(R"(
        assert(List.Pack("t") == "t:")
        assert(List.Pack("t", 1, nil, "x") == "t:1,nil,x,")
        assert(List.Pack("t", nil, nil) == "t:nil,nil,")
        assert(not pcall(List.Pack))   -- the fixed arguments are still required
    )");
}

TEST_F(ClassTest, RawPointersAreNotOwnedAndStayOneValue) {
    // Each read of Registry.Instance pushes the pointer again. rawequal() skips metamethods, so it
    // proves that there is one value and not two that compare equal.
    state.DoString(R"(
        local a, b = Registry.Instance, Registry.Instance
        assert(rawequal(a, b))
        a.calls = 5
    )");
    EXPECT_EQ(Registry::Instance().calls, 5);
    state.Collect();  // collecting the script value must not touch the singleton
    EXPECT_EQ(Registry::Instance().calls, 5);
}

TEST_F(ClassTest, SharedObjectsKeepIdentityAndOwnership) {
    auto node = std::make_shared<Node>();
    state.SetGlobal("n1", node);
    state.SetGlobal("n2", node);
    state.SetGlobal("raw", node.get());  // raw pointer to a shared object: the same value
    state.DoString("assert(rawequal(n1, n2) and rawequal(n1, raw)) kept = n1");
    // A weak pointer watches the node without keeping it alive, so expired() turns true only when
    // the last owner, in C++ or in a script, has let go.
    std::weak_ptr<Node> weak = node;
    node.reset();
    // All three names must go. One left over would hold the value, and the check on `kept` would
    // prove nothing.
    state.DoString("n1, n2, raw = nil, nil, nil");
    state.Collect();
    EXPECT_FALSE(weak.expired());  // the script still holds `kept`
    state.DoString("kept = nil");
    // Clearing the name is not enough: the script value gives up its share of the node when it is
    // collected.
    state.Collect();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ClassTest, ObjectSeenAsBaseThenAsSubclassIsOneValue) {
    auto list = std::make_shared<List>();
    // Pushed through its base first, then as what it is. The second push must find the first value
    // again, and `capacity` must be reachable under the older name too.
    state.SetGlobal("asSender", std::shared_ptr<Sender>(list));
    state.SetGlobal("asList", list);
    state.DoString("assert(rawequal(asSender, asList)) assert(asSender.capacity == 4)");
}

// Unlike Node, it has no enable_shared_from_this, so a raw Parcel pointer cannot lead back to its
// owner. The binding has to recognise the object by itself.
struct Parcel {
    int Weight() const { return 3; }
};

// A fresh object has no identity cache entry; once the scripts hand it to the host as a pointer,
// the host's own pushes give the script's value again. Until then it works like any object.
TEST_F(ClassTest, FreshObjectsBecomeOneValueWhenTheHostTakesThem) {
    // The functions registered below write to this local through a reference, so they must not be
    // called once the test body has ended.
    Parcel* kept = nullptr;
    Class<Parcel>(state, "Parcel")
        .Method("Weight", &Parcel::Weight)
        .Static("KeepShared", [&kept](const std::shared_ptr<Parcel>& p) { kept = p.get(); })
        .Static("KeepRaw", [&kept](Parcel* p) { kept = p; });
    // Three ways for the host to take the object: as a shared pointer, as a raw pointer and, for
    // the empty string, by reading the global from C++. Each round makes a new parcel, so none
    // profits from the one before.
    for (const char* handBack : {"Parcel.KeepShared(p)", "Parcel.KeepRaw(p)", ""}) {
        SCOPED_TRACE(handBack);
        auto parcel = std::make_shared<Parcel>();
        state.SetGlobal("p", FreshObject<Parcel>{parcel});
        state.DoString(std::string("assert(p:Weight() == 3) ") + handBack);
        if (*handBack == '\0') {
            kept = state.GetGlobal("p").AsObject().As<Parcel>();  // the host reads a script value
        }
        ASSERT_EQ(kept, parcel.get());
        state.SetGlobal("raw", kept);
        state.SetGlobal("shared", parcel);
        state.DoString("assert(rawequal(p, raw) and rawequal(p, shared))");
    }
    // The script value owns the object like any shared one.
    auto parcel = std::make_shared<Parcel>();
    const std::weak_ptr<Parcel> weak = parcel;
    // Moved, so that the test keeps no owner of its own; a copy left behind would stop the weak
    // pointer from expiring at the end.
    state.SetGlobal("p", FreshObject<Parcel>{std::move(parcel)});
    // These two still name the parcel of the last round. Clearing them leaves `p` as the one
    // global that holds a parcel, and the new one must survive the collection through it.
    state.DoString("raw, shared = nil, nil");
    state.Collect();
    EXPECT_FALSE(weak.expired());
    state.DoString("p = nil");
    state.Collect();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ClassTest, NullTestForDestroyedObjects) {
    auto node = std::make_shared<Node>();
    state.SetGlobal("node", node);
    state.DoString("assert(not vantrel.isNull(node)) assert(vantrel.isNull(nil))");
    node->Destroy();
    state.DoString("assert(vantrel.isNull(node))");
    // The check comes before the call: Id() would simply have returned 42.
    EXPECT_NE(ErrorOf("node:Id()").find("Node was destroyed"), std::string::npos);
    // The null test accepts any kind of value; a table or a number is not null.
    state.DoString("assert(not vantrel.isNull({}) and not vantrel.isNull(1))");
}

TEST_F(ClassTest, BadArgumentsNameTheFunctionAndTheArgument) {
    // Messages write methods with ":" and statics with ".". An inherited method is named after the
    // class that registered it, hence 'Sender:Send' for a List. `List.new().Add(5)` uses a dot, so
    // the 5 takes the place of self. 2^40 is a whole number but does not fit an int, whose largest
    // value is 2^31 - 1.
    testing::ExpectErrors(
        state,
        {
            {"List.new():Add('x')", "bad argument #1 to 'List:Add' (integer expected, got string)"},
            {"List.Sum({})", "bad argument #1 to 'List.Sum' (integer expected, got table)"},
            {"List.new():Kind({})", "no overload of 'List:Kind' takes (table)"},
            {"List.new(1, 2, 3)", "no overload of 'List.new' takes (number, number, number)"},
            {"List.new().Add(5)", "calling 'List:Add' on bad self"},
            {"List.new():Send(Node.Make())",
             "bad argument #1 to 'Sender:Send' (string expected, got Node)"},
            {"Node.Make().Id(List.new())",
             "calling 'Node:Id' on bad self (Node expected, got List)"},
            {"List.new():Add(2^40)", "bad argument #1 to 'List:Add' (integer out of range)"},
            {"List.new().fixed = 1", "property 'fixed' of List is read-only"},
            {"List.new().nothing = 1", "List has no field 'nothing' to set"},
            {"List.Refuses()", "List.Refuses: needs a list"},
            {"List.OutOfRange()", "List.OutOfRange: index 7 of 3"},
        });
}

// Only argument errors name the function: any other error of the host (the file system, the
// native side, a component) reaches the script with its own text.
TEST_F(ClassTest, OtherHostErrorsReachTheScriptUnchanged) {
    // Compares the whole text with ==, so a script position or a function name added to the
    // runtime_error would fail the test. The invalid_argument does get the name in front.
    state.DoString(R"(
        local ok, err = pcall(List.Throws)
        assert(not ok and err == "host said no", err)
        ok, err = pcall(List.Refuses)
        assert(not ok and err == "List.Refuses: needs a list", err)
    )");
}

TEST_F(ClassTest, ScriptsCannotReachTheObjectMachinery) {
    // getmetatable() answers with a string, the effect of a __metatable field, so a script never
    // holds the real table and cannot change it. io.stdout and newproxy(true) are userdata with
    // metatables of their own, so the check on self needs more than the Lua type.
    state.DoString(R"lua(
        local l = List.new()
        assert(getmetatable(l) == "List")
        assert(not pcall(setmetatable, l, {}))
        -- a foreign userdata is never taken for a host object
        local ok, err = pcall(List.new().Add, io.stdout, 1)
        assert(not ok and err:find("on bad self %(List expected, got userdata%)"), err)
        ok, err = pcall(List.new().Add, newproxy(true), 1)
        assert(not ok and err:find("on bad self"), err)
    )lua");
}

// Leaves two values on the stack but announces one result, so the guard finds a top of 2 where it
// expects 1.
int Unbalanced(lua_State* L) {
    const StackGuard guard(L, "Unbalanced");
    lua_pushinteger(L, 1);
    lua_pushinteger(L, 2);
    return guard.Return(1);
}

TEST_F(ClassTest, StackGuardCatchesUnbalancedBindings) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check runs in debug builds";
#endif
    // Registered as a bare C function and not through Class, so the guard inside it is what the
    // test exercises.
    lua_register(state.raw(), "Unbalanced", &Unbalanced);
    EXPECT_NE(ErrorOf("Unbalanced()").find("Unbalanced: stack imbalance (top 2, expected 1)"),
              std::string::npos);
}

TEST_F(ClassTest, ErrorsInsideBoundFunctionsDoNotBreakTheState) {
    // A script may catch the host's errors, and the stack stays balanced.
    state.DoString(R"(
        for i = 1, 100 do
            local ok, err = pcall(List.Throws)
            assert(not ok and err:find("host said no"))
            ok = pcall(List.new().Add, List.new(), "bad")
            assert(not ok)
        end
    )");
    // Nothing may stay behind on the main stack, neither from the errors that were caught nor from
    // DoString() itself.
    EXPECT_EQ(lua_gettop(state.raw()), 0);
}

}  // namespace
}  // namespace vantrel::lua
