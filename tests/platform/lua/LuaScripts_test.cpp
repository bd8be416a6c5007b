// Script-level tests: every scripts/*.lua file runs in a fresh state with the engine's
// classes and asserts inside the VM.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "support/TestEngine.h"

namespace vantrel::lua {
namespace {

namespace fs = std::filesystem;

// Tests read the scripts straight from the source tree named by the VANTREL_TEST_DIR macro, so
// adding a .lua file there needs no change to this code.
fs::path ScriptDir() {
    return fs::path(VANTREL_TEST_DIR) / "scripts";
}

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ScriptDir())) {
        if (entry.path().extension() == ".lua") {
            names.push_back(entry.path().filename().string());
        }
    }
    // A directory iterator gives entries in no defined order; sorting keeps the test order the
    // same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptTest : public test::TestEngine, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScriptTest, Passes) {
    LuaState state;
    RegisterEngineBindings(state);
    state.AddSearchPath(ScriptDir().string());
    try {
        // The parameter is a bare file name, which DoFile finds through the search path added
        // above.
        state.DoFile(GetParam());
    } catch (const ScriptError& e) {
        FAIL() << e.what();
    }
}

// googletest accepts only letters, digits and underscores in a parameter name, and refuses
// duplicates, so a script's stem must keep to that.
INSTANTIATE_TEST_SUITE_P(Lua, ScriptTest, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

}  // namespace
}  // namespace vantrel::lua
