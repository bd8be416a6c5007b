// The ids of network events, shared by the socket client that posts them and the network
// manager that delivers them.
#pragma once

#include <cstdint>

namespace vantrel::net {

/// @brief Id of a received message; it has no name among the connection events.
inline constexpr std::int32_t kReceivedMessage = 0;

/// @brief Connection event ids.
enum class EProtocolType : std::int32_t {
    Connect = 101,
    Exception = 102,
    ConnectFailed = 103,
    Reconnect = 104,
    UserDisconnect = 105,
};

}  // namespace vantrel::net
