// Test fixture for the engine's classes in the scripts: the engine fixture (an empty scene on a
// fixed 0.1 s frame step, a log capture) and a Lua state with the engine's classes registered.
#pragma once

#include "platform/engine/EngineFixture.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"

namespace vantrel::lua::testing {

class EngineScriptFixture : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterEngineBindings(state);
    }

    LuaState state;
};

}  // namespace vantrel::lua::testing
