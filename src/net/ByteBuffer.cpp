// Value layouts of ByteBuffer: fixed-width big-endian numbers, the length scheme and strings.
#include "net/ByteBuffer.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "net/ByteKit.h"
#include "net/Converter.h"
#include "net/Utf8.h"

namespace vantrel::net {
namespace {

// Stores values in, and reads them from, one run of bytes at a movable position: numbers
// big-endian, text and byte blocks behind a length. Reads and writes check the mode first, then go
// through Take or Put, which check the bounds and step past the bytes. A read buffer owns its
// bytes or borrows the caller's, and Content hides the difference. For a write buffer, ToBytes
// copies the result, while Release hands it over and closes the buffer.
constexpr std::int32_t kMaxShortString = 32767;
constexpr std::int64_t kMaxContent = std::numeric_limits<std::int32_t>::max();

std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

ByteBuffer::ByteBuffer() : mode_(Mode::Write) {}

ByteBuffer::ByteBuffer(std::vector<std::uint8_t> data)
    : mode_(Mode::Read), data_(std::move(data)) {}

ByteBuffer::ByteBuffer(std::span<const std::uint8_t> data)
    : mode_(Mode::Read), data_(data.begin(), data.end()) {}

void ByteBuffer::RequireOpen() const {
    if (mode_ == Mode::Closed) {
        throw std::logic_error("ByteBuffer is closed");
    }
}

void ByteBuffer::RequireWriter(const char* op) const {
    RequireOpen();
    if (mode_ != Mode::Write) {
        throw std::logic_error(std::string("ByteBuffer ") + op + ", not a write buffer");
    }
}

void ByteBuffer::RequireReader(const char* op) const {
    RequireOpen();
    if (mode_ != Mode::Read) {
        throw std::logic_error(std::string("ByteBuffer ") + op + ", not a read buffer");
    }
}

void ByteBuffer::Put(const void* bytes, std::size_t n) {
    // A position moved far past the end must not turn one write into a huge allocation.
    if (view_.pos > kMaxContent || n > static_cast<std::size_t>(kMaxContent - view_.pos)) {
        throw std::length_error("ByteBuffer write beyond " + std::to_string(kMaxContent) +
                                " bytes");
    }
    const auto at = static_cast<std::size_t>(view_.pos);
    if (data_.size() < at + n) {
        data_.resize(at + n);
    }
    if (n > 0) {
        std::memcpy(data_.data() + at, bytes, n);
    }
    view_.pos += static_cast<std::int64_t>(n);
}

template <typename T>
void ByteBuffer::PutBigEndian(T v) {
    const T big = Converter::ToBig(v);
    Put(&big, sizeof big);
}

const std::uint8_t* ByteBuffer::Take(std::size_t n) {
    const std::span<const std::uint8_t> content = data_;
    const auto size = static_cast<std::int64_t>(content.size());
    if (view_.pos > size || static_cast<std::int64_t>(n) > size - view_.pos) {
        throw std::out_of_range("ByteBuffer read past the end of data");
    }
    const std::uint8_t* p = content.data() + view_.pos;
    view_.pos += static_cast<std::int64_t>(n);
    return p;
}

// Fixed-width values are decoded in a second place too: the compiled script readers of received
// messages (ByteBuffer_lua.cpp) assemble them from the bytes themselves. The layouts are those of
// the wire, big-endian, in both; the net tests run every read both ways on the same bytes.
template <typename T>
T ByteBuffer::TakeBigEndian() {
    T v;
    std::memcpy(&v, Take(sizeof v), sizeof v);
    // The conversion used for writing is its own inverse, so it also restores the host's order.
    return Converter::ToBig(v);
}

std::span<const std::uint8_t> ByteBuffer::TakeUpTo(std::int64_t count) {
    const auto size = static_cast<std::int64_t>(data_.size());
    const std::int64_t left = view_.pos < size ? size - view_.pos : 0;
    const auto n = static_cast<std::size_t>(count < left ? count : left);
    return {Take(n), n};
}

void ByteBuffer::WriteByte(std::uint8_t v) {
    RequireWriter("WriteByte");
    Put(&v, 1);
}

void ByteBuffer::WriteBoolean(bool v) {
    RequireWriter("WriteBoolean");
    const std::uint8_t b = v ? 1 : 0;
    Put(&b, 1);
}

void ByteBuffer::WriteShort(std::int16_t v) {
    RequireWriter("WriteShort");
    PutBigEndian(v);
}

void ByteBuffer::WriteInt(std::int32_t v) {
    RequireWriter("WriteInt");
    PutBigEndian(v);
}

void ByteBuffer::WriteLong(std::int64_t v) {
    RequireWriter("WriteLong");
    PutBigEndian(v);
}

void ByteBuffer::WriteFloat(float v) {
    RequireWriter("WriteFloat");
    PutBigEndian(v);
}

void ByteBuffer::WriteDouble(double v) {
    RequireWriter("WriteDouble");
    PutBigEndian(v);
}

void ByteBuffer::WriteString(std::string_view v) {
    RequireWriter("WriteString");
    std::string text;
    utf8::Encode(v, false, text);
    // The limit counts encoded bytes, not characters, and is the largest signed 16-bit value;
    // 32768 would be stored as a negative count, which ReadStringBytes refuses. Checking first
    // leaves the buffer untouched on failure.
    if (text.size() > static_cast<std::size_t>(kMaxShortString)) {
        throw std::invalid_argument("ByteBuffer WriteString, text too long:" +
                                    std::to_string(text.size()));
    }
    PutBigEndian(static_cast<std::int16_t>(text.size()));
    Put(text.data(), text.size());
}

void ByteBuffer::WriteUTF(std::optional<std::string_view> str) {
    RequireWriter("WriteUTF");
    // Length 0 stands for no text, so real text is stored with its size plus one: an empty string
    // gives 1, "abc" gives 4.
    if (!str) {
        WriteLength(0);
        return;
    }
    std::string text;
    if (!utf8::Encode(*str, true, text).ok) {
        throw std::invalid_argument("ByteBuffer WriteUTF, unpaired surrogate in text");
    }
    // Equality is refused too, because the stored length is one more than the size.
    if (text.size() >= static_cast<std::size_t>(ByteKit::kMaxLength)) {
        throw std::invalid_argument("ByteBuffer WriteLength, invalid len:" +
                                    std::to_string(text.size() + 1));
    }
    WriteLength(static_cast<std::int32_t>(text.size() + 1));
    Put(text.data(), text.size());
}

std::int32_t ByteBuffer::WriteLength(std::int32_t len) {
    RequireWriter("WriteLength");
    if (len < 0 || len > ByteKit::kMaxLength) {
        throw std::invalid_argument("ByteBuffer WriteLength, invalid len:" + std::to_string(len));
    }
    std::uint8_t field[4];
    const std::int32_t n = ByteKit::writeLength(len, field, 0);
    // The field's width depends on the value, so only the n bytes that writeLength reports are
    // stored.
    Put(field, static_cast<std::size_t>(n));
    return n;
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> v) {
    RequireWriter("WriteBytes");
    if (v.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::invalid_argument("ByteBuffer WriteBytes, too many bytes:" +
                                    std::to_string(v.size()));
    }
    // The count takes four bytes, so a block of 3 bytes occupies 7.
    PutBigEndian(static_cast<std::int32_t>(v.size()));
    Put(v.data(), v.size());
}

void ByteBuffer::WriteBytesWithoutLen(std::span<const std::uint8_t> v) {
    RequireWriter("WriteBytesWithoutLen");
    Put(v.data(), v.size());
}

void ByteBuffer::WriteBuffer(std::string_view strBuffer) {
    // The characters go in as raw bytes, without the encoding step of WriteString, so binary
    // content keeps its exact bytes.
    WriteBytes(AsBytes(strBuffer));
}

std::uint8_t ByteBuffer::ReadByte() {
    RequireReader("ReadByte");
    return *Take(1);
}

bool ByteBuffer::ReadBoolean() {
    RequireReader("ReadBoolean");
    return *Take(1) != 0;
}

std::int16_t ByteBuffer::ReadShort() {
    RequireReader("ReadShort");
    return TakeBigEndian<std::int16_t>();
}

std::int32_t ByteBuffer::ReadInt() {
    RequireReader("ReadInt");
    return TakeBigEndian<std::int32_t>();
}

std::int64_t ByteBuffer::ReadLong() {
    RequireReader("ReadLong");
    return TakeBigEndian<std::int64_t>();
}

float ByteBuffer::ReadFloat() {
    RequireReader("ReadFloat");
    return TakeBigEndian<float>();
}

double ByteBuffer::ReadDouble() {
    RequireReader("ReadDouble");
    return TakeBigEndian<double>();
}

std::string ByteBuffer::ReadString() {
    std::string out;
    utf8::AppendDecoded(ReadStringBytes(), out);
    return out;
}

std::span<const std::uint8_t> ByteBuffer::ReadStringBytes() {
    RequireReader("ReadString");
    const auto count = TakeBigEndian<std::int16_t>();
    if (count < 0) {
        throw std::invalid_argument("ByteBuffer ReadString, invalid count:" +
                                    std::to_string(count));
    }
    // A count larger than the rest of the data yields just that rest, unlike ReadUTFBytes, which
    // throws.
    return TakeUpTo(count);
}

std::optional<std::string> ByteBuffer::ReadUTF() {
    const auto bytes = ReadUTFBytes();
    if (!bytes) {
        return std::nullopt;
    }
    std::string out;
    utf8::AppendDecoded(*bytes, out);
    return out;
}

std::optional<std::span<const std::uint8_t>> ByteBuffer::ReadUTFBytes() {
    RequireReader("ReadUTF");
    const std::int32_t len = ReadLength();
    if (len == 0) {
        return std::nullopt;
    }
    // Undoes the plus one of WriteUTF: length 1 is an empty text, not an absent one.
    const auto n = static_cast<std::size_t>(len - 1);
    return std::span<const std::uint8_t>(Take(n), n);
}

std::int32_t ByteBuffer::ReadLength() {
    RequireReader("ReadLength");
    const std::int64_t start = view_.pos;
    const std::uint8_t b = *Take(1);
    const auto size = static_cast<std::size_t>(ByteKit::fieldSize(b));
    if (size == 0) {
        view_.pos = start;
        throw std::invalid_argument("ByteBuffer ReadLength, invalid number:" + std::to_string(b));
    }
    view_.pos = start;
    const std::uint8_t* field = Take(size);
    return ByteKit::readLength(std::span<const std::uint8_t>(field, size), 0);
}

std::vector<std::uint8_t> ByteBuffer::ReadBytes() {
    RequireReader("ReadBytes");
    const auto count = TakeBigEndian<std::int32_t>();
    if (count < 0) {
        throw std::invalid_argument("ByteBuffer ReadBytes, invalid count:" + std::to_string(count));
    }
    const auto bytes = TakeUpTo(count);
    return {bytes.begin(), bytes.end()};
}

std::string ByteBuffer::ReadBuffer() {
    const std::vector<std::uint8_t> bytes = ReadBytes();
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> ByteBuffer::ToBytes() {
    Flush();
    return data_;
}

// Writes land in data_ at once, so only the mode check is left to do; ToBytes and Release rely on
// it to refuse read and closed buffers.
void ByteBuffer::Flush() {
    RequireWriter("Flush");
}

std::int64_t ByteBuffer::GetStreamLen() const {
    RequireOpen();
    return static_cast<std::int64_t>(data_.size());
}

std::int64_t ByteBuffer::Position() const {
    RequireOpen();
    return view_.pos;
}

void ByteBuffer::Position(std::int64_t value) {
    RequireOpen();
    if (value < 0) {
        throw std::out_of_range("ByteBuffer Position, invalid position:" + std::to_string(value));
    }
    view_.pos = value;
}

std::int32_t ByteBuffer::StringBytesLen(std::string_view str) {
    return static_cast<std::int32_t>(utf8::EncodedLength(str));
}

void ByteBuffer::Close() {
    mode_ = Mode::Closed;
    std::vector<std::uint8_t>().swap(data_);
    view_ = {};
}

std::vector<std::uint8_t> ByteBuffer::Release() {
    Flush();
    // Must come before Close, which discards whatever data_ still holds.
    std::vector<std::uint8_t> out = std::move(data_);
    Close();
    return out;
}

std::size_t ByteBuffer::ViewOffset() {
    const ByteBuffer probe;
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&probe.view_) -
                                    reinterpret_cast<const char*>(&probe));
}

std::span<const std::uint8_t> ByteBuffer::Data() const {
    RequireOpen();
    return data_;
}

}  // namespace vantrel::net
