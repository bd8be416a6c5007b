// A fresh engine, native side and Lua manager for each test, with the data directory in a
// temporary folder and scripts written by the test. The host's hooks register this folder's
// classes and the utilities the scripts start requests with, and record analytics events.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppBindings.h"
#include "app/AppHooks.h"
#include "app/CApp.h"
#include "app/CLuaManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/lua/EngineBindings.h"
#include "platform/native/JavaSide.h"
#include "platform/native/Journal.h"
#include "support/TempDir.h"
#include "util/UtilBindings.h"

namespace vantrel::test {

class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Instance().Reset();
        native::JavaSide::Instance().Reset();
        native::Journal::Shared().Clear();
        CLuaManager::Reset();
        AppHooks& hooks = AppHooks::Current();
        hooks.registerBindings = [](lua::LuaState& state) {
            // As the runner wires them: the engine's classes first, which the others build on.
            lua::RegisterEngineBindings(state);
            RegisterAppBindings(state);
            RegisterUtilFields(ui::ComponentRegistry::Instance());
            RegisterUtilBindings(state);
        };
        hooks.analyticsEvent = [this](const std::string& name) { events_.push_back(name); };
        engine::Application::facts().persistentDataPath = root_.path().string();
        engine::Application::facts().dataPath = (root_ / "package").string();
        engine::Time::SetFixedStep(0.1);
    }

    void TearDown() override {
        engine::Engine::Instance().Reset();
        CLuaManager::Reset();
        AppHooks::Current() = AppHooks{};
    }

    /// Writes `text` to `relative` below the data directory ("{root}/vantrel/").
    void WriteData(const std::string& relative, const std::string& text) {
        root_.Write(std::filesystem::path("vantrel") / relative, text);
    }

    /// Writes the main script.
    void WriteMain(const std::string& script) { WriteData("lua/framework/luaMain.lua", script); }

    /// Creates the application object with CApp, active, as the update screen leaves it.
    std::shared_ptr<CApp> StartApp() {
        auto object = engine::SceneObject::Create("App");
        object->SetActive(false);
        auto app = object->AddComponent<CApp>();
        object->SetActive(true);
        return app;
    }

    TempDir root_{"app"};
    /// Analytics events the host sent, in order.
    std::vector<std::string> events_;
};

}  // namespace vantrel::test
