// Registration of the SDK facades with a Lua state.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel {

/// @brief Makes CSDKManager, CQxGameSDK, CIronSource and the analytics facades visible to the
/// scripts of `state`.
void RegisterSdkBindings(lua::LuaState& state);

}  // namespace vantrel
