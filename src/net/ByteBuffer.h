// The message object of the server connection: a write buffer that scripts fill with big-endian
// values, or a read buffer over one received message body.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::net {

/// @brief A write buffer (made empty) or a read buffer (made over bytes) of big-endian values.
///
/// Failures throw: `std::invalid_argument` for values that cannot be encoded or decoded,
/// `std::out_of_range` for reads past the end, `std::logic_error` for the wrong mode or a closed
/// buffer.
class ByteBuffer {
  public:
    /// @brief An empty write buffer.
    ByteBuffer();
    /// @brief A read buffer whose content is exactly `data`.
    explicit ByteBuffer(std::vector<std::uint8_t> data);
    /// @brief A read buffer over a copy of `data`.
    explicit ByteBuffer(std::span<const std::uint8_t> data);

    /// @brief True for a write buffer, false for a read buffer or a closed one.
    bool IsWriter() const { return mode_ == Mode::Write; }
    /// @brief True for a read buffer.
    bool IsReader() const { return mode_ == Mode::Read; }

    void WriteByte(std::uint8_t v);
    void WriteBoolean(bool v);
    void WriteShort(std::int16_t v);
    void WriteInt(std::int32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    /// @brief A signed 16-bit byte count, then the UTF-8 bytes (at most 32767 of them).
    void WriteString(std::string_view v);
    /// @brief The length field n + 1, then the n UTF-8 bytes; no value writes the length 0.
    void WriteUTF(std::optional<std::string_view> str);
    /// @brief Appends `len` in the 1/2/4-byte length scheme; returns the bytes written.
    std::int32_t WriteLength(std::int32_t len);
    /// @brief A signed 32-bit count, then the bytes.
    void WriteBytes(std::span<const std::uint8_t> v);
    /// @brief The bytes as they are, without a count.
    void WriteBytesWithoutLen(std::span<const std::uint8_t> v);
    /// @brief `WriteBytes` of a raw byte string.
    void WriteBuffer(std::string_view strBuffer);

    std::uint8_t ReadByte();
    bool ReadBoolean();
    std::int16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    /// @brief Reads the short string form; a count beyond the end takes what remains.
    std::string ReadString();
    /// @brief Reads the UTF string form; length 0 gives no value, 1 the empty string.
    std::optional<std::string> ReadUTF();
    /// @brief `ReadString` without decoding: the bytes of the string, inside the buffer.
    std::span<const std::uint8_t> ReadStringBytes();
    /// @brief `ReadUTF` without decoding: the bytes of the string, inside the buffer.
    std::optional<std::span<const std::uint8_t>> ReadUTFBytes();
    /// @brief Reads one value of the length scheme; on a bad first byte the position stays.
    std::int32_t ReadLength();
    /// @brief Reads the byte array form; a count beyond the end takes what remains.
    std::vector<std::uint8_t> ReadBytes();
    /// @brief `ReadBytes` as a raw byte string.
    std::string ReadBuffer();

    /// @brief Write buffer: a copy of the whole content, whatever the position.
    std::vector<std::uint8_t> ToBytes();
    /// @brief Write buffer: pushes pending writes into the content (writes are never held back).
    void Flush();
    /// @brief Total length of the content.
    std::int64_t GetStreamLen() const;
    /// @brief Current position.
    std::int64_t Position() const;
    /// @brief Moves the position; writes past the end fill the gap with zeros.
    void Position(std::int64_t value);
    /// @brief Byte count of the UTF-8 form that `WriteString` would write for `str`.
    static std::int32_t StringBytesLen(std::string_view str);
    /// @brief Drops the content; every later operation fails.
    void Close();

    /// @brief The content without a copy (any open mode).
    std::span<const std::uint8_t> Data() const;
    /// @brief Write buffer: hands the whole content over without a copy and closes the buffer.
    std::vector<std::uint8_t> Release();

    /// @brief Bytes and a position, laid out plainly for code that reaches them by address: a
    /// received message reaches the scripts as a View over its bytes, from which the compiled
    /// script readers decode its values directly, and becomes a ByteBuffer only when a bound
    /// method needs one. A ByteBuffer begins with a View that holds its position and no bytes
    /// (`data` null), which sends those readers to the bound methods.
    struct View {
        const std::uint8_t* data = nullptr;
        std::int64_t size = 0;
        std::int64_t pos = 0;
    };
    /// @brief Where a ByteBuffer keeps its View, in bytes from its start.
    static std::size_t ViewOffset();

  private:
    enum class Mode { Write, Read, Closed };

    void RequireWriter(const char* op) const;
    void RequireReader(const char* op) const;
    void RequireOpen() const;
    void Put(const void* bytes, std::size_t n);
    template <typename T>
    void PutBigEndian(T v);
    const std::uint8_t* Take(std::size_t n);
    template <typename T>
    T TakeBigEndian();
    std::span<const std::uint8_t> TakeUpTo(std::int64_t count);

    View view_;  // the position only
    Mode mode_;
    std::vector<std::uint8_t> data_;
};

}  // namespace vantrel::net
