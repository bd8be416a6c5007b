// Script side of the server connection: registration of ByteBuffer, CNetworkManager and the event
// ids, and the calls that hand a message to a script function.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::net {

class ByteBuffer;

/// @brief Registers `ByteBuffer`, `CNetworkManager` and `EProtocolType` with `state`.
void RegisterNetBindings(lua::LuaState& state);

namespace detail {
/// @brief Registers `ByteBuffer` (ByteBuffer_lua.cpp).
void RegisterByteBuffer(lua::LuaState& state);
/// @brief Registers `CNetworkManager` and `EProtocolType` (CNetworkManager_lua.cpp).
void RegisterNetworkManager(lua::LuaState& state);
}  // namespace detail

/// @brief Calls the script function at the dotted global name `function` with a new read buffer
/// over `body` (the scripts own it); a missing function is logged and skipped.
/// @throws lua::ScriptError with the script's error.
void CallWithReadBuffer(lua::LuaState& state, std::string_view function,
                        std::span<const std::uint8_t> body);

/// @brief Calls the script function at `function` with `buffer` (nil when null) as the same
/// script value wherever it was seen before; a missing function is logged and skipped.
/// @throws lua::ScriptError with the script's error.
void CallWithBuffer(lua::LuaState& state, std::string_view function,
                    const std::shared_ptr<ByteBuffer>& buffer);

}  // namespace vantrel::net
