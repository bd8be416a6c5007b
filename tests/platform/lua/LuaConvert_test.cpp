// Marshalling of each value kind between the host and the scripts, both ways.
#include "platform/lua/LuaConvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>

#include "ScriptErrors.h"
#include "platform/engine/Math.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::lua {
namespace {

// Values go from scripts to C++ and back through a class named Echo, whose static functions return
// what they were given, so any change in a script's assertion comes from the conversion. The
// fixture registers Item and Echo on its own state before each test. The tests then cover ordinary
// round trips, 64-bit limits, refused values and values set by the host as globals. The last one
// registers a second class with an adopting function and follows one object as its ownership
// passes from the script to the host.
struct Item {
    int id = 0;
};

class ConvertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Class<Item>(state, "Item").Field("id", &Item::id);
        // Echo.X(v) hands v to the host as the C++ type and back.
        Class<ConvertTest>(state, "Echo")
            .Static("Bool", [](bool v) { return v; })
            .Static("Int", [](int v) { return v; })
            .Static("Int64", [](std::int64_t v) { return v; })
            .Static("UInt64", [](std::uint64_t v) { return v; })
            .Static("Byte", [](std::uint8_t v) { return v; })
            .Static("Double", [](double v) { return v; })
            .Static("String", [](const std::string& v) { return v; })
            .Static("Bytes", [](const std::vector<std::uint8_t>& v) { return v; })
            .Static("Ints", [](const std::vector<int>& v) { return v; })
            .Static("Strings", [](std::vector<std::string> v) { return v; })
            .Static("Dict", [](const std::map<std::string, std::string>& v) { return v; })
            .Static("Items",
                    [](const std::map<std::string, std::shared_ptr<Item>>& v) { return v; })
            .Static("Maybe", [](std::optional<int> v) { return v; })
            .Static("V2", [](engine::Vector2 v) { return v; })
            .Static("V3", [](engine::Vector3 v) { return v; })
            .Static("Quat", [](engine::Quaternion v) { return v; })
            .Static("Col", [](engine::Color v) { return v; })
            .Static("Rect", [](engine::Rect v) { return v; })
            .Static("Values", [](const std::vector<LuaValue>& v) { return v; })
            .Static("Value", [](const LuaValue& v) { return v; })
            .Static("Len", [](std::string_view s) { return s.size(); });
    }
    // The test framework builds a new fixture for each test, so globals such as v, big or arr
    // never reach another test.
    LuaState state;
};

TEST_F(ConvertTest, RoundTripsThroughTheHost) {
    // The raw C++ literal leaves the backslashes alone, so it is Lua that turns \0 into a zero
    // byte; a length of 3 for "a\0b" proves that the text is not cut there. Missing vector fields
    // become 0, and fields supplied by __index count too. The call inside coroutine.wrap matters
    // because a coroutine has its own Lua stack, from which the arguments must be read.
    state.DoString(R"(
        assert(Echo.Bool(true) == true and Echo.Bool(false) == false and Echo.Bool(nil) == false)
        assert(Echo.Int(-5) == -5 and Echo.Int(7.9) == 7)          -- truncated like Lua 5.1
        assert(Echo.Int("12") == 12 and Echo.Double("0.5") == 0.5) -- numeric strings, as in C
        assert(Echo.Byte(255) == 255)
        assert(Echo.Double(0.1) == 0.1)
        assert(Echo.String("a\0b") == "a\0b" and Echo.Len("a\0b") == 3)
        assert(Echo.String(12) == "12")                             -- numbers are strings too
        assert(Echo.Bytes("\1\2\0\255") == "\1\2\0\255")
        local ints = Echo.Ints({ 3, 2, 1 })
        assert(#ints == 3 and ints[1] == 3 and ints[3] == 1)
        assert(#Echo.Ints({}) == 0)
        local s = Echo.Strings({ "x", "y" }); assert(s[2] == "y")
        local d = Echo.Dict({ a = "1", b = "2" }); assert(d.a == "1" and d.b == "2")
        local it = Item and Echo.Items({}) ; assert(next(it) == nil)
        assert(Echo.Maybe(nil) == nil and Echo.Maybe() == nil and Echo.Maybe(4) == 4)
        local v = Echo.V3(Vector3.new(1, 2, 3)); assert(v == Vector3.new(1, 2, 3) and v.z == 3)
        assert(getmetatable(v) == Vector3 and (v + v).x == 2)
        assert(Echo.V3({ x = 1, y = 2 }).z == 0)                    -- plain tables are accepted
        assert(Echo.V2({ 4, 5 }).y == 5)
        assert(Echo.V3(setmetatable({}, { __index = { x = 7 } })).x == 7)  -- read as a script
        assert(coroutine.wrap(function() return Echo.V3({ 1, 2, 3 }).y end)() == 2)
        local q = Echo.Quat(Quaternion.identity); assert(q.w == 1 and getmetatable(q) == Quaternion)
        local c = Echo.Col(Color.new(1, 0.5, 0)); assert(c.g == 0.5 and c.a == 1)
        local r = Echo.Rect(Rect.new(1, 2, 3, 4)); assert(r.width == 3 and r.height == 4)
        local vals = Echo.Values({ 1, "two", true, { 3 } })
        assert(vals[1] == 1 and vals[2] == "two" and vals[3] == true and vals[4][1] == 3)
        local f = function() end
        assert(Echo.Value(f) == f and Echo.Value(vals) == vals and Echo.Value(nil) == nil)
    )");
}

TEST_F(ConvertTest, SixtyFourBitIntegersAreExact) {
    // A double holds every integer only up to 2^53. The next one, 9007199254740993, would round to
    // 9007199254740992, so the cases just past the limit on both sides fail if a conversion goes
    // through a plain Lua number.
    const std::int64_t cases[] = {0,
                                  -1,
                                  (std::int64_t{1} << 53),
                                  (std::int64_t{1} << 53) + 1,
                                  -(std::int64_t{1} << 53) - 1,
                                  std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min()};
    for (std::int64_t v : cases) {
        // Each value takes two routes: as a global that a script passes on and stores in w, and as
        // a direct argument and result of a host call.
        state.SetGlobal("v", v);
        state.DoString("w = Echo.Int64(v)");
        EXPECT_EQ(state.CallGlobalFor<std::int64_t>("Echo.Int64", v), v);
        EXPECT_EQ(state.GetGlobal("w").AsInteger(), v);
    }
    const std::uint64_t big = std::numeric_limits<std::uint64_t>::max();
    // This value does not fit a signed 64-bit integer, so it needs the unsigned function and
    // cannot join the loop above.
    EXPECT_EQ(state.CallGlobalFor<std::uint64_t>("Echo.UInt64", big), big);
    // Values beyond 2^53 are boxed integers in the scripts and compare exactly there.
    state.SetGlobal("big", std::numeric_limits<std::int64_t>::max());
    state.DoString(
        "assert(big == 9223372036854775807LL and tostring(big) == '9223372036854775807LL')");
    // The boundary value itself still arrives as an ordinary number, which scripts can use as a
    // table key or with the math functions.
    state.DoString("assert(Echo.Int64(2^53) == 2^53 and type(Echo.Int64(2^53)) == 'number')");
}

TEST_F(ConvertTest, WrongValuesAreArgumentErrors) {
    // Each pair holds a script and the error text expected from it. Conversions inside containers
    // are stricter than for single arguments: Echo.String takes 12, but the positional entry has
    // the number 1 as its key and is refused. Likewise nil passes as false for a boolean, while 1
    // does not. The expression 0/0 is NaN, which has no integer value, and 256 is one above the
    // largest byte.
    testing::ExpectErrors(
        state,
        {
            {"Echo.Ints({ 1, 'x' })", "sequence holds a value of the wrong type"},
            {"Echo.Dict({ a = {} })", "dictionary holds a key or value of the wrong type"},
            {"Echo.Dict({ 'positional' })", "dictionary holds a key or value of the wrong type"},
            {"Echo.Byte(256)", "integer out of range"},
            {"Echo.UInt64(-1)", "integer out of range"},
            {"Echo.Int(0/0)", "integer out of range"},
            {"Echo.V3('x')", "Vector3 expected, got string"},
            {"Echo.V3({ x = 'a' })", "Vector3 expected, got table"},
            {"Echo.Bool(1)", "boolean expected, got number"},
            {"Echo.Items({ a = 1 })", "dictionary holds a key or value of the wrong type"},
        });
}

TEST_F(ConvertTest, HostValuesReachTheScripts) {
    auto item = std::make_shared<Item>();
    item->id = 9;
    state.SetGlobal("items", std::map<std::string, std::shared_ptr<Item>>{{"a", item}});
    // The empty value in third place must leave a gap and not shift the rest, so the nested array
    // stays at script index 4.
    state.SetGlobal("arr", LuaValue::Array{LuaValue(1), LuaValue("s"), LuaValue(),
                                           LuaValue(LuaValue::Array{LuaValue(true)})});
    state.SetGlobal("none", std::optional<std::string>{});
    state.DoString(R"(
        assert(items.a.id == 9)
        assert(arr[1] == 1 and arr[2] == "s" and arr[3] == nil and arr[4][1] == true)
        assert(none == nil)
    )");
    const LuaValue v = state.GetGlobal("items.a");
    ASSERT_EQ(v.kind(), LuaValue::Kind::Object);
    // Comparing pointers shows that the script held the host's own Item and not a copy with the
    // same id.
    EXPECT_EQ(v.AsObject().As<Item>(), item.get());
    EXPECT_EQ(state.GetGlobal("arr").kind(), LuaValue::Kind::Table);
    // GetIndex counts from 1 as scripts do, so 2 is the second element of the array set above.
    EXPECT_EQ(state.GetGlobal("arr").AsTable().GetIndex<std::string>(2), "s");
}

// A plain value whose class adopts values: returned by value, it lives inside its script value
// until the host takes a pointer to it, and then moves to the heap without losing its state.
struct Mark {
    int id = 0;
};

TEST_F(ConvertTest, PlainValuesLiveInTheirScriptValuesUntilTheHostKeepsThem) {
    // The Keep function holds a reference to this local, while the state belongs to the fixture
    // and outlives it, so scripts may call Keep only before this test body ends.
    std::shared_ptr<Mark> kept;
    Class<Mark>(state, "Mark")
        .Adopt([](const Mark& m) { return std::make_shared<Mark>(m); })
        .Field("id", &Mark::id)
        .Static("Make", [](int id) { return Mark{id}; })
        .Static("Bump", [](Mark& m) { ++m.id; })
        .Static("Keep", [&kept](std::shared_ptr<Mark> m) { kept = std::move(m); })
        .Static("Same", [](const Mark* a, const Mark* b) { return a == b; })
        .Static("Item", [] { return Item{5}; });
    // The id starts at 3 and the first Bump makes it 4. Keep then hands the object to the host,
    // the second Bump makes it 5 and the assignment adds 10. The many short-lived marks and the
    // collection check that the kept one survives while others are freed.
    state.DoString(R"(
        local m = Mark.Make(3)
        Mark.Bump(m)
        assert(m.id == 4)
        assert(not rawequal(Mark.Make(1), Mark.Make(1)), "each return is a value of its own")
        Mark.Keep(m)
        Mark.Bump(m)
        m.id = m.id + 10
        assert(Mark.Same(m, m))
        for i = 1, 1000 do Mark.Make(i) end
        collectgarbage()
        assert(Mark.Item().id == 5, "classes that adopt nothing are copied to the heap")
    )");
    ASSERT_NE(kept, nullptr);
    // The count reaches 15 only if the changes made after Keep went to the object the host holds;
    // a separate copy taken at that moment would still have 4.
    EXPECT_EQ(kept->id, 15);
}

}  // namespace
}  // namespace vantrel::lua
