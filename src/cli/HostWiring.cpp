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

// Gathers the folders' registration calls into two functions that the host uses in different ways:
// RegisterHostFields fills the component registry while a host is being made, whereas
// RegisterHostBindings is passed on as the registerBindings hook and fills the Lua state it is
// given.
void RegisterHostBindings(lua::LuaState& state) {
    lua::RegisterEngineBindings(state);
    engine::ui::RegisterToolkitBindings(state);
    ui::RegisterWidgetBindings(state);
    app::RegisterAppBindings(state);
    util::RegisterUtilBindings(state);
    net::RegisterNetBindings(state);
    update::RegisterUpdateBindings(state);
    sdk::RegisterSdkBindings(state);
    anim::RegisterAnimBindings(state);
}

// Here just the widget and util folders add component types.
void RegisterHostFields(engine::ui::ComponentRegistry& registry) {
    ui::RegisterWidgetFields(registry);
    util::RegisterUtilFields(registry);
}

}  // namespace vantrel::cli
