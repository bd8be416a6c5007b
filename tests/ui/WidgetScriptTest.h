// Test fixture for the widgets as scripts use them: a fresh host with its scripts started, a
// fixed 0.1 s frame step and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/lua/LuaState.h"
#include "support/TestHost.h"

namespace vantrel::testing {

class WidgetScriptTest : public test::TestHost {
  protected:
    /// Runs a chunk of test code.
    void Lua(const std::string& code) { state.DoString(code, "=(test)"); }

    lua::LuaState& state = StartScripts();
    engine::LogCapture log;
};

}  // namespace vantrel::testing
