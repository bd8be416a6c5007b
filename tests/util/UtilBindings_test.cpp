// The definition file of this folder's script classes is kept in step with the registration
// (VANTREL_UPDATE_LUA_API=1 rewrites it).
#include "util/UtilBindings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaState.h"

namespace vantrel {
namespace {

TEST(UtilBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    RegisterUtilBindings(state);
    const std::filesystem::path dir(VANTREL_SOURCE_DIR "/docs/lua-api");
    EXPECT_EQ(lua::SyncApiDefinitions(state, dir.string(), {"util"}), std::vector<std::string>{})
        << "run util_test with VANTREL_UPDATE_LUA_API=1 to regenerate docs/lua-api/util.d.lua";
}

}  // namespace
}  // namespace vantrel
