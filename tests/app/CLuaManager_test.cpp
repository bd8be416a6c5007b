// The Lua manager's start-up and entry points where the runner's script tests cannot reach:
// calls before the state exists, a missing main script, odd main tables, and the native report
// of a failed call when the native side itself fails.
#include "app/CLuaManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/lua/LuaState.h"
#include "platform/native/JavaSide.h"
#include "support/TestHost.h"

namespace vantrel::test {
namespace {

// Drives the Lua manager through its start-up and its entry points, mostly with small main scripts
// that each test writes itself. The order matters: WriteMain must come before InitStart or
// StartApp, since start-up loads framework/luaMain.lua. Results are read from three places: the
// captured log, the native journal and the Lua globals.
class CLuaManagerTest : public TestHost {};

TEST_F(CLuaManagerTest, EntriesBeforeStartUpDoNothing) {
    app::CLuaManager& manager = app::CLuaManager::Inst();
    EXPECT_FALSE(manager.HasLuaState());
    // Asking for the state is the one call here that throws before start-up; HasLuaState is the
    // way to ask first. The entry points below simply return.
    EXPECT_THROW(manager.GetLuaState(), std::logic_error);
    manager.Update();
    manager.OnConnectServer(101);
    manager.OnConnectException("x");
    manager.PlaySound("click", false);
    manager.GameQuit();
    // With no state the result is an empty optional, the same answer as for a function that does
    // not exist.
    EXPECT_FALSE(manager.CallLuaFunction("anything", {}).has_value());
    EXPECT_TRUE(native::Journal::Shared().lines().empty());
}

TEST_F(CLuaManagerTest, AMissingMainScriptFailsStartUp) {
    try {
        app::CLuaManager::Inst().InitStart();
        FAIL() << "no error";
    } catch (const lua::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("framework/luaMain.lua"), std::string::npos)
            << e.what();
    }
}

TEST_F(CLuaManagerTest, AMainTableOfAnotherTypeCountsAsMissing) {
    WriteMain("luaMain = 5\n");
    engine::LogCapture log;
    app::CLuaManager::Inst().InitStart();
    // The whole log is compared, so exactly these two errors may appear: first the failed lookup,
    // then the manager's own report. InitStart itself does not throw.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[error] Lua table not found: luaMain",
                                                     "[error] luaMainTable is nil"}));
    EXPECT_FALSE(app::CLuaManager::Inst().luaMainTable().present());
    // The state exists now but the main table does not, so Update has to check for the table as
    // well as for the state.
    app::CLuaManager::Inst().Update();
}

TEST_F(CLuaManagerTest, WithoutAnAudioTablePlaySoundDoesNothing) {
    // The function exists and succeeds but returns a string, so the manager has to check the type
    // of the result and not only that the call worked.
    WriteMain(R"(
        luaMain = {}
        function luaMain.getAudioManager() return "not a table" end
    )");
    app::CLuaManager::Inst().InitStart();
    EXPECT_FALSE(app::CLuaManager::Inst().luaAudioMgr().present());
    app::CLuaManager::Inst().PlaySound("click", true);
}

TEST_F(CLuaManagerTest, AFailingReportDoesNotHideTheScriptError) {
    // Makes every postCatchedException call throw, whatever its class, so the report of the script
    // error fails in its turn.
    native::JavaSide::Instance().Configure(
        R"({"java": {"methods": {"*.postCatchedException": {"throws": "bridge down"}}}})");
    WriteMain(R"(
        luaMain = {}
        function luaMain:update() error("update broke") end
    )");
    app::CLuaManager::Inst().InitStart();
    try {
        app::CLuaManager::Inst().Update();
        // Reached only if Update swallows the error. The caller must get the script's "update
        // broke", not "bridge down" from the failed report.
        FAIL() << "no error";
    } catch (const lua::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("update broke"), std::string::npos) << e.what();
    }
    const auto lines = native::Journal::Shared().lines();
    // The failing report was still attempted, and once only: a retry would add a second line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("postCatchedException"), std::string::npos);
}

// Scripts can reach the host's own start-up steps; a second start while the state runs would
// free the state under the script that asked for it. It is refused and the first one stands.
TEST_F(CLuaManagerTest, ASecondStartIsRefusedAndTheStateLivesOn) {
    // The script asks for a second start three times: in start, in update 2 and in update 3. In
    // update 4 it calls the manager's Update from inside itself. The counter rises before the
    // tests, so the nested call sees 5, matches no branch and the nesting ends there.
    WriteMain(R"(
        luaMain = { starts = 0, updates = 0 }
        function luaMain:start()
            self.starts = self.starts + 1
            CApp.Inst:StartFramework()
        end
        function luaMain:update()
            self.updates = self.updates + 1
            if self.updates == 2 then CApp.Inst:Init("") end
            if self.updates == 3 then CApp.Inst:StartFramework() end
            if self.updates == 4 then CLuaManager.Inst:Update() end
        end
    )");
    engine::LogCapture log;
    StartApp();
    engine::Engine::Instance().RunFrames(5);
    const std::string refused =
        "[error] CLuaManager.InitStart: the Lua state is running already; not started again";
    const std::vector<std::string> lines = log.lines();
    // One refusal each for the call in start and those in updates 2 and 3. Init and StartFramework
    // both end in the same refusal.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), refused), 3);
    lua::LuaState& state = app::CLuaManager::Inst().GetLuaState();
    // A start that was not refused would run luaMain:start again, or load a fresh table whose
    // counters begin at 0.
    EXPECT_EQ(state.GetGlobal("luaMain.starts").AsInteger(), 1);
    EXPECT_EQ(state.GetGlobal("luaMain.updates").AsInteger(), 6);  // frame 4 updated twice
    EXPECT_TRUE(app::CApp::Inst()->isInitFramework);
}

TEST_F(CLuaManagerTest, CallLuaFunctionPassesOneArrayAndReadsTheFirstResult) {
    WriteMain(R"(
        luaMain = {}
        M = {}
        function M.echo(args) return args end
        function M.count(args, extra) return #args, extra end
    )");
    app::CLuaManager::Inst().InitStart();
    auto& manager = app::CLuaManager::Inst();
    // The two values travel as one Lua table. M.echo returns that table, and its elements become
    // the two entries of the result.
    const auto echoed = manager.CallLuaFunction("M.echo", {lua::LuaValue("a"), lua::LuaValue(2)});
    ASSERT_TRUE(echoed.has_value());
    ASSERT_EQ(echoed->size(), 2u);
    EXPECT_EQ((*echoed)[0].AsString(), "a");
    EXPECT_EQ((*echoed)[1].AsInteger(), 2);
    // One argument only, and a single value comes back as an array of one.
    const auto counted = manager.CallLuaFunction("M.count", {lua::LuaValue(1), lua::LuaValue(2)});
    ASSERT_TRUE(counted.has_value());
    ASSERT_EQ(counted->size(), 1u);
    // The count is 2 because both values sit in the single table args. The second result, extra,
    // is nil and does not appear in the array.
    EXPECT_EQ((*counted)[0].AsInteger(), 2);
    engine::LogCapture log;
    // A missing function is logged and gives no value, so a caller need not catch anything.
    EXPECT_FALSE(manager.CallLuaFunction("M.absent", {}).has_value());
    EXPECT_TRUE(log.Has("[error] Lua function not found: M.absent"));
}

}  // namespace
}  // namespace vantrel::test
