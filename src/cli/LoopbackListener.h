// The listening socket of the test bench's loopback servers.
#pragma once

namespace vantrel::cli {

/// @brief A non-blocking socket listening on 127.0.0.1 at a port the system picks, or -1 with
/// `port` left alone when the system refuses one.
int ListenOnLoopback(int& port);

}  // namespace vantrel::cli
