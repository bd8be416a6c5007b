// A fresh host for each test, taken down at its end (in TearDown, while the test's own members
// that scene components may still use live): the data directory in a temporary folder, a fixed
// 0.1 s frame step, an empty native-call journal, and the scripts that the test writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CApp.h"
#include "app/CLuaManager.h"
#include "cli/Host.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lua/LuaRef.h"
#include "platform/lua/LuaState.h"
#include "platform/native/Journal.h"
#include "support/TempDir.h"

namespace vantrel::test {

class TestHost : public ::testing::Test {
  protected:
    TestHost() {
        engine::Log::SetStderr(false);
        native::Journal::Shared().Clear();
        SetFacts();
    }
    ~TestHost() override { engine::Log::SetStderr(true); }

    /// Takes the host down and makes a new one, as a restart of the app does: what is on disk
    /// stays; the engine's state starts afresh, with the fixture's facts.
    void RestartHost() {
        running_.reset();
        running_.emplace();
        SetFacts();
    }

    /// Takes the host down; a fixture that overrides TearDown calls this last.
    void TearDown() override { running_.reset(); }

    /// Writes `text` to `relative` below the data directory ("{root}/vantrel/").
    void WriteData(const std::string& relative, const std::string& text) {
        root_.Write(std::filesystem::path("vantrel") / relative, text);
    }

    /// Writes the main script.
    void WriteMain(const std::string& script) { WriteData("lua/framework/luaMain.lua", script); }

    /// Writes the main script and starts the Lua manager with it; returns its state.
    lua::LuaState& StartScripts(const std::string& mainScript = "luaMain = {}\n") {
        WriteMain(mainScript);
        host_.luaManager().InitStart();
        return host_.luaManager().GetLuaState();
    }

    /// Creates the application object with CApp, active, as the update screen leaves it.
    std::shared_ptr<app::CApp> StartApp() {
        auto object = engine::SceneObject::Create("App");
        object->SetActive(false);
        auto app = object->AddComponent<app::CApp>(host_.appHooks());
        object->SetActive(true);
        return app;
    }

    static void Frames(int n) { engine::Engine::Instance().RunFrames(n); }

    /// The strings of the sequence at the dotted global `name` in the host's scripts.
    std::vector<std::string> ScriptStrings(const std::string& name) {
        const lua::LuaTable sequence = host_.luaManager().GetLuaState().GetTable(name);
        std::vector<std::string> out;
        for (std::size_t i = 1; i <= sequence.Length(); ++i) {
            out.push_back(sequence.GetIndex<std::string>(static_cast<int>(i)));
        }
        return out;
    }

    /// The data directory below the temporary folder and the fixed frame step, on a new host.
    void SetFacts() {
        engine::Application::facts().persistentDataPath = root_.path().string();
        engine::Application::facts().dataPath = (root_ / "package").string();
        engine::Time::SetFixedStep(0.1);
    }

    TempDir root_{"host"};
    std::optional<cli::Host> running_;
    cli::Host& host_ = running_.emplace();
};

}  // namespace vantrel::test
