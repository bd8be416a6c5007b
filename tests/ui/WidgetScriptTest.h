// Test fixture for the widgets as scripts use them: an empty scene with a fixed 0.1 s frame
// step, a log capture, and a Lua state with the engine's, the toolkit's and the widgets'
// classes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "ui/WidgetBindings.h"

namespace vantrel::testing {

class WidgetScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Engine::Instance().Reset();
        engine::Time::SetFixedStep(0.1);
        lua::RegisterEngineBindings(state);
        ui::RegisterToolkitBindings(state);
        RegisterWidgetFields(ui::ComponentRegistry::Instance());
        RegisterWidgetBindings(state);
    }
    void TearDown() override {
        engine::Engine::Instance().Reset();
        engine::Log::SetStderr(true);
    }
    static void Frames(int n) { engine::Engine::Instance().RunFrames(n); }
    /// Runs a chunk of test code.
    void Lua(const std::string& code) { state.DoString(code, "=(test)"); }

    engine::LogCapture log;
    lua::LuaState state;
};

}  // namespace vantrel::testing
