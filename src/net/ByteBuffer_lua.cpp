// Script binding of ByteBuffer: `ByteBuffer.new()` makes a write buffer, `ByteBuffer.new(bytes)`
// a read buffer over a Lua string; byte arrays are Lua strings in both directions.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/ByteBuffer.h"
#include "net/NetBindings.h"
#include "net/Utf8.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::detail {
namespace {

// Views the characters as unsigned bytes without copying, so the span is valid only while the
// storage behind `s` is. The size travels with the pointer, so a Lua string containing zero bytes
// keeps its full length.
std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Text read from a buffer, for the script string made from it at once: the bytes themselves
// when they are well-formed UTF-8 already (no copy), else the repaired text.
std::string_view Text(std::span<const std::uint8_t> bytes) {
    // On this path the result points straight into the storage behind `bytes`. For the read
    // methods below that is the buffer's own content, so the script string has to be made before
    // the buffer is closed or destroyed.
    if (utf8::IsWellFormed(bytes)) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    // The returned view must outlive this call, which a plain local string could not offer. Each
    // thread has one such string, so the next malformed text on the same thread overwrites what an
    // earlier view refers to. Two results of this function must therefore not be held side by
    // side.
    thread_local std::string repaired;
    // The string keeps its text between calls, and without this the previous repaired text would
    // stay in front of the new one.
    repaired.clear();
    utf8::AppendDecoded(bytes, repaired);
    return repaired;
}

}  // namespace

// Builds the script class in one chain, where each `Doc` describes the entry just before it, so
// the two must be moved together. Methods whose C++ signature suits scripts are bound directly.
// Lambdas stand where something has to be adapted: byte strings become spans through `AsBytes`,
// decoded text passes through `Text`, the `Position` overloads are told apart, and the static
// `StringBytesLen` takes an unused object so that it can be called like a method.
void RegisterByteBuffer(lua::LuaState& state) {
    lua::Class<ByteBuffer>(state, "ByteBuffer")
        .Doc(
            "The message object of the server connection: a write buffer or a read buffer of "
            "big-endian values.")
        .Factory(
            [](std::optional<std::string_view> data) {
                // The test asks whether an argument is present, not whether it has content:
                // `ByteBuffer.new("")` gives a read buffer of length 0, whose first `ReadByte`
                // fails, while `ByteBuffer.new()` gives a writer. `AsBytes` selects the span
                // constructor, which copies, so the buffer does not depend on the Lua string
                // afterwards.
                return data ? std::make_shared<ByteBuffer>(AsBytes(*data))
                            : std::make_shared<ByteBuffer>();
            },
            lua::Defaults(std::optional<std::string_view>()))
        .Doc(
            "A read buffer over the Lua string `bytes`; without it (or with nil) an empty write "
            "buffer.",
            "bytes")
        // A received message's buffer lives in its script value with its bytes; one the host
        // keeps moves to the heap.
        .Adopt([](const ByteBuffer& b) { return std::make_shared<ByteBuffer>(b.Owned()); })
        .Method("WriteByte", &ByteBuffer::WriteByte)
        .Doc("Appends one byte (0..255).", "v")
        .Method("WriteBoolean", &ByteBuffer::WriteBoolean)
        .Doc("Appends 1 for true, 0 for false.", "v")
        .Method("WriteShort", &ByteBuffer::WriteShort)
        .Doc("Appends a signed 16-bit value, big-endian.", "v")
        .Method("WriteInt", &ByteBuffer::WriteInt)
        .Doc("Appends a signed 32-bit value, big-endian.", "v")
        .Method("WriteLong", &ByteBuffer::WriteLong)
        .Doc("Appends a signed 64-bit value, big-endian.", "v")
        .Method("WriteFloat", &ByteBuffer::WriteFloat)
        .Doc("Appends a 32-bit IEEE 754 value, big-endian.", "v")
        .Method("WriteDouble", &ByteBuffer::WriteDouble)
        .Doc("Appends a 64-bit IEEE 754 value, big-endian.", "v")
        .Method("WriteString", &ByteBuffer::WriteString)
        .Doc("Appends a 16-bit byte count and the UTF-8 bytes (at most 32767).", "v")
        .Method("WriteUTF", &ByteBuffer::WriteUTF)
        .Doc("Appends a length field holding n + 1 and the n UTF-8 bytes; nil writes the length 0.",
             "str")
        .Method("WriteLength", &ByteBuffer::WriteLength)
        .Doc("Appends `len` as a 1, 2 or 4-byte length field; returns the bytes written.", "len")
        .Method("WriteBytes", [](ByteBuffer& b, std::string_view v) { b.WriteBytes(AsBytes(v)); })
        .Doc("Appends a 32-bit count and the bytes.", "v")
        .Method("WriteBytesWithoutLen",
                [](ByteBuffer& b, std::string_view v) { b.WriteBytesWithoutLen(AsBytes(v)); })
        .Doc("Appends the bytes without a count.", "v")
        .Method("WriteBuffer", &ByteBuffer::WriteBuffer)
        .Doc("The same as WriteBytes.", "strBuffer")
        .Method("ReadByte", &ByteBuffer::ReadByte)
        .Doc("Reads one byte (0..255).")
        .Method("ReadBoolean", &ByteBuffer::ReadBoolean)
        .Doc("Reads one byte; any non-zero byte is true.")
        .Method("ReadShort", &ByteBuffer::ReadShort)
        .Doc("Reads a signed 16-bit value.")
        .Method("ReadInt", &ByteBuffer::ReadInt)
        .Doc("Reads a signed 32-bit value.")
        .Method("ReadLong", &ByteBuffer::ReadLong)
        .Doc("Reads a signed 64-bit value (exact beyond 2^53).")
        .Method("ReadFloat", &ByteBuffer::ReadFloat)
        .Doc("Reads a 32-bit IEEE 754 value.")
        .Method("ReadDouble", &ByteBuffer::ReadDouble)
        .Doc("Reads a 64-bit IEEE 754 value.")
        .Method("ReadString", [](ByteBuffer& b) { return Text(b.ReadStringBytes()); })
        .Doc("Reads a 16-bit count and that many UTF-8 bytes (what remains if fewer).")
        .Method("ReadUTF",
                [](ByteBuffer& b) -> std::optional<std::string_view> {
                    // Uses the undecoded form so that well-formed text reaches the script without
                    // an intermediate `std::string`. A length field of 6 gives a span of 5 bytes
                    // here.
                    const auto bytes = b.ReadUTFBytes();
                    // Tests for a missing value, not for an empty span. Length 1 yields a span of
                    // 0 bytes and must go on to become "", while only length 0 ends here as nil.
                    if (!bytes) {
                        return std::nullopt;
                    }
                    // The view stays valid after `bytes` goes out of scope, because it refers to
                    // the buffer's content or to the thread's repaired string, not to this local.
                    return Text(*bytes);
                })
        .Doc("Reads the UTF string form: nil for the length 0, \"\" for 1.")
        .Method("ReadLength", &ByteBuffer::ReadLength)
        .Doc("Reads a 1, 2 or 4-byte length field.")
        .Method("ReadBytes", &ByteBuffer::ReadBytes)
        .Doc("Reads a 32-bit count and that many bytes (what remains if fewer).")
        .Method("ReadBuffer", &ByteBuffer::ReadBuffer)
        .Doc("The same as ReadBytes.")
        .Method("ToBytes", &ByteBuffer::ToBytes)
        .Doc("Write buffer: the whole content, whatever the position.")
        .Method("Flush", &ByteBuffer::Flush)
        .Doc("Write buffer: pushes pending writes into the content.")
        .Method("GetStreamLen", &ByteBuffer::GetStreamLen)
        .Doc("Length of the content in bytes.")
        .Property(
            "Position", [](const ByteBuffer& b) { return b.Position(); },
            [](ByteBuffer& b, std::int64_t v) { b.Position(v); })
        .Doc("The current position.")
        .Method("StringBytesLen",
                [](const ByteBuffer&, std::string_view s) { return ByteBuffer::StringBytesLen(s); })
        .Doc("Byte count of `str` as WriteString writes it.", "str")
        .Method("Close", &ByteBuffer::Close)
        .Doc("Drops the content; the buffer cannot be used afterwards.");
}

}  // namespace vantrel::detail
