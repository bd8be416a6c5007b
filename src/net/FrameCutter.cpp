// Frame cutting: length field first, then the body once every byte of it is there.
#include "net/FrameCutter.h"

#include <stdexcept>

#include "net/ByteKit.h"

namespace vantrel::net {
namespace {

// A buffer that once held a huge frame is given back once it is mostly empty again.
constexpr std::size_t kKeepCapacity = 1 << 20;

}  // namespace

std::string FrameCutter::BadFrameText(std::size_t count) {
    return "Zor.Mgr.SocketClient readLength, invalid number:" + std::to_string(count);
}

std::string FrameCutter::OversizeText(std::size_t length) {
    return "Zor.Mgr.SocketClient readLength, body too large:" + std::to_string(length);
}

void FrameCutter::OnReceive(std::span<const std::uint8_t> bytes, std::size_t maxBody,
                            const BodySink& sink) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    position_ = 0;
    // Complete frames are consumed first and the unread rest is moved to the front once, so a
    // read holding many small frames costs one copy of the rest rather than one per frame.
    try {
        for (;;) {
            const std::size_t remaining = RemainingBytes();
            if (remaining < 1) {
                break;
            }
            const std::size_t head = GetHeadLength();
            if (remaining < head) {
                break;
            }
            const std::size_t body = GetBodyLength(head);
            if (body > maxBody) {
                throw std::runtime_error(OversizeText(body));
            }
            if (remaining - head < body) {
                break;
            }
            const std::span<const std::uint8_t> message(buffer_.data() + position_ + head, body);
            position_ += head + body;
            sink(message);
        }
    } catch (...) {
        Compact();
        throw;
    }
    Compact();
}

std::size_t FrameCutter::GetHeadLength() const {
    if (const std::int32_t size = ByteKit::fieldSize(buffer_[position_]); size != 0) {
        return static_cast<std::size_t>(size);
    }
    throw std::runtime_error(BadFrameText(RemainingBytes()));
}

std::size_t FrameCutter::GetBodyLength(std::size_t head) const {
    return static_cast<std::size_t>(
        ByteKit::readLength(std::span<const std::uint8_t>(buffer_.data() + position_, head), 0));
}

void FrameCutter::Compact() {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = 0;
    if (buffer_.capacity() > kKeepCapacity && buffer_.size() < buffer_.capacity() / 4) {
        buffer_.shrink_to_fit();
    }
}

void FrameCutter::Clear() {
    std::vector<std::uint8_t>().swap(buffer_);
    position_ = 0;
}

}  // namespace vantrel::net
