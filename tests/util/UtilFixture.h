// A fresh engine, native side and Lua state with the engine's and this folder's classes for
// each test, a temporary folder, and a runner for script chunks that fails the test with the
// script's error.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaState.h"
#include "platform/native/JavaSide.h"
#include "platform/native/Journal.h"
#include "support/TempDir.h"
#include "util/UtilBindings.h"

namespace vantrel::test {

class UtilFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Engine::Instance().Reset();
        engine::Time::SetFixedStep(0.1);
        native::JavaSide::Instance().Reset();
        native::Journal::Shared().Clear();
        lua::RegisterEngineBindings(lua_);
        ui::RegisterToolkitBindings(lua_);  // colliders and renderers, with their fields
        RegisterUtilFields(ui::ComponentRegistry::Instance());
        RegisterUtilBindings(lua_);
        lua_.SetGlobal("DIR", dir_.string());
    }
    void TearDown() override {
        engine::Engine::Instance().Reset();
        native::JavaSide::Instance().Reset();
        native::Journal::Shared().Clear();
        engine::Log::SetStderr(true);
    }

    /// Runs `code`; a script error fails the test with its message.
    void Run(const std::string& code) {
        try {
            lua_.DoString(code, "=test");
        } catch (const lua::ScriptError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    /// The message of the error `code` raises ("" when it raises none).
    std::string ErrorOf(const std::string& code) {
        try {
            lua_.DoString(code, "=test");
        } catch (const lua::ScriptError& e) {
            return e.what();
        }
        return "";
    }

    lua::LuaState lua_;
    TempDir temp_{"util"};
    const std::filesystem::path& dir_ = temp_.path();
    engine::LogCapture log_;
};

}  // namespace vantrel::test
