// Hot reload through the real runner: the game edits its own package while it runs (as an
// editor would, between frames), and the watcher loads the changed module and template again.
// Each step waits for luaMain:onReload, so no test depends on how fast frames come.
#include "cli/HotReload.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "RunnerProcess.h"
#include "platform/engine/WholeFile.h"
#include "support/TempDir.h"

namespace vantrel::cli::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kShopV1 = R"(local M = {coins = 0}
function M.version() return 1 end
function M.add(n) M.coins = M.coins + n return M.coins end
return M
)";

// Every function works on `M`: after the reload it must be the table the game holds.
constexpr const char* kShopV2 = R"(local M = {coins = 100}
local function bump(n) M.coins = M.coins + 10 * n end
function M.version() return 2 end
function M.add(n) bump(n) return M.coins end
return M
)";

std::string Screen(const std::string& rootName) {
    return R"({"version": 1, "root": {"name": ")" + rootName + R"("}})";
}

// What every main script of these tests starts with: the module and the template it holds, and
// a way to write files of the package.
constexpr const char* kPrelude = R"(
local shop = require("ui.shop")
local dir = CFrameworkUtils.ExternalResPath(false)
local screen = UiTemplate.LoadFile(dir .. "ui/screen.json")
local function write(path, text)
  local f = assert(io.open(dir .. path, "w"))
  f:write(text)
  f:close()
end
local function touchScreen() write("ui/screen.json", '{"version": 1, "root": {"name": "Screen"}}') end
local frame = 0
luaMain = {}
function luaMain.getAudioManager() return {} end
function luaMain:start() shop.add(1) end
)";

class HotReloadRunTest : public ::testing::Test {
  protected:
    /// A package whose main script is the prelude followed by `script`.
    fs::path MakePackage(const std::string& script) {
        const fs::path assets = dir_ / "game/StreamingAssets";
        engine::WriteFileAtomically(assets / "lua/framework/luaMain.lua", kPrelude + script);
        engine::WriteFileAtomically(assets / "lua/ui/shop.lua", kShopV1);
        engine::WriteFileAtomically(assets / "ui/screen.json", Screen("Screen"));
        return dir_ / "game";
    }

    RunnerOutcome Run(const fs::path& package, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"run",        package.string(), "--dev",
                                      "--watch",    "--data",         (dir_ / "data").string(),
                                      "--fixed-dt", "0.05",           "--seconds",
                                      "30"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunVantrel(args, (dir_ / "xdg").string());
    }

    /// Checks that the run ended well and its output holds every part.
    static void ExpectOutput(const RunnerOutcome& run, std::initializer_list<std::string> parts) {
        ASSERT_EQ(run.status, 0) << run.output;
        for (const std::string& part : parts) {
            EXPECT_NE(run.output.find(part), std::string::npos) << part << run.output;
        }
    }

    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    }

    vantrel::test::TempDir dir_{"hot-reload"};
};

TEST_F(HotReloadRunTest, ChangedModuleAndTemplateAreLoadedAgainWhileTheGameRuns) {
    const std::string script = std::string(R"(
local SHOP_V2 = [==[)") + kShopV2 +
                               R"(]==]
local held = setmetatable({}, {__index = shop})  -- an object of the module's "class"
local first = screen:Instantiate(nil)
function luaMain:update()
  frame = frame + 1
  if frame == 2 then
    write("lua/ui/shop.lua", SHOP_V2)
    write("ui/screen.json", '{"version": 1, "root": {"name": "NewScreen"}}')
  end
end
function luaMain:onReload(names)
  print("names: " .. table.concat(names, " "))
  print("same table: " .. tostring(require("ui.shop") == shop))
  print("held: " .. held.version() .. " coins " .. shop.add(2))
  print("copies: " .. first.name .. " then " .. screen:Instantiate(nil).name)
  Application.Quit()
end
)";
    const RunnerOutcome run = Run(MakePackage(script));
    ExpectOutput(run, {
                          "[info] names: ui.shop ui/screen.json\n",
                          "[info] same table: true\n",
                          // The coin from start stays; the new add works on the held table.
                          "[info] held: 2 coins 21\n",
                          "[info] copies: Screen then NewScreen\n",
                          "[info] hot reload: reloaded ui.shop from lua/ui/shop.lua\n",
                          "[info] hot reload: reloaded template ui/screen.json\n",
                      });
}

TEST_F(HotReloadRunTest, BrokenRemovedAndUnreloadableFilesLeaveTheRunningVersion) {
    // Each step changes the template too, so that onReload says when the step was handled.
    const std::string script = R"(
local steps = 0
local main = dir .. "lua/framework/luaMain.lua"
local function rewriteMain()
  local f = assert(io.open(main)) local text = f:read("*a") f:close()
  write("lua/framework/luaMain.lua", text)
end
function luaMain:update()
  frame = frame + 1
  if frame == 2 then
    write("lua/ui/shop.lua", "local M = {}\nfunction M.version( return 3 end\nreturn M\n")
    touchScreen()
  end
end
function luaMain:onReload(names)
  steps = steps + 1
  print("step " .. steps .. ": " .. table.concat(names, " ") .. ", shop " .. shop.version() ..
        " coins " .. shop.coins)
  if steps == 1 then
    write("lua/ui/shop.lua", "local M = {}\nfunction M.version() return 3 end\nerror('boom')\n")
  elseif steps == 2 then
    write("lua/ui/shop.lua", "return 42\n")
  elseif steps == 3 then
    os.remove(dir .. "lua/ui/shop.lua")
    rewriteMain()
  elseif steps == 4 then
    rewriteMain()
  else
    Application.Quit()
    return
  end
  touchScreen()
end
)";
    // A refused version never ran as the game: it does not fail a strict run.
    const RunnerOutcome run = Run(MakePackage(script), {"--strict"});
    ExpectOutput(
        run,
        {
            "[error] hot reload: ui.shop keeps its old version: lua/ui/shop.lua:2: ",
            "[error] hot reload: ui.shop keeps its old version: lua/ui/shop.lua:3: boom",
            "[info] hot reload: ui.shop cannot be reloaded: require gives no table for it",
            "[info] hot reload: lua/ui/shop.lua was removed: the loaded ui.shop keeps running\n",
        });
    // Every step left the first version running, on its data.
    for (int step = 1; step <= 5; ++step) {
        const std::string line =
            "[info] step " + std::to_string(step) + ": ui/screen.json, shop 1 coins 1\n";
        EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
    }
    // Said once, though it changed twice.
    EXPECT_EQ(Count(run.output,
                    "hot reload: lua/framework/luaMain.lua cannot be reloaded: it "
                    "ran once at start-up and luaMain.start has run since"),
              1U)
        << run.output;
}

TEST_F(HotReloadRunTest, ABadTemplateOrAFailingOnReloadDoesNotEndTheRun) {
    const std::string script = R"(
local calls = 0
function luaMain:update()
  frame = frame + 1
  if frame == 2 then write("ui/screen.json", '{"version": 1, "root": {"name": 5}}') end
  if frame == 3 then write("lua/ui/shop.lua", [[return {version = function() return 7 end}]]) end
end
function luaMain:onReload(names)
  calls = calls + 1
  if calls == 1 then
    print("first: " .. table.concat(names, " "))
    touchScreen()
    error("onReload failed")
  end
  print("second: " .. table.concat(names, " ") .. " " .. screen:Instantiate(nil).name)
  Application.Quit()
end
)";
    const RunnerOutcome run = Run(MakePackage(script));
    ExpectOutput(run, {
                          "[error] hot reload: ui/screen.json keeps its old version: ",
                          "[info] first: ui.shop\n",
                          "onReload failed",
                          "[info] second: ui/screen.json Screen\n",
                      });
}

TEST(HotReloadModuleName, IsTheNameRequireTakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"ui/shop.lua", "ui.shop"}, {"ui/shop/init.lua", "ui.shop"},
        {"init.lua", "init"},       {"common.lua", "common"},
        {"ui/shop.json", ""},
    };
    for (const auto& [relative, name] : cases) {
        EXPECT_EQ(ModuleNameOf(relative), name) << relative;
    }
}

}  // namespace
}  // namespace vantrel::cli::test
