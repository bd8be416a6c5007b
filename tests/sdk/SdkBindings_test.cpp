// The definition file of this folder's script classes is kept in step with the registration.
#include "sdk/SdkBindings.h"

#include <gtest/gtest.h>

#include "platform/lua/LuaState.h"
#include "support/ApiDefinitions.h"

namespace vantrel::sdk {
namespace {

TEST(SdkBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    RegisterSdkBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "sdk");
}

}  // namespace
}  // namespace vantrel::sdk
