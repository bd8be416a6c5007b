// Reason texts of socket failures: the platform's error codes in Windows Sockets numbering, which
// the game scripts and servers already know.
#pragma once

#include <string>
#include <system_error>

namespace vantrel::net {

/// @brief The Windows Sockets number of `ec` (10061 for refused, ...), or 0 when it has none.
int WinsockNumber(const std::error_code& ec);

/// @brief The reason text of a failed connect or reconnect completion: its Windows Sockets number
/// in decimal, or the platform's message when the code has no such number. (Every other failure
/// is reported with its own message.)
std::string SocketErrorText(const std::error_code& ec);

}  // namespace vantrel::net
