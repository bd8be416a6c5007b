// A Lua state on a recorded run and on its replay: the order `pairs` walks string keys in, and
// the real clocks os.time and os.clock, come out the same.
#include <gtest/gtest.h>

#include "platform/engine/RunTape.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaValue.h"
#include "support/TempDir.h"

namespace vantrel::lua {
namespace {

using vantrel::test::TempDir;

// The keys of a table in the order pairs gives them, and the two clocks.
constexpr const char* kProbe = R"lua(
local t = {}
for i = 1, 40 do t["key" .. i] = i end
local order = {}
for k in pairs(t) do order[#order + 1] = k end
probe = table.concat(order, " ") .. " | " .. os.time() .. " " .. os.clock() .. " " ..
    os.date("%Y", os.time{year = 2020, month = 1, day = 1}) .. " " .. os.time{year = 2020, month = 1, day = 1, hour = 12}
)lua";

std::string Probe() {
    LuaState state;
    state.DoString(kProbe);
    return state.GetGlobal("probe").AsString();
}

TEST(TapedState, ReplayWalksTablesAndReadsClocksAsRecorded) {
    const TempDir dir;
    std::string recorded;
    {
        engine::RunTape tape(std::make_unique<engine::TapeWriter>(dir / "lua.tape"));
        const engine::ActiveTape active(&tape);
        recorded = Probe();
        tape.Close();
    }
    // Another state of the same recording would differ in its key order almost surely; the
    // replay's must not, whatever the kernel gives now.
    for (int i = 0; i < 3; ++i) {
        engine::RunTape tape(engine::ReadTape(dir / "lua.tape"));
        const engine::ActiveTape active(&tape);
        EXPECT_EQ(Probe(), recorded);
    }
}

}  // namespace
}  // namespace vantrel::lua
