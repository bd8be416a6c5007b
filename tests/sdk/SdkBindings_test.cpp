// The definition file of the SDK facades is kept in step with the registration
// (VANTREL_UPDATE_LUA_API=1 rewrites it).
#include "sdk/SdkBindings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaState.h"

namespace vantrel {
namespace {

TEST(SdkBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    RegisterSdkBindings(state);
    const std::filesystem::path dir(VANTREL_SOURCE_DIR "/docs/lua-api");
    EXPECT_EQ(lua::SyncApiDefinitions(state, dir.string(), {"sdk"}), std::vector<std::string>{})
        << "run sdk_test with VANTREL_UPDATE_LUA_API=1 to regenerate docs/lua-api/sdk.d.lua";
}

}  // namespace
}  // namespace vantrel
