-- The example game's main script: it logs every entry point the host calls, shows a few host
-- classes at work, and quits after three seconds of game time.
local cjson = require "cjson"

luaMain = {}

local audio = {}
local pause = {}
local frames = 0
local quitAt = 3.0

function audio:playSound(name, force)
    print("hello: audio:playSound(" .. name .. ", " .. tostring(force) .. ")")
end

function pause:onBtnClickEscape()
    print("hello: pause:onBtnClickEscape()")
end

function pause:updateLoginTime()
    print("hello: pause:updateLoginTime()")
end

function luaMain:start()
    print("hello: luaMain:start()")
    print("hello: data directory " .. CFrameworkUtils.ExternalResPath(false))
    print("hello: resource version " .. CFrameworkUtils.GetLocalVersion())
    print("hello: md5('hello') = " .. CFrameworkUtils.Md5("hello"))
    print("hello: cjson " .. cjson.encode({ game = "hello", frameRate = 30 }))
    -- Present once the hot update to resource version 1.0.0.2 has run.
    local updated, update = pcall(require, "hello_update")
    print("hello: hot update script " .. (updated and ("version " .. update.version) or "absent"))
    CApp.SetApplicationPauseLuaTable(pause)
end

function luaMain.getAudioManager()
    print("hello: luaMain.getAudioManager()")
    return audio
end

function luaMain:update()
    frames = frames + 1
    if frames == 1 then
        print("hello: luaMain:update() (first frame)")
        CLuaManager.Inst:PlaySound("click", false)
    elseif frames % 30 == 0 then
        print("hello: luaMain:update() frame " .. frames)
    end
    if Time.time >= quitAt then
        print("hello: quitting after " .. frames .. " frames")
        quitAt = math.huge
        Application.Quit()
    end
end

function luaMain:onConnectServer(state) print("hello: luaMain:onConnectServer(" .. state .. ")") end
function luaMain:onDisconnectServer(state) print("hello: luaMain:onDisconnectServer(" .. state .. ")") end
function luaMain:onUserDisconnectServer(state) print("hello: luaMain:onUserDisconnectServer(" .. state .. ")") end
function luaMain:OnReconnectServer(state) print("hello: luaMain:OnReconnectServer(" .. state .. ")") end
function luaMain:OnConnectException(reason) print("hello: luaMain:OnConnectException(" .. reason .. ")") end

function luaMain:onApplicationQuit()
    print("hello: luaMain:onApplicationQuit()")
end
