-- The example game's main script: it logs every entry point the host calls, shows a few host
-- classes at work, sends one message to the game server, and quits once the server has echoed
-- it (or the connection failed).
local cjson = require "cjson"

luaMain = {}

local audio = {}
local pause = {}
local frames = 0
local serverDone = false -- the echo came back, or there is no connection to wait for
local quitting = false
local giveUpAt = math.huge -- when to stop waiting for the server (os.time())

function audio:playSound(name, force)
    print("hello: audio:playSound(" .. name .. ", " .. tostring(force) .. ")")
end

function pause:onBtnClickEscape()
    print("hello: pause:onBtnClickEscape()")
end

function pause:updateLoginTime()
    print("hello: pause:updateLoginTime()")
end

-- ---- the game server ----

-- The native side knows the server's address ("HOST:PORT"); without one the chat server's
-- default address is used.
local function connectToServer()
    local address = CGameUtils.CallNativeFunction2("com.vantrel.player.PlayerActivity", "GetGameServer")
    local host, port = address:match("^(.+):(%d+)$")
    host, port = host or "127.0.0.1", tonumber(port) or 9100
    print("hello: connecting to " .. host .. ":" .. port)
    CNetworkManager.Inst:Init()
    -- Connecting goes on in the background; the outcome arrives in a later frame as
    -- luaMain:onConnectServer(101) or luaMain:onDisconnectServer(103).
    CNetworkManager.Inst:SendConect(host, port)
    -- The wait is measured on the wall clock: with a fixed frame step the runner may play
    -- many seconds of game time in one real second.
    giveUpAt = os.time() + 5
end

function luaMain:onConnectServer(state)
    print("hello: luaMain:onConnectServer(" .. state .. ")")
    -- A message is a body built in a ByteBuffer; SendMessage frames it and sends it whole.
    local msg = ByteBuffer.new()
    msg:WriteUTF("hello, server")
    msg:WriteInt(42)
    CNetworkManager.Inst:SendMessage(msg)
end

-- Every frame from the server arrives here, on the main thread, as a read buffer over its body.
ProtocolManager = {}
function ProtocolManager.recieve(buf)
    local text = buf:ReadUTF()
    if text:match("^join %d+$") then
        -- The chat server greets every client that joins.
        print("hello: server says '" .. text .. "'")
        return
    end
    local number = buf:ReadInt()
    print("hello: echo '" .. text .. "' " .. number)
    CNetworkManager.Inst:CloseConnect()
    print("hello: connection closed")
    serverDone = true
end

function luaMain:onDisconnectServer(state)
    print("hello: luaMain:onDisconnectServer(" .. state .. ")")
    serverDone = true -- connecting failed
end

function luaMain:OnConnectException(reason)
    print("hello: luaMain:OnConnectException(" .. reason .. ")")
    serverDone = true -- the connection was lost
end

function luaMain:onUserDisconnectServer(state) print("hello: luaMain:onUserDisconnectServer(" .. state .. ")") end
function luaMain:OnReconnectServer(state) print("hello: luaMain:OnReconnectServer(" .. state .. ")") end

-- ---- a screen ----

-- A canvas with rich text lines, one per effect; the runner's --screenshot draws it.
local function showRichTextScreen()
    local canvas = SceneObject.CreateUI("HelloScreen")
    canvas:AddComponent("Canvas")
    local back = SceneObject.CreateUI("Background", canvas)
    back.rectTransform.anchorMin = Vector2.new(0, 0)
    back.rectTransform.anchorMax = Vector2.new(1, 1)
    back.rectTransform.sizeDelta = Vector2.new(0, 0)
    back:AddComponent("Image").color = Color.new(0.12, 0.14, 0.2, 1)
    local lines = {
        "Gold <outline=2,2,#000000>1,250</outline> coins",
        "<gradient=#ffff40,#ff6020>Victory!</gradient>",
        "Gems [<image>icon</image>] and <color=#80ff80>a native colour</color>",
        "<outline=1,1,#102060><text><gradient=#a0ffff,#2080ff>Nested effects</gradient></text></outline>",
        "<shadow>Shadow</shadow>, <underline>underline</underline>, <click>click</click>",
    }
    for i, markup in ipairs(lines) do
        local line = SceneObject.CreateUI("Line" .. i, canvas)
        line.rectTransform.sizeDelta = Vector2.new(680, 70)
        line.rectTransform.anchoredPosition = Vector2.new(0, 240 - i * 90)
        local text = line:AddComponent("UIRichText")
        text.fontSize = 36
        text.alignment = 4 -- MiddleCenter
        text.text = markup
    end
    -- Sparks drawn as UI quads: they play on real time, so the game's pause leaves them going.
    local sparks = SceneObject.CreateUI("Sparks", canvas)
    sparks.rectTransform.anchoredPosition = Vector2.new(0, -470)
    local system = sparks:AddComponent("ParticleSystem")
    system.startSpeed = 180
    system.startSize = 14
    system.startLifetime = 3
    system.startColor = Color.new(1, 0.75, 0.3, 1)
    system.shapeType = 3 -- circle: outwards in the screen's plane
    system.shapeRadius = 10
    system:AddBurst(0, 60)
    sparks:AddComponent("CUIParticleSystem")
    Time.timeScale = 0
end

-- ---- the game's life ----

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
    showRichTextScreen()
    connectToServer()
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
    if not serverDone and os.time() >= giveUpAt then
        print("hello: no answer from the server, giving up")
        CNetworkManager.Inst:CloseConnect()
        serverDone = true
    end
    if serverDone and not quitting then
        print("hello: quitting after " .. frames .. " frames")
        quitting = true
        Application.Quit()
    end
end

function luaMain:onApplicationQuit()
    print("hello: luaMain:onApplicationQuit()")
end
