---@meta
-- app.d.lua is generated from the host's registration; do not edit.

---The application host: starts the framework, drives the scripts every frame and forwards the back key, pause, resume and quit to them.
---@class CApp
---@field Inst CApp? The running host; nil before its first frame. (static, read-only)
---@field isInitFramework boolean True once the framework is up.
CApp = {}

---Stores the table that receives `onBtnClickEscape` (back key) and `updateLoginTime` (return to the foreground); nil clears it.
---@param t? table
function CApp.SetApplicationPauseLuaTable(t) end

---The host's set-up (already done on its first frame); a second start is refused with an error log line and changes nothing.
---@param str? string
function CApp:Init(str) end

---Starts the Lua manager and the resource manager (already done on the first frame); a second start is refused with an error log line and changes nothing.
function CApp:StartFramework() end

---Asks the native activity for a two-button alert (`showAlertDialog`, the four texts joined by "," without escaping).
---@param title string
---@param message string
---@param confirmText string
---@param cancelText string
function CApp:ShowAlertDialog(title, message, confirmText, cancelText) end

---Entry point of a native message: logs "Pelko " and the number of "|"-separated parts.
---@param param string
function CApp:AndroidCallLua(param) end

---POSTs `jsonData` to `url` and calls `luaFunc` once with the reply, or with "" on failure (then also the analytics event "dot_158").
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@param luaFunc? function
function CApp:GetServerTime(url, jsonData, headers, luaFunc) end

---GET (empty `jsonData`) or POST to `url`; calls `luaFunc` once with the reply, or with "" on failure or after more than 20 seconds without progress.
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@param luaFunc? function
function CApp:DowloadGlobalCfg(url, jsonData, headers, luaFunc) end

---The Lua manager: the host's named entry points into the main table `luaMain`, the audio table and global script functions.
---@class CLuaManager
---@field Inst CLuaManager? The one manager. (static, read-only)
CLuaManager = {}

---Calls `luaMain:update()`.
function CLuaManager:Update() end

---Calls `luaMain:onConnectServer(netState)`.
---@param netState integer
function CLuaManager:OnConnectServer(netState) end

---Calls `luaMain:onDisconnectServer(netState)`.
---@param netState integer
function CLuaManager:OnDisconnectServer(netState) end

---Calls `luaMain:onUserDisconnectServer(netState)`.
---@param netState integer
function CLuaManager:OnUserDisconnectServer(netState) end

---Calls `luaMain:OnReconnectServer(netState)` (capital O).
---@param netState integer
function CLuaManager:OnReconnectServer(netState) end

---Calls `luaMain:OnConnectException(reason)` (capital O).
---@param reason string
function CLuaManager:OnConnectException(reason) end

---Calls `playSound(name, force)` on the audio table.
---@param name string
---@param force boolean
function CLuaManager:PlaySound(name, force) end

---Calls `luaMain:onApplicationQuit()`.
function CLuaManager:GameQuit() end

---Calls the global function `name` (dotted names reach into tables) with `args` as its one argument; its first result as an array, nil when it returns nothing or does not exist.
---@param name string
---@param args any[]
---@return any[]?
function CLuaManager:CallLuaFunction(name, args) end

---Framework paths and file utilities.
---@class CFrameworkUtils
---@field LuaPath string The script directory below the data directory. (static, read-only)
CFrameworkUtils = {}

---The data directory (with `true` on a desktop platform, the development folder).
---@param isDebug boolean
---@return string
function CFrameworkUtils.ExternalResPath(isDebug) end

---The packaged resources of the installed app.
---@return string
function CFrameworkUtils.AppContentPath() end

---The platform number (12).
---@return integer
function CFrameworkUtils.GetPlatform() end

---The data directory's `version.txt` without line breaks, trimmed; an error when it is missing.
---@return string
function CFrameworkUtils.GetLocalVersion() end

---MD5 of the file's bytes, 32 lower-case hex digits; errors read "md5file() fail, error:...".
---@param file string
---@return string
function CFrameworkUtils.Md5file(file) end

---The file's length in bytes; an error when it is missing.
---@param file string
---@return integer
function CFrameworkUtils.LenOfFile(file) end

---MD5 of the string's bytes, 32 lower-case hex digits.
---@param source string
---@return string
function CFrameworkUtils.Md5(source) end

---MD5 of the string's bytes, 32 lower-case hex digits (the same as `Md5`).
---@param sourceStr string
---@return string
function CFrameworkUtils.HashToMD5Hex(sourceStr) end
