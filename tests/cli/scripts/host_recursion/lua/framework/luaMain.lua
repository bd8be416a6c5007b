-- Scripts that call themselves through the host without end: each route stops with the error
-- "stack overflow" at the same depth, with one traceback however deep it went, and the game
-- goes on. Routes whose host call logs a callback's error instead of raising it log it once.
luaMain = {}

local depth, deepest = 0, 0
local function enter()
    depth = depth + 1
    if depth > deepest then deepest = depth end
end

local proxy
Loop = {}
function Loop.again() enter() CGameUtils.CallMethod("Loop", "again", {}) end

local routes = {
    { "proxy", function()
        proxy:setProxy({}, "again", function() enter() proxy:invokeProxy("again", nil) end)
        proxy:invokeProxy("again", nil)
    end },
    { "CallMethod", function() CGameUtils.CallMethod("Loop", "again", {}) end },
    { "network event", function()
        local net = CNetworkManager.Inst
        net:Init()
        function luaMain:onConnectServer()
            enter()
            net:AddEvent(EProtocolType.Connect, nil)
            net:Update()
        end
        net:AddEvent(EProtocolType.Connect, nil)
        net:Update()
    end },
    { "tween callback", function()
        local function again()
            enter()
            local tw = Tweens.Float(0, 1, 1, nil)
            tw:OnComplete(again)
            tw:Complete()
        end
        local tw = Tweens.Float(0, 1, 1, nil)
        tw:OnComplete(again)
        tw:Complete()
    end },
    { "print", function()
        local loud = setmetatable({}, { __tostring = function(t) enter() print(t) return "" end })
        print(loud)
    end },
}

local function count(text, part)
    local n, at = 0, 1
    while true do
        local s, e = string.find(text, part, at, true)
        if not s then return n end
        n, at = n + 1, e + 1
    end
end

function luaMain:start()
    proxy = SceneObject.CreateUI("Proxied"):AddComponent("Proxy")
    proxy:initProxy({ "again" })
    for _, route in ipairs(routes) do
        depth, deepest = 0, 0
        local ok, err = pcall(route[2])
        local text = ok and "(no error)" or tostring(err)
        print(string.format("%s: deepest %d, %s, %d traceback(s), %s",
            route[1], deepest, string.sub(text, 1, 14), count(text, "stack traceback:"),
            #text < 8192 and "short" or ("long: " .. #text)))
    end
    luaMain.onConnectServer = nil
end

function luaMain:update() end

function luaMain.getAudioManager() return {} end
