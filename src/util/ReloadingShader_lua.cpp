// Script binding of the shader reloading markers.
#include "platform/lua/FieldProperties.h"
#include "util/ReloadingShader.h"
#include "util/UtilBindings.h"

namespace vantrel::detail {

void RegisterReloadingShaderBindings(lua::LuaState& state) {
    lua::ComponentClass<CUIReloadingShader>(state, "CUIReloadingShader").Base<engine::Component>();
    lua::ComponentClass<ReloadingShader>(state, "ReloadingShader").Base<engine::Component>();
}

}  // namespace vantrel::detail
