---@meta
-- Editor definitions of the server connection (see net.md).

---@class ByteBuffer
---@field Position integer
ByteBuffer = {}
---@param bytes? string read buffer over these bytes; nil or absent: an empty write buffer
---@return ByteBuffer
function ByteBuffer.new(bytes) end
---@param v integer
function ByteBuffer:WriteByte(v) end
---@param v boolean
function ByteBuffer:WriteBoolean(v) end
---@param v integer
function ByteBuffer:WriteShort(v) end
---@param v integer
function ByteBuffer:WriteInt(v) end
---@param v integer
function ByteBuffer:WriteLong(v) end
---@param v number
function ByteBuffer:WriteFloat(v) end
---@param v number
function ByteBuffer:WriteDouble(v) end
---@param v string
function ByteBuffer:WriteString(v) end
---@param str string|nil
function ByteBuffer:WriteUTF(str) end
---@param len integer
---@return integer
function ByteBuffer:WriteLength(len) end
---@param v string
function ByteBuffer:WriteBytes(v) end
---@param v string
function ByteBuffer:WriteBytesWithoutLen(v) end
---@param strBuffer string
function ByteBuffer:WriteBuffer(strBuffer) end
---@return integer
function ByteBuffer:ReadByte() end
---@return boolean
function ByteBuffer:ReadBoolean() end
---@return integer
function ByteBuffer:ReadShort() end
---@return integer
function ByteBuffer:ReadInt() end
---@return integer
function ByteBuffer:ReadLong() end
---@return number
function ByteBuffer:ReadFloat() end
---@return number
function ByteBuffer:ReadDouble() end
---@return string
function ByteBuffer:ReadString() end
---@return string|nil
function ByteBuffer:ReadUTF() end
---@return integer
function ByteBuffer:ReadLength() end
---@return string
function ByteBuffer:ReadBytes() end
---@return string
function ByteBuffer:ReadBuffer() end
---@return string
function ByteBuffer:ToBytes() end
function ByteBuffer:Flush() end
---@return integer
function ByteBuffer:GetStreamLen() end
---@param str string
---@return integer
function ByteBuffer:StringBytesLen(str) end
function ByteBuffer:Close() end

---@enum EProtocolType
EProtocolType = {
    Connect = 101,
    Exception = 102,
    ConnectFailed = 103,
    Reconnect = 104,
    UserDisconnect = 105,
}

---@class CNetworkManager
---@field Inst CNetworkManager
CNetworkManager = {}
---@return CNetworkManager
function CNetworkManager.new() end
function CNetworkManager:Init() end
---@return boolean
function CNetworkManager:IsConnected() end
---@param domainName string
---@param port integer
function CNetworkManager:SendConect(domainName, port) end
function CNetworkManager:SendReconnect() end
---@param buffer ByteBuffer
function CNetworkManager:SendMessage(buffer) end
function CNetworkManager:CloseConnect() end
---@param eventId integer
---@param byteBuffer ByteBuffer|nil
function CNetworkManager:AddEvent(eventId, byteBuffer) end
function CNetworkManager:Update() end
---@param moudle string
---@param funcName string
---@param buffer ByteBuffer
function CNetworkManager:CallMessageRecieve(moudle, funcName, buffer) end

---@class ProtocolManager
ProtocolManager = {}
---Receives every message body from the game server (main thread).
---@param buf ByteBuffer
function ProtocolManager.recieve(buf) end
