---@meta
-- game.d.lua: what the game's scripts hand to the host, written by hand. The host calls these
-- functions by these exact names (letter case included); declaring them here lets an editor
-- flag a misspelt one, such as luaMain:OnConnectServer for luaMain:onConnectServer.

---The main table that framework/luaMain.lua defines. Every function is optional; all but
---getAudioManager are called as methods (the table first).
---@class LuaMain
luaMain = {}

---Once, after the main script ran.
function luaMain:start() end

---Called with no arguments at all (not as a method) right after start; returns the sound table.
---@return SoundTable
function luaMain.getAudioManager() end

---Every frame, before the network events of the frame are delivered.
function luaMain:update() end

---Once, when the app quits (also after a signal or a reached limit in the runner).
function luaMain:onApplicationQuit() end

---The connection to the game server is up.
---@param state integer 101
function luaMain:onConnectServer(state) end

---The connection was lost.
---@param state integer 103
function luaMain:onDisconnectServer(state) end

---A reconnect succeeded.
---@param state integer 104
function luaMain:OnReconnectServer(state) end

---The connection was closed on the game's own request.
---@param state integer 105
function luaMain:onUserDisconnectServer(state) end

---Connecting or reading failed.
---@param reason string what went wrong
function luaMain:OnConnectException(reason) end

---The table getAudioManager returns.
---@class SoundTable
local SoundTable = {}

---Plays a sound; buttons pass "click" when they name none.
---@param name string
---@param force boolean
function SoundTable:playSound(name, force) end

---The global table whose recieve function takes every message from the game server.
---@class ProtocolManagerTable
ProtocolManager = {}

---One received message, on the main thread, in the order they arrived.
---@param buf ByteBuffer a read buffer over the message's body
function ProtocolManager.recieve(buf) end
