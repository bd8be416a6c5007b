---@meta
-- net.d.lua is generated from the host's registration; do not edit.

---The message object of the server connection: a write buffer or a read buffer of big-endian values.
---@class ByteBuffer
---@field Position integer The current position.
ByteBuffer = {}

---A read buffer over the Lua string `bytes`; without it (or with nil) an empty write buffer.
---@param bytes? string
---@return ByteBuffer
function ByteBuffer.new(bytes) end

---Appends one byte (0..255).
---@param v integer
function ByteBuffer:WriteByte(v) end

---Appends 1 for true, 0 for false.
---@param v boolean
function ByteBuffer:WriteBoolean(v) end

---Appends a signed 16-bit value, big-endian.
---@param v integer
function ByteBuffer:WriteShort(v) end

---Appends a signed 32-bit value, big-endian.
---@param v integer
function ByteBuffer:WriteInt(v) end

---Appends a signed 64-bit value, big-endian.
---@param v integer
function ByteBuffer:WriteLong(v) end

---Appends a 32-bit IEEE 754 value, big-endian.
---@param v number
function ByteBuffer:WriteFloat(v) end

---Appends a 64-bit IEEE 754 value, big-endian.
---@param v number
function ByteBuffer:WriteDouble(v) end

---Appends a 16-bit byte count and the UTF-8 bytes (at most 32767).
---@param v string
function ByteBuffer:WriteString(v) end

---Appends a length field holding n + 1 and the n UTF-8 bytes; nil writes the length 0.
---@param str? string
function ByteBuffer:WriteUTF(str) end

---Appends `len` as a 1, 2 or 4-byte length field; returns the bytes written.
---@param len integer
---@return integer
function ByteBuffer:WriteLength(len) end

---Appends a 32-bit count and the bytes.
---@param v string
function ByteBuffer:WriteBytes(v) end

---Appends the bytes without a count.
---@param v string
function ByteBuffer:WriteBytesWithoutLen(v) end

---The same as WriteBytes.
---@param strBuffer string
function ByteBuffer:WriteBuffer(strBuffer) end

---Reads one byte (0..255).
---@return integer
function ByteBuffer:ReadByte() end

---Reads one byte; any non-zero byte is true.
---@return boolean
function ByteBuffer:ReadBoolean() end

---Reads a signed 16-bit value.
---@return integer
function ByteBuffer:ReadShort() end

---Reads a signed 32-bit value.
---@return integer
function ByteBuffer:ReadInt() end

---Reads a signed 64-bit value (exact beyond 2^53).
---@return integer
function ByteBuffer:ReadLong() end

---Reads a 32-bit IEEE 754 value.
---@return number
function ByteBuffer:ReadFloat() end

---Reads a 64-bit IEEE 754 value.
---@return number
function ByteBuffer:ReadDouble() end

---Reads a 16-bit count and that many UTF-8 bytes (what remains if fewer).
---@return string
function ByteBuffer:ReadString() end

---Reads the UTF string form: nil for the length 0, "" for 1.
---@return string?
function ByteBuffer:ReadUTF() end

---Reads a 1, 2 or 4-byte length field.
---@return integer
function ByteBuffer:ReadLength() end

---Reads a 32-bit count and that many bytes (what remains if fewer).
---@return string
function ByteBuffer:ReadBytes() end

---The same as ReadBytes.
---@return string
function ByteBuffer:ReadBuffer() end

---Write buffer: the whole content, whatever the position.
---@return string
function ByteBuffer:ToBytes() end

---Write buffer: pushes pending writes into the content.
function ByteBuffer:Flush() end

---Length of the content in bytes.
---@return integer
function ByteBuffer:GetStreamLen() end

---Byte count of `str` as WriteString writes it.
---@param str string
---@return integer
function ByteBuffer:StringBytesLen(str) end

---Drops the content; the buffer cannot be used afterwards.
function ByteBuffer:Close() end

---Ids of the connection events, as the socket client posts them.
---@enum EProtocolType
EProtocolType = {
    Connect = 101,
    Exception = 102,
    ConnectFailed = 103,
    Reconnect = 104,
    UserDisconnect = 105,
}

---The scripts' door to the game server; events arrive through Update.
---@class CNetworkManager
---@field Inst CNetworkManager? The one manager of the game. (static, read-only)
---@field MaxBodySize integer The largest body of a frame from the server, in bytes (16 MiB unless changed, at most 536870911); a larger length field ends the connection with event 102. (static)
CNetworkManager = {}

---A separate manager with its own connection; its events reach the same scripts.
---@return CNetworkManager
function CNetworkManager.new() end

---Prepares the connection; call once before anything else.
function CNetworkManager:Init() end

---Whether the connection is up.
---@return boolean
function CNetworkManager:IsConnected() end

---Resolves the host (blocking) and starts connecting: event 101 or 103.
---@param domainName string
---@param port integer
function CNetworkManager:SendConect(domainName, port) end

---Closes, then connects again to the last address: event 104 or 102.
function CNetworkManager:SendReconnect() end

---Sends the whole content of a write buffer as one frame; the buffer stays usable.
---@param buffer ByteBuffer
function CNetworkManager:SendMessage(buffer) end

---Closes the connection without an event.
function CNetworkManager:CloseConnect() end

---Queues an event (105 closes the connection, then onUserDisconnectServer).
---@param eventId integer
---@param byteBuffer? ByteBuffer
function CNetworkManager:AddEvent(eventId, byteBuffer) end

---Delivers every queued event now, in order (also when called from a handler).
function CNetworkManager:Update() end

---Calls the global function moudle.funcName with the buffer, when it exists; its error reaches the caller.
---@param moudle string
---@param funcName string
---@param buffer? ByteBuffer
function CNetworkManager:CallMessageRecieve(moudle, funcName, buffer) end
