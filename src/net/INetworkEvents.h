// The receiver of connection events on the main thread; the Lua manager implements it and
// forwards each entry to the scripts' main table.
#pragma once

#include <string>

namespace vantrel {

/// @brief Connection entries that `CNetworkManager::Update` calls, one per event id.
class INetworkEvents {
  public:
    virtual ~INetworkEvents() = default;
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
