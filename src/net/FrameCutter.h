// The receive side of the frame protocol: gathers bytes from the socket and cuts them into
// bodies, each prefixed on the wire by a 1/2/4-byte length field.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vantrel::net {

/// @brief Receive buffer of the socket client; keeps the bytes of an incomplete frame.
///
/// Memory grows only with bytes that have arrived: a length field never reserves space for a
/// body, and a body is taken only once all of its bytes are buffered. A length field above the
/// caller's limit fails as soon as it is complete, so a frame too large is never gathered.
class FrameCutter {
  public:
    /// @brief Receives one complete body; the bytes are valid during the call only.
    using BodySink = std::function<void(std::span<const std::uint8_t>)>;

    /// @brief Appends `bytes` and hands every complete body to `sink`, in order.
    /// @throws std::runtime_error with the bad frame text when a frame starts with a byte below
    /// 0x20, or with the oversize text when its length field names more than `maxBody` bytes;
    /// the bytes stay buffered.
    void OnReceive(std::span<const std::uint8_t> bytes, std::size_t maxBody, const BodySink& sink);

    /// @brief Number of buffered bytes of an incomplete frame.
    std::size_t RemainingBytes() const { return buffer_.size() - position_; }
    /// @brief Drops everything buffered.
    void Clear();

    /// @brief The text of the bad frame error for `count` buffered bytes from the bad byte on.
    static std::string BadFrameText(std::size_t count);
    /// @brief The text of the oversize error for a length field that names `length` bytes.
    static std::string OversizeText(std::size_t length);

  private:
    std::size_t GetHeadLength() const;
    std::size_t GetBodyLength(std::size_t head) const;
    void Compact();

    std::vector<std::uint8_t> buffer_;
    std::size_t position_ = 0;
};

}  // namespace vantrel::net
