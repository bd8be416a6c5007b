// Methods written in Lua: `object` tells the class's own objects from every other value, the
// methods replace the bound ones of the same names, and a class the helper cannot serve is refused.
#include "platform/lua/LuaCompiled.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/lua/LuaClass.h"

namespace vantrel::lua {
namespace {

// A Lua chunk wraps the bound Add of Counter and adds two functions of its own, and one test
// drives all three from a script. The chunk gets the bound methods, the object test and a host
// pointer as its arguments and returns the table of new methods. Counter has to be registered
// before the chunk is installed, because the chunk reads the bound Add while it loads. The host
// keeps shared pointers to its objects, so addresses can be compared on both sides.
struct Counter {
    int Add(int k) { return n += k; }
    int n = 0;
};
struct Special : Counter {};
struct Other {};
struct Destroyable {
    bool destroyed() const { return false; }
};

// The bound Add is taken into a local first, so the wrapper calls it and not itself. The factor of
// 10 shows which one ran: Add(2) on a new counter returns 20 while n becomes 2.
constexpr const char* kChunk = R"lua(
local methods, object, extra = ...
local ffi = require("ffi")
local add = methods.Add
return {
  -- The address of the object, or false: compared with the host's pointers.
  Address = function(self)
    local p = object(self)
    return p ~= nil and tonumber(ffi.cast("uintptr_t", p)) or false
  end,
  Add = function(self, k) return add(self, k) * 10 end,
  Extra = function() return tonumber(ffi.cast("uintptr_t", extra)) end,
}
)lua";

TEST(LuaCompiledTest, ObjectKnowsTheClassesOwnObjectsOnly) {
    LuaState state;
    Class<Counter>(state, "Counter").Constructor<>().Method("Add", &Counter::Add);
    Class<Special>(state, "Special").Base<Counter>().Constructor<>();
    Class<Other>(state, "Other").Constructor<>();
    int marker = 0;
    CompiledMethods<Counter>(state, "=(test)", kChunk, {&marker});

    const auto counter = std::make_shared<Counter>();
    const auto special = std::make_shared<Special>();
    state.SetGlobal("counter", counter);
    state.SetGlobal("special", special);
    state.SetGlobal("other", std::make_shared<Other>());
    // The special object is refused although Special derives from Counter. Nil is tried apart from
    // the list because ipairs stops at nil, though not at false.
    state.DoString(R"lua(
        local address = counter.Address
        own = address(counter)
        for _, v in ipairs({ special, other, {}, 5, "x", newproxy(), false }) do
            assert(address(v) == false, tostring(v))
        end
        assert(address(nil) == false)
        assert(counter:Add(2) == 20)
        local ok, err = pcall(counter.Add, other, 1)
        assert(not ok and err:find("bad self (Counter expected, got Other)", 1, true), err)
        extra = counter.Extra()
    )lua");
    EXPECT_EQ(state.GetGlobal("own").AsNumber(),
              static_cast<double>(reinterpret_cast<std::uintptr_t>(counter.get())));
    EXPECT_EQ(state.GetGlobal("extra").AsNumber(),
              static_cast<double>(reinterpret_cast<std::uintptr_t>(&marker)));
    EXPECT_EQ(counter->n, 2);

    Class<Destroyable>(state, "Destroyable");
    EXPECT_THROW(CompiledMethods<Destroyable>(state, "=(test)", kChunk, {}), std::logic_error);
}

}  // namespace
}  // namespace vantrel::lua
