// One entry of the network manager's event queue, as the socket client and the scripts post it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/ByteBuffer.h"

namespace vantrel {

/// @brief An event id with its payload.
///
/// A message that arrived from the server carries its body as bytes: the read buffer that the
/// scripts receive is made from them on the main thread. Every other event carries the buffer
/// it was posted with (which may be none).
struct NetworkEvent {
    std::int32_t id = 0;
    std::shared_ptr<ByteBuffer> payload;
    std::vector<std::uint8_t> body;
    bool received = false;  // a message from the server: `body` holds it, `payload` is unused
};

}  // namespace vantrel
