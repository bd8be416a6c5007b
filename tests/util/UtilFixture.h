// A fresh host with its scripts started for each test, a temporary folder, and a runner for
// script chunks that fails the test with the script's error.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Log.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaState.h"
#include "platform/native/JavaSide.h"
#include "platform/native/Journal.h"
#include "support/TempDir.h"
#include "support/TestHost.h"

namespace vantrel::test {

class UtilFixture : public TestHost {
  protected:
    void SetUp() override { lua_.SetGlobal("DIR", dir_.string()); }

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

    lua::LuaState& lua_ = StartScripts();
    TempDir temp_{"util"};
    const std::filesystem::path& dir_ = temp_.path();
    engine::LogCapture log_;
};

}  // namespace vantrel::test
