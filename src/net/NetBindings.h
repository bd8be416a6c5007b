// Script registration of the server connection's classes: ByteBuffer, CNetworkManager and the
// event ids.
#pragma once

namespace vantrel {

namespace lua {
class LuaState;
}

/// @brief Registers `ByteBuffer`, `CNetworkManager` and `EProtocolType` with `state`, and routes
/// `CNetworkManager.Inst`'s messages to the script function "ProtocolManager.recieve" in it.
void RegisterNetBindings(lua::LuaState& state);

}  // namespace vantrel
