// The definition file of this folder's script classes is kept in step with the registration.
#include "app/AppBindings.h"

#include <gtest/gtest.h>

#include "platform/lua/LuaState.h"
#include "support/ApiDefinitions.h"

namespace vantrel::app {
namespace {

TEST(AppBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    RegisterAppBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "app");
}

}  // namespace
}  // namespace vantrel::app
