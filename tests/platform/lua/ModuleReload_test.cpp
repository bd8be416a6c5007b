// Loading a module again: held references see the new code on the data they had, a new
// version that fails leaves the old one, and modules that scripts bend (metatables, cycles,
// deep nesting, storing themselves) are merged without harm.
#include "platform/lua/ModuleReload.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/lua/LuaState.h"
#include "support/TempDir.h"

namespace vantrel::lua {
namespace {

using Outcome = ModuleReload::Outcome;

constexpr const char* kShopV1 = R"(local M = {coins = 0, config = {rate = 1}}
function M.version() return 1 end
function M.add(n) M.coins = M.coins + n * M.config.rate end
return M
)";

class ModuleReloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Write(kShopV1);
        state_.AddSearchPath((dir_ / "lua").string());
        state_.DoString(R"(
            shop = require("ui.shop")
            shop.add(2)
            held = setmetatable({}, {__index = shop})
            cachedAdd = shop.add)");
    }

    void Write(const std::string& text) { dir_.Write("lua/ui/shop.lua", text); }

    std::string Eval(const std::string& expression) {
        state_.DoString("result = tostring(" + expression + ")");
        return state_.GetGlobal("result").AsString();
    }

    /// The old version is still the one that runs, on its data.
    void ExpectOldVersion() {
        EXPECT_EQ(Eval("held.version()"), "1");
        EXPECT_EQ(Eval("shop.coins"), "2");
        EXPECT_EQ(Eval("require('ui.shop') == shop"), "true");
    }

    vantrel::test::TempDir dir_{"reload"};
    LuaState state_;
};

TEST_F(ModuleReloadTest, NewFunctionsGoIntoTheHeldTableAndWorkOnItsData) {
    Write(R"(local M = {coins = 100, config = {rate = 10, bonus = 5}, extra = {}}
local function bump(n) M.coins = M.coins + n * M.config.rate + M.config.bonus end
function M.version() return 2 end
function M.add(n) bump(n) end
function M.extra.total() return M.coins end
return M
)");
    const ModuleReload result = ReloadModule(state_, "ui.shop");
    ASSERT_EQ(result.outcome, Outcome::Reloaded) << result.error;
    EXPECT_EQ(Eval("require('ui.shop') == shop"), "true");
    EXPECT_EQ(Eval("held.version()"), "2");
    // Data stays (coins, rate), new keys arrive (bonus, extra), and the new code, down to a
    // local function it calls, works on the held table.
    state_.DoString("shop.add(1)");
    EXPECT_EQ(Eval("shop.coins"), "8");
    EXPECT_EQ(Eval("shop.extra.total()"), "8");
    // A function copied out of the module before is the old one: that is Lua's own rule.
    state_.DoString("cachedAdd(1)");
    EXPECT_EQ(Eval("shop.coins"), "9");
}

TEST_F(ModuleReloadTest, AVersionThatFailsLeavesTheOldOneRunning) {
    const struct {
        const char* text;
        const char* error;  // the start of the error
    } cases[] = {
        {"local M = {}\nfunction M.version( return 3 end\nreturn M\n", "lua/ui/shop.lua:2: "},
        {"local M = {}\nfunction M.version() return 3 end\nerror('boom')\n",
         "lua/ui/shop.lua:3: boom\nstack traceback:"},
        {"error({})\n", "(error object is a table value)"},
        {"coroutine.yield()\nreturn {}\n",
         "lua/ui/shop.lua:1: attempt to yield across C-call boundary"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        const ModuleReload result = ReloadModule(state_, "ui.shop");
        EXPECT_EQ(result.outcome, Outcome::Failed) << c.text;
        EXPECT_TRUE(result.error.starts_with(c.error)) << result.error;
        ExpectOldVersion();
    }
    std::filesystem::remove(dir_ / "lua/ui/shop.lua");
    const ModuleReload gone = ReloadModule(state_, "ui.shop");
    EXPECT_EQ(gone.outcome, Outcome::Failed);
    EXPECT_NE(gone.error.find("module 'ui.shop' is in no file of the search paths now"),
              std::string::npos)
        << gone.error;
    ExpectOldVersion();
}

TEST_F(ModuleReloadTest, OnlyModulesLoadedAsTablesCanBeReloaded) {
    dir_.Write("lua/flag.lua", "started = (started or 0) + 1\n");
    state_.DoString("require('flag')");
    EXPECT_EQ(ReloadModule(state_, "flag").outcome, Outcome::NotATable);
    EXPECT_EQ(ReloadModule(state_, "never.required").outcome, Outcome::NotLoaded);
    Write("return 42\n");
    EXPECT_EQ(ReloadModule(state_, "ui.shop").outcome, Outcome::NotATable);
    ExpectOldVersion();
    Write("return nil\n");
    EXPECT_EQ(ReloadModule(state_, "ui.shop").outcome, Outcome::NotATable);
    ExpectOldVersion();
}

// Modules as scripts really write them, and as scripts may break them.
TEST_F(ModuleReloadTest, BentModulesAreMergedRawAndSafely) {
    const struct {
        const char* setup;    // run on the loaded module first
        const char* version;  // the new file
        const char* check;    // true afterwards
    } cases[] = {
        // Metamethods of either table are not run.
        {"setmetatable(shop, {__newindex = function() error('trap') end,"
         " __index = function() error('trap') end})",
         "local M = setmetatable({}, {__index = function() error('trap') end})\n"
         "function M.version() return 2 end\nreturn M\n",
         "rawget(shop, 'version')() == 2"},
        // Cycles in both versions.
        {"shop.self = shop; shop.a = {b = {}}; shop.a.b.up = shop.a",
         "local M = {a = {b = {}}}\nM.self = M\nM.a.b.up = M.a\n"
         "function M.a.b.f() return M.a.b.up == M.a end\nreturn M\n",
         "shop.self == shop and shop.a.b.f()"},
        // A module of the old kind that stores itself instead of returning.
        {"", "local M = {}\npackage.loaded['ui.shop'] = M\nfunction M.version() return 2 end\n",
         "package.loaded['ui.shop'] == shop and shop.version() == 2"},
        // A version that returns the loaded table itself.
        {"", "local M = require('ui.shop')\nfunction M.version() return 2 end\nreturn M\n",
         "shop.version() == 2"},
        // Nesting far deeper than any module: merged to a depth, then left.
        {"local t = shop for i = 1, 300 do t.next = {} t = t.next end",
         "local M = {} local t = M for i = 1, 300 do t.next = {f = function() end} t = t.next "
         "end\nfunction M.version() return 2 end\nreturn M\n",
         "shop.version() == 2 and shop.next.f ~= nil"},
    };
    for (const auto& c : cases) {
        LuaState state;
        state.AddSearchPath((dir_ / "lua").string());
        Write(kShopV1);
        state.DoString("shop = require('ui.shop')");
        state.DoString(c.setup);
        Write(c.version);
        const ModuleReload result = ReloadModule(state, "ui.shop");
        EXPECT_EQ(result.outcome, Outcome::Reloaded) << c.version << result.error;
        state.DoString(std::string("ok = ") + c.check);
        EXPECT_TRUE(state.GetGlobal("ok").AsBool()) << c.version;
    }
}

}  // namespace
}  // namespace vantrel::lua
