// The registrations of every host folder.
#include "cli/HostWiring.h"

#include "anim/AnimBindings.h"
#include "app/AppBindings.h"
#include "net/NetBindings.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "sdk/SdkBindings.h"
#include "ui/WidgetBindings.h"
#include "update/UpdateBindings.h"
#include "util/UtilBindings.h"

namespace vantrel::cli {

void RegisterHostBindings(lua::LuaState& state) {
    lua::RegisterEngineBindings(state);
    ui::RegisterToolkitBindings(state);
    RegisterWidgetBindings(state);
    RegisterAppBindings(state);
    RegisterUtilBindings(state);
    RegisterNetBindings(state);
    RegisterUpdateBindings(state);
    RegisterSdkBindings(state);
    RegisterAnimBindings(state);
}

void RegisterHostFields(ui::ComponentRegistry& registry) {
    RegisterWidgetFields(registry);
    RegisterUtilFields(registry);
}

}  // namespace vantrel::cli
