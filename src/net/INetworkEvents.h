// The one route of network events to the scripts: the network manager calls it on the main
// thread for every message and connection event; the runner implements it (`cli`'s
// `LuaManagerEvents`), handing each event to the Lua manager.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

class ByteBuffer;

/// @brief Entries that `CNetworkManager` calls on the main thread, one per kind of event.
class INetworkEvents {
  public:
    virtual ~INetworkEvents() = default;
    /// @brief Calls the script function at the dotted global name `function` with a new read
    /// buffer over `body`, made for this call; the function's error reaches the caller.
    virtual void OnMessage(std::string_view function, std::span<const std::uint8_t> body) = 0;
    /// @brief Calls the script function at `function` with `buffer` (nil when null), a buffer
    /// that the host or the scripts hold; the function's error reaches the caller.
    virtual void OnMessage(std::string_view function,
                           const std::shared_ptr<ByteBuffer>& buffer) = 0;
    /// @brief Connect completed (101).
    virtual void OnConnectServer(int netState) = 0;
    /// @brief Connect failed (103).
    virtual void OnDisconnectServer(int netState) = 0;
    /// @brief The scripts ended the connection (105).
    virtual void OnUserDisconnectServer(int netState) = 0;
    /// @brief Reconnect completed (104).
    virtual void OnReconnectServer(int netState) = 0;
    /// @brief The connection was lost (102), with the reason text.
    virtual void OnConnectException(const std::string& reason) = 0;
};

}  // namespace vantrel
