---@meta
-- util.d.lua is generated from the host's registration; do not edit.

---Game utilities: the native bridge, the host's request routines and calls into the scripts by module and function name.
---@class CGameUtils
CGameUtils = {}

---Calls the static Java method `funcName` of `className`; without `param` (or with nil) no argument is passed.
---@param className string
---@param funcName string
---@overload fun(className: string, funcName: string, p3?: string)
function CGameUtils.CallNativeFunction(className, funcName) end

---The same for a Java method that returns a string; returns that string.
---@param className string
---@param funcName string
---@return string
---@overload fun(className: string, funcName: string, p3?: string): string
function CGameUtils.CallNativeFunction2(className, funcName) end

---`CApp.Inst:GetServerTime(...)`: POSTs `jsonData` and calls `luaFunc` once with the reply or ""; an error while no host runs.
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@param luaFunc function
function CGameUtils.GetServerTime(url, jsonData, headers, luaFunc) end

---`CApp.Inst:DowloadGlobalCfg(...)`: GET or POST under a 20-second stall watchdog; calls `luaFunc` once with the reply or ""; an error while no host runs.
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@param luaFunc function
function CGameUtils.DowloadGlobalCfg(url, jsonData, headers, luaFunc) end

---`CApp.Inst:ShowAlertDialog(...)`.
---@param title string
---@param message string
---@param confirmText string
---@param cancelText string
function CGameUtils.ShowAlertDialog(title, message, confirmText, cancelText) end

---Calls the global function `module.func` (every "(Clone)" removed) with `args` as its one argument; its first result as an array, or nil.
---@param module string
---@param func string
---@param args any[]
---@return any[]?
function CGameUtils.CallMethod(module, func, args) end
