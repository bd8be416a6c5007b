---@meta
-- Editor definitions of the application host, Lua manager and utilities (see app.md).

---@class CApp
---@field Inst CApp|nil
---@field isInitFramework boolean
CApp = {}
---@param t table|nil
function CApp.SetApplicationPauseLuaTable(t) end
---@param str? string
function CApp:Init(str) end
function CApp:StartFramework() end
---@param title string
---@param message string
---@param confirmText string
---@param cancelText string
function CApp:ShowAlertDialog(title, message, confirmText, cancelText) end
---@param param string
function CApp:AndroidCallLua(param) end

---@class CLuaManager
---@field Inst CLuaManager
CLuaManager = {}
function CLuaManager:Update() end
---@param netState integer
function CLuaManager:OnConnectServer(netState) end
---@param netState integer
function CLuaManager:OnDisconnectServer(netState) end
---@param netState integer
function CLuaManager:OnUserDisconnectServer(netState) end
---@param netState integer
function CLuaManager:OnReconnectServer(netState) end
---@param reason string
function CLuaManager:OnConnectException(reason) end
---@param name string
---@param force boolean
function CLuaManager:PlaySound(name, force) end
function CLuaManager:GameQuit() end
---@param name string
---@param args any[]
---@return any[]|nil
function CLuaManager:CallLuaFunction(name, args) end

---@class CFrameworkUtils
---@field LuaPath string
CFrameworkUtils = {}
---@param isDebug boolean
---@return string
function CFrameworkUtils.ExternalResPath(isDebug) end
---@return string
function CFrameworkUtils.AppContentPath() end
---@return integer
function CFrameworkUtils.GetPlatform() end
---@return string
function CFrameworkUtils.GetLocalVersion() end
---@param file string
---@return string
function CFrameworkUtils.Md5file(file) end
---@param file string
---@return integer
function CFrameworkUtils.LenOfFile(file) end
---@param source string
---@return string
function CFrameworkUtils.Md5(source) end
---@param sourceStr string
---@return string
function CFrameworkUtils.HashToMD5Hex(sourceStr) end

---@class CGameUtils
CGameUtils = {}
---@param className string
---@param funcName string
---@param param? string
function CGameUtils.CallNativeFunction(className, funcName, param) end
---@param className string
---@param funcName string
---@param param? string
---@return string
function CGameUtils.CallNativeFunction2(className, funcName, param) end
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@param luaFunc fun(text: string)
function CGameUtils.GetServerTime(url, jsonData, headers, luaFunc) end
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@param luaFunc fun(text: string)
function CGameUtils.DowloadGlobalCfg(url, jsonData, headers, luaFunc) end
---@param title string
---@param message string
---@param confirmText string
---@param cancelText string
function CGameUtils.ShowAlertDialog(title, message, confirmText, cancelText) end
---@param module string
---@param func string
---@param args any[]
---@return any[]|nil
function CGameUtils.CallMethod(module, func, args) end
