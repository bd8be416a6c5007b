// The definition file of this folder's script classes is kept in step with the registration.
#include "util/UtilBindings.h"

#include <gtest/gtest.h>

#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/UiBindings.h"
#include "support/ApiDefinitions.h"

namespace vantrel {
namespace {

// The state has what the host registers before this folder (the toolkit's Sprite among it), so
// the result does not depend on which tests ran before in the same process.
TEST(UtilBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    lua::RegisterEngineBindings(state);
    lua::RegisterUiBindings(state);
    RegisterUtilBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "util");
}

}  // namespace
}  // namespace vantrel
