// The definition file of this folder's script classes is kept in step with the registration.
#include "util/UtilBindings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaState.h"

namespace vantrel {
namespace {

TEST(UtilBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    lua::RegisterEngineBindings(state);
    RegisterUtilBindings(state);
    const auto dir = std::filesystem::path(VANTREL_TEST_DIR) / "../../docs/lua-api";
    EXPECT_EQ(lua::SyncApiDefinitions(state, dir.string(), {"util"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace vantrel
