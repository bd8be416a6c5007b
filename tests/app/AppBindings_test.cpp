// The definition file of this folder's script classes is kept in step with the registration
// (VANTREL_UPDATE_LUA_API=1 rewrites it).
#include "app/AppBindings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaState.h"

namespace vantrel {
namespace {

TEST(AppBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    RegisterAppBindings(state);
    const std::filesystem::path dir(VANTREL_SOURCE_DIR "/docs/lua-api");
    EXPECT_EQ(lua::SyncApiDefinitions(state, dir.string(), {"app"}), std::vector<std::string>{})
        << "run app_test with VANTREL_UPDATE_LUA_API=1 to regenerate docs/lua-api/app.d.lua";
}

}  // namespace
}  // namespace vantrel
