// The state: search paths, running files and strings, errors with tracebacks, cjson, print.
#include "platform/lua/LuaState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <lua.hpp>
#include <string>

#include "platform/engine/Log.h"
#include "support/TempDir.h"

namespace vantrel::lua {
namespace {

namespace fs = std::filesystem;

// Two package roots, a and b, under one temporary directory. Neither is known to a state until the
// test adds it, so each test decides which roots count and in what order.
class ScriptDir : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root_ / "a" / "framework");
        fs::create_directories(root_ / "b" / "framework");
    }
    void Write(const fs::path& rel, const std::string& text) { root_.Write(rel, text); }
    vantrel::test::TempDir root_{"lua"};
};

TEST_F(ScriptDir, DoFileResolvesThroughSearchPathsInOrder) {
    Write("a/framework/luaMain.lua", "which = 'a'");
    Write("b/framework/luaMain.lua", "which = 'b'");
    Write("b/framework/only_b.lua", "return { name = 'only b' }");
    LuaState state;
    // Adding b before a makes b's luaMain.lua the one that runs, so `which` is 'b' although both
    // roots hold the file.
    state.AddSearchPath((root_ / "b").string());
    state.AddSearchPath((root_ / "a").string());
    state.DoFile("framework/luaMain.lua");
    EXPECT_EQ(state.GetGlobal("which").AsString(), "b");
    // require uses the same paths.
    state.DoString("m = require('framework.only_b')");
    // GetGlobal follows a dotted path: it reads the global m first, then its field name.
    EXPECT_EQ(state.GetGlobal("m.name").AsString(), "only b");
    // The same miss shows in two ways: Resolve answers with an empty optional, while DoFile
    // throws.
    EXPECT_FALSE(state.Resolve("framework/missing.lua").has_value());
    EXPECT_THROW(state.DoFile("framework/missing.lua"), ScriptError);
}

// A script that only the working directory or a system Lua directory holds is not found: the
// phone has neither.
TEST_F(ScriptDir, ScriptsResolveOnlyThroughTheSearchPaths) {
    Write("a/framework/here.lua", "return 1");
    const fs::path cwd = fs::current_path();
    // With the process standing in a, the relative path framework/here.lua names a real file. The
    // checks that follow fail as soon as any lookup falls back to the working directory.
    fs::current_path(root_ / "a");
    LuaState state;
    // A new state starts with an empty package.path, without Lua's built-in default templates, so
    // require has nowhere to look yet.
    EXPECT_EQ(state.GetGlobal("package.path").AsString(), "");
    EXPECT_FALSE(state.Resolve("framework/here.lua").has_value());
    EXPECT_THROW(state.DoFile("framework/here.lua"), ScriptError);
    EXPECT_THROW(state.DoString("require 'framework.here'"), ScriptError);
    state.AddSearchPath((root_ / "b").string());
    const std::string b = (root_ / "b").string();
    // One search path adds two templates, the plain module file and the init.lua of a directory,
    // joined by a semicolon.
    EXPECT_EQ(state.GetGlobal("package.path").AsString(), b + "/?.lua;" + b + "/?/init.lua");
    // The script lies in a and only b is on the path, so it stays unfound even now that one search
    // path exists.
    EXPECT_FALSE(state.Resolve("framework/here.lua").has_value());
    // The working directory belongs to the whole process, so later tests would inherit it if it
    // were not put back.
    fs::current_path(cwd);
    // An absolute path names its file wherever it lies.
    EXPECT_TRUE(state.Resolve((root_ / "a/framework/here.lua").string()).has_value());
}

// Messages name a script by its place in the package, however deep this machine keeps it,
// and a missing script or module names only the places a phone would search.
TEST_F(ScriptDir, MessagesNameScriptsByTheirPlaceInThePackage) {
    const std::string lua = (root_ / "a" / "StreamingAssets" / "lua").string();
    Write("a/StreamingAssets/lua/framework/luaMain.lua", "#!shebang\nrequire('ui.shop').open()\n");
    Write("a/StreamingAssets/lua/ui/shop.lua",
          "return { open = function()\n error('closed') end }\n");
    Write("a/StreamingAssets/lua/ui/broken.lua", "return {\n");
    LuaState state;
    state.AddSearchPath(lua);
    // Returning "no error" instead of throwing lets a chunk that unexpectedly runs fail the text
    // checks with a readable message.
    const auto failure = [&](const std::function<void()>& run) {
        try {
            run();
        } catch (const ScriptError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string opened = failure([&] { state.DoFile("framework/luaMain.lua"); });
    // error() is called on the second line of shop.lua. The name begins at the last directory of
    // the search path, lua/, and everything above it is cut.
    EXPECT_TRUE(opened.starts_with("lua/ui/shop.lua:2: closed\nstack traceback:")) << opened;
    EXPECT_NE(opened.find("\n\tlua/framework/luaMain.lua:2: in main chunk"), std::string::npos)
        << opened;
    EXPECT_EQ(opened.find(root_.path().string()), std::string::npos) << opened;

    const std::string broken = failure([&] { state.DoString("require 'ui.broken'"); });
    EXPECT_NE(broken.find("error loading module 'ui.broken' from file 'lua/ui/broken.lua'"),
              std::string::npos)
        << broken;
    const std::string missing = failure([&] { state.DoString("require 'ui.absent'"); });
    EXPECT_NE(missing.find("module 'ui.absent' not found:"), std::string::npos) << missing;
    // Each template of package.path gives one line, in order, so the plain file comes before
    // init.lua.
    EXPECT_NE(missing.find("\n\tno file 'lua/ui/absent.lua'\n\tno file 'lua/ui/absent/init.lua'"),
              std::string::npos)
        << missing;
    // These would come from the C library loader, a system Lua directory and templates relative to
    // the working directory.
    for (const char* desktopOnly : {".so", "/usr/", "./"}) {
        EXPECT_EQ(missing.find(desktopOnly), std::string::npos) << missing;
    }
    const std::string noMain = failure([&] { state.DoFile("framework/absent.lua"); });
    // This message lists the search paths in full, unlike the shortened script names above.
    EXPECT_TRUE(
        noMain.starts_with("cannot find script 'framework/absent.lua' in the search paths: " + lua))
        << noMain;
}

TEST_F(ScriptDir, ErrorsCarryTheScriptTraceback) {
    Write("a/framework/boom.lua",
          "local function inner() error('kaboom') end\n"
          "function outer() inner() end\n"
          "outer()\n");
    LuaState state;
    state.AddSearchPath((root_ / "a").string());
    try {
        state.DoFile("framework/boom.lua");
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("boom.lua:1: kaboom"), std::string::npos) << text;
        EXPECT_NE(text.find("stack traceback:"), std::string::npos) << text;
        EXPECT_NE(text.find("in function 'inner'"), std::string::npos) << text;
        EXPECT_NE(text.find("boom.lua:2"), std::string::npos) << text;
    }
}

TEST(LuaStateTest, SyntaxErrorsAndNonStringErrorsAreScriptErrors) {
    LuaState state;
    EXPECT_THROW(state.DoString("this is not lua"), ScriptError);
    try {
        // A table cannot be turned into message text, so the host reports the type of the error
        // value instead.
        state.DoString("error({})");
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("error object is a table value"), std::string::npos);
    }
    // The state stays usable.
    state.DoString("x = 1 + 1");
    EXPECT_EQ(state.GetGlobal("x").AsInteger(), 2);
}

TEST(LuaStateTest, ScriptMetatablesOnGlobalsCannotFailTheHost) {
    LuaState state;
    // This is the usual strict mode of scripts: writing a new global or reading an undeclared one
    // raises an error, which would hit the host too if it used ordinary table access.
    state.DoString(R"(
        setmetatable(_G, { __newindex = function() error("strict mode") end,
                           __index = function(_, k) error("undeclared " .. k) end })
    )");
    state.SetGlobal("fromHost", 5);  // the host writes raw
    EXPECT_EQ(state.GetGlobal("fromHost").AsInteger(), 5);
    EXPECT_THROW(state.GetGlobal("missing"), ScriptError);  // the script's __index runs protected
    // The path already fails at its first part, missing, before any function is looked up.
    EXPECT_THROW(state.CallGlobal("missing.function"), ScriptError);
    // rawset gets past the strict __newindex. The ULL suffix makes a LuaJIT 64-bit integer, which
    // is cdata and not a Lua number, so AsNumber has to convert it; 2^64 - 1 has no exact double
    // and rounds to 2^64 on both sides of the comparison.
    state.DoString("rawset(_G, 'huge', 18446744073709551615ULL)");
    EXPECT_DOUBLE_EQ(state.GetGlobal("huge").AsNumber(), 18446744073709551615.0);
}

TEST(LuaStateTest, CjsonIsLoadedAlready) {
    LuaState state;
    // No search path is set, so require can only answer from package.loaded, and must return that
    // very table.
    state.DoString(R"(
        assert(type(package.loaded.cjson) == "table", "cjson is not among the loaded modules")
        assert(require("cjson") == package.loaded.cjson)
        local cjson = require "cjson"
        local t = cjson.decode('{"a":[1,2,3],"b":"x"}')
        assert(t.a[3] == 3 and t.b == "x")
        out = cjson.encode({ k = true })
    )");
    EXPECT_EQ(state.GetGlobal("out").AsString(), R"({"k":true})");
}

TEST(LuaStateTest, PrintGoesToTheInfoLog) {
    engine::LogCapture log;
    LuaState state;
    state.DoString("print('hello', 1, nil, true)");
    // Arguments are joined by tabs as in Lua's own print, and a nil in the middle neither ends the
    // line nor drops out.
    EXPECT_TRUE(log.Has("[info] hello\t1\tnil\ttrue"));
}

TEST(LuaStateTest, StandardLibrariesAreOpen) {
    LuaState state;
    state.DoString(R"(
        assert(string.format("%d", 5) == "5")
        assert(math.floor(2.5) == 2 and table.concat({1, 2}, ",") == "1,2")
        assert(type(os.time()) == "number" and type(io.open) == "function")
        assert(type(jit) == "table" and type(bit.band) == "function")
    )");
}

// States made one after another (often at the address of the one closed before) each answer
// with their own scripts and handles.
TEST(LuaStateTest, EachNewStateHasItsOwnScriptsAndHandles) {
    // Declared outside the loop so that the handle outlives the state that made it, and is tested
    // against the next one.
    LuaTable kept;
    for (int i = 0; i < 4; ++i) {
        LuaState state;
        // On the first pass kept is still empty; on later ones its state has been closed, and it
        // must not come alive in a new state that happens to have the same address.
        EXPECT_FALSE(kept.present());
        state.DoString("function f(x) return x + " + std::to_string(i) + " end");
        // f adds the pass number, so the results run from 10 to 13. A function remembered from an
        // earlier state would give a smaller number.
        EXPECT_EQ(state.CallGlobalFor<int>("f", 10), 10 + i);
        kept = state.NewTable();
        kept.Set("n", i);
        EXPECT_EQ(kept.Get<int>("n"), i);
    }
    EXPECT_FALSE(kept.present());
}

}  // namespace
}  // namespace vantrel::lua
