// Script binding of ByteBuffer: `ByteBuffer.new()` makes a write buffer, `ByteBuffer.new(bytes)`
// a read buffer over a Lua string; byte arrays are Lua strings in both directions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/ByteBuffer.h"
#include "net/NetBindings.h"
#include "net/Utf8.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaCompiled.h"

namespace vantrel::detail {
namespace {

std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Text read from a buffer, for the script string made from it at once: the bytes themselves
// when they are well-formed UTF-8 already (no copy), else the repaired text.
std::string_view Text(std::span<const std::uint8_t> bytes) {
    if (utf8::IsWellFormed(bytes)) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    thread_local std::string repaired;
    repaired.clear();
    utf8::AppendDecoded(bytes, repaired);
    return repaired;
}

// The reads that the compiled readers below serve, in the order of their numbers.
constexpr std::array<const char*, 11> kCompiledReads = {
    "ReadByte",   "ReadBoolean", "ReadShort",  "ReadInt", "ReadLong", "ReadFloat",
    "ReadDouble", "ReadLength",  "ReadString", "ReadUTF", nullptr};

// What CompiledRead hands back: a number, a boolean (as 0 or 1), a text, nil, or nothing (the
// bound method must run: it raises the error or makes the value itself).
enum CompiledResult : int { kBound = 0, kNumber = 1, kBoolean = 2, kText = 3, kNil = 4 };

// One read of a compiled reader, read number `op` of kCompiledReads (1-based). A read that fails
// puts the position back, so that the bound method runs on the buffer as the script left it.
int CompiledRead(void* object, int op, double* number, const char** text,
                 std::size_t* size) noexcept {
    auto& b = *static_cast<ByteBuffer*>(object);
    if (!b.IsReader()) {
        return kBound;
    }
    const std::int64_t start = b.Position();
    const auto giveText = [&](std::span<const std::uint8_t> bytes) {
        const std::string_view t = Text(bytes);
        *text = t.data();
        *size = t.size();
        return kText;
    };
    try {
        switch (op) {
            case 1:
                *number = b.ReadByte();
                return kNumber;
            case 2:
                *number = b.ReadBoolean() ? 1 : 0;
                return kBoolean;
            case 3:
                *number = b.ReadShort();
                return kNumber;
            case 4:
                *number = b.ReadInt();
                return kNumber;
            case 5: {
                // Beyond 2^53 the bound method makes a boxed 64-bit integer.
                constexpr std::int64_t kExact = std::int64_t{1} << 53;
                const std::int64_t v = b.ReadLong();
                if (v >= -kExact && v <= kExact) {
                    *number = static_cast<double>(v);
                    return kNumber;
                }
                break;
            }
            case 6:
                *number = b.ReadFloat();
                return kNumber;
            case 7:
                *number = b.ReadDouble();
                return kNumber;
            case 8:
                *number = b.ReadLength();
                return kNumber;
            case 9:
                return giveText(b.ReadStringBytes());
            case 10: {
                const auto bytes = b.ReadUTFBytes();
                return bytes ? giveText(*bytes) : kNil;
            }
            default:
                break;
        }
    } catch (...) {
        // The bound method raises it again, with its own text.
    }
    b.Position(start);
    return kBound;
}

// Readers of received messages that the JIT compiles into the script that calls them: a script
// reads a message with a few calls per field, and a bound method costs a trip out of compiled
// code and through the generic argument dispatch each. Anything but a read that succeeds goes to
// the bound method, so results and error texts are those of the bound method.
constexpr const char* kCompiledReaders = R"lua(
local methods, object, read, names = ...
local ffi = require("ffi")
local string = ffi.string
read = ffi.cast("int (*)(void *, int, double *, const char **, size_t *)", read)
names = ffi.cast("const char **", names)
local number, text, size = ffi.new("double[1]"), ffi.new("const char *[1]"), ffi.new("size_t[1]")
local readers = {}
local op = 0
while names[op] ~= nil do
  local bound, n = methods[string(names[op])], op + 1
  readers[string(names[op])] = function(self)
    local p = object(self)
    if p ~= nil then
      local got = read(p, n, number, text, size)
      if got == 1 then return number[0] end
      if got == 2 then return number[0] ~= 0 end
      if got == 3 then return string(text[0], size[0]) end
      if got == 4 then return nil end
    end
    return bound(self)
  end
  op = n
end
return readers
)lua";

}  // namespace

void RegisterByteBuffer(lua::LuaState& state) {
    lua::Class<ByteBuffer>(state, "ByteBuffer")
        .Doc(
            "The message object of the server connection: a write buffer or a read buffer of "
            "big-endian values.")
        .Factory(
            [](std::optional<std::string_view> data) {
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
                    const auto bytes = b.ReadUTFBytes();
                    if (!bytes) {
                        return std::nullopt;
                    }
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
    lua::CompiledMethods<ByteBuffer>(
        state, "=(buffer readers)", kCompiledReaders,
        {reinterpret_cast<void*>(&CompiledRead), const_cast<const char**>(kCompiledReads.data())});
}

}  // namespace vantrel::detail
