// The definition file of this folder's script classes is kept in step with the registration.
#include "util/UtilBindings.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/FieldRegistry.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/UiBindings.h"
#include "support/ApiDefinitions.h"
#include "util/UtilFields.h"

namespace vantrel {
namespace {

TEST(UtilBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    // The UI toolkit's classes too, as the runner registers them: results such as sprites are
    // named by their class.
    lua::RegisterEngineBindings(state);
    lua::RegisterUiBindings(state);
    RegisterUtilFields(ui::ComponentRegistry::Instance());
    RegisterUtilBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "util");
}

}  // namespace
}  // namespace vantrel
