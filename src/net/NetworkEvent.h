// One entry of the network manager's event queue, as the socket client and the scripts post it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "net/ByteBuffer.h"

namespace vantrel::net {

/// @brief An event id with its payload.
///
/// A message that arrived from the server carries its body as bytes, in a block shared by the
/// messages of one read: the read buffer that the scripts receive is made from them on the main
/// thread. Every other event carries the buffer it was posted with (which may be none).
struct NetworkEvent {
    std::int32_t id = 0;
    std::shared_ptr<ByteBuffer> payload;
    std::shared_ptr<const std::vector<std::uint8_t>> block;  // a received message's bytes
    std::size_t offset = 0;
    std::size_t size = 0;
    bool received = false;  // a message from the server: `payload` is unused

    /// @brief The body of a received message.
    std::span<const std::uint8_t> Body() const {
        return block ? std::span<const std::uint8_t>(block->data() + offset, size)
                     : std::span<const std::uint8_t>();
    }
};

}  // namespace vantrel::net
