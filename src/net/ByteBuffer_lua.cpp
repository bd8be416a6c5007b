// Script binding of ByteBuffer: `ByteBuffer.new()` makes a write buffer, `ByteBuffer.new(bytes)`
// a read buffer over a Lua string; byte arrays are Lua strings in both directions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/ByteBuffer.h"
#include "net/NetBindings.h"
#include "net/Utf8.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaCompiled.h"

namespace vantrel::net::detail {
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

// Whether `n` bytes at `bytes` are well-formed UTF-8, for the compiled readers below: such text
// goes to the script as it is, any other is left to the bound method, which repairs it.
int WellFormed(const std::uint8_t* bytes, std::size_t n) noexcept {
    return utf8::IsWellFormed({bytes, n}) ? 1 : 0;
}

// Readers of received messages that the JIT compiles into the script that calls them: a script
// reads a message with a few calls per field, and a bound method costs a trip out of compiled
// code and through the generic argument dispatch each. On a buffer over borrowed bytes (every
// received message) they decode the values from the bytes themselves, through the buffer's View.
// The layouts are the wire's, as ByteBuffer.cpp decodes them: big-endian, signed 16/32-bit counts
// and numbers, the 1/2/4-byte length scheme, IEEE 754 bit patterns. Anything else (another kind of
// buffer, a bad self, too few bytes, a bad count or length, malformed text, a 64-bit value beyond
// 2^53) goes to the bound method with the position untouched, so results and error texts are
// those of the bound method.
constexpr const char* kCompiledReaders = R"lua(
local methods, object, wellFormed = ...
local ffi, bit = require("ffi"), require("bit")
local cast, string, tonumber = ffi.cast, ffi.string, tonumber
local bor, lshift = bit.bor, bit.lshift
wellFormed = cast("int (*)(const uint8_t *, size_t)", wellFormed)
local views = ffi.typeof("struct { const uint8_t *data; int64_t size; int64_t pos; } *")
-- Bit patterns of floating-point values, with the host's order of the two words of a double.
local bits = ffi.new("union { int32_t w[2]; float f; double d; }")
local high, low = 0, 1
if ffi.abi("le") then high, low = 1, 0 end

-- The View of a received message with at least n bytes at its position, the position and the
-- bytes left there; nil for anything else (a ByteBuffer's View holds no bytes).
local function open(self, n)
  local p = object(self)
  if p == nil then return nil end
  local v = cast(views, p)
  if v.data == nil then return nil end
  local pos = tonumber(v.pos)
  local left = tonumber(v.size) - pos
  if left < n then return nil end
  return v, pos, left
end

local function be16(b) return b[0] * 256 + b[1] end
local function be32(b) return bor(lshift(b[0], 24), lshift(b[1], 16), lshift(b[2], 8), b[3]) end

-- A length field of at most `left` bytes: its value and size; nil when it is bad or cut short.
local function length(b, left)
  local first = b[0]
  if first >= 0x80 then return first - 0x80, 1 end
  if first >= 0x40 then
    if left >= 2 then return be16(b) - 0x4000, 2 end
  elseif first >= 0x20 then
    if left >= 4 then return be32(b) - 0x20000000, 4 end
  end
  return nil
end

-- Fixed-width values: the byte count and the decoder (nil: leave it to the bound method).
local fixed = {
  ReadByte = { 1, function(b) return b[0] end },
  ReadBoolean = { 1, function(b) return b[0] ~= 0 end },
  ReadShort = { 2, function(b)
    local v = be16(b)
    if v >= 0x8000 then v = v - 0x10000 end
    return v
  end },
  ReadInt = { 4, be32 },
  ReadLong = { 8, function(b)
    -- Exact as a number from -2^53 to 2^53; beyond, the bound method makes a boxed integer.
    local hi, lo = be32(b), be32(b + 4) % 0x100000000
    if (hi > -0x200000 and hi < 0x200000) or ((hi == 0x200000 or hi == -0x200000) and lo == 0) then
      return hi * 0x100000000 + lo
    end
    return nil
  end },
  ReadFloat = { 4, function(b)
    bits.w[0] = be32(b)
    return bits.f
  end },
  ReadDouble = { 8, function(b)
    bits.w[high], bits.w[low] = be32(b), be32(b + 4)
    return bits.d
  end },
}

local readers = {}
for name, def in pairs(fixed) do
  local bound, n, decode = methods[name], def[1], def[2]
  readers[name] = function(self)
    local v, pos = open(self, n)
    if v ~= nil then
      local value = decode(v.data + pos)
      if value ~= nil then
        v.pos = pos + n
        return value
      end
    end
    return bound(self)
  end
end

local readLength = methods.ReadLength
function readers.ReadLength(self)
  local v, pos, left = open(self, 1)
  if v ~= nil then
    local len, used = length(v.data + pos, left)
    if len ~= nil then
      v.pos = pos + used
      return len
    end
  end
  return readLength(self)
end

local readString = methods.ReadString
function readers.ReadString(self)
  local v, pos, left = open(self, 2)
  if v ~= nil then
    local b = v.data + pos + 2
    local count = be16(b - 2)
    if count < 0x8000 then
      if count > left - 2 then count = left - 2 end
      if wellFormed(b, count) ~= 0 then
        v.pos = pos + 2 + count
        return string(b, count)
      end
    end
  end
  return readString(self)
end

local readUTF = methods.ReadUTF
function readers.ReadUTF(self)
  local v, pos, left = open(self, 1)
  if v ~= nil then
    local len, used = length(v.data + pos, left)
    if len == 0 then
      v.pos = pos + used
      return nil
    end
    if len ~= nil and len - 1 <= left - used then
      local b = v.data + pos + used
      if wellFormed(b, len - 1) ~= 0 then
        v.pos = pos + used + len - 1
        return string(b, len - 1)
      end
    end
  end
  return readUTF(self)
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
        // A received message's buffer lives in its script value as a View with its bytes; it
        // moves to the heap as a ByteBuffer that owns a copy of them.
        .Adopt<ByteBuffer::View>([](const ByteBuffer::View& v) {
            auto b = std::make_shared<ByteBuffer>(
                std::span<const std::uint8_t>(v.data, static_cast<std::size_t>(v.size)));
            b->Position(v.pos);
            return b;
        })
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
    // The compiled readers find the View at the object's address, in a ByteBuffer as in the
    // compact form of a received message.
    if (ByteBuffer::ViewOffset() != 0) {
        throw std::logic_error("a ByteBuffer must begin with its View");
    }
    lua::CompiledMethods<ByteBuffer>(state, "=(buffer readers)", kCompiledReaders,
                                     {reinterpret_cast<void*>(&WellFormed)});
}

}  // namespace vantrel::net::detail
