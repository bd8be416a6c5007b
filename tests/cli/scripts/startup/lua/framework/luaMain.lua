-- Start-up order, the arguments of every luaMain entry and the connection entry names.
local cjson = require "cjson"
luaMain = {}
local audio = {}
local frames = 0

function audio:playSound(name, force)
    print("playSound self=" .. tostring(self == audio) .. " " .. name .. " " .. tostring(force))
end

function luaMain:start()
    print("start self=" .. tostring(self == luaMain))
    print("isInitFramework=" .. tostring(CApp.Inst.isInitFramework))
    print("cjson " .. cjson.encode({ a = 1 }))
end

function luaMain.getAudioManager(...)
    print("getAudioManager args=" .. select("#", ...))
    return audio
end

function luaMain:update()
    frames = frames + 1
    print("update frame " .. frames .. " self=" .. tostring(self == luaMain))
    if frames == 1 then
        print("isInitFramework=" .. tostring(CApp.Inst.isInitFramework))
        local manager = CLuaManager.Inst
        manager:OnConnectServer(101)
        manager:OnDisconnectServer(103)
        manager:OnUserDisconnectServer(105)
        manager:OnReconnectServer(104)
        manager:OnConnectException("reset by peer")
        manager:PlaySound("click", false)
    end
end

function luaMain:onConnectServer(state) print("onConnectServer " .. state) end
function luaMain:onDisconnectServer(state) print("onDisconnectServer " .. state) end
function luaMain:onUserDisconnectServer(state) print("onUserDisconnectServer " .. state) end
function luaMain:OnReconnectServer(state) print("OnReconnectServer " .. state) end
function luaMain:OnConnectException(reason) print("OnConnectException " .. reason) end
-- Lower-case twins that the host must not call.
function luaMain:onReconnectServer() print("wrong entry onReconnectServer") end
function luaMain:onConnectException() print("wrong entry onConnectException") end

function luaMain:onApplicationQuit()
    print("onApplicationQuit self=" .. tostring(self == luaMain))
end
