// Registration steps of the server connection's script binding, one per class file.
#pragma once

namespace vantrel {

namespace lua {
class LuaState;
}

namespace detail {

/// @brief Registers `ByteBuffer` (ByteBuffer_lua.cpp).
void RegisterByteBuffer(lua::LuaState& state);
/// @brief Registers `CNetworkManager` and `EProtocolType` (CNetworkManager_lua.cpp).
void RegisterNetworkManager(lua::LuaState& state);

}  // namespace detail
}  // namespace vantrel
