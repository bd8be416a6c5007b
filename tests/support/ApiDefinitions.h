// The check that keeps a folder's script API definition file (docs/lua-api/GROUP.d.lua) in step
// with its registration, and every class and member of the folder documented; run the test
// with VANTREL_UPDATE_LUA_API=1 to rewrite the file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaState.h"

namespace vantrel::test {

/// @brief Expects docs/lua-api/`group`.d.lua to hold what `state` registered for `group`, and
/// a doc on each class and member registered for `group`.
inline void ExpectDefinitionFileUpToDate(lua::LuaState& state, const std::string& group) {
    std::string undocumented;
    for (const std::string& name : lua::UndocumentedMembers(state, {group})) {
        undocumented += (undocumented.empty() ? "" : ", ") + name;
    }
    EXPECT_EQ(undocumented, "") << "these classes and members of " << group
                                << " need a Doc(...) in their registration";
    EXPECT_EQ(lua::SyncApiDefinitions(state, VANTREL_SOURCE_DIR "/docs/lua-api", {group}),
              std::vector<std::string>{})
        << "run the test with VANTREL_UPDATE_LUA_API=1 to regenerate docs/lua-api/" << group
        << ".d.lua";
}

}  // namespace vantrel::test
