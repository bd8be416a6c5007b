-- The example game's main script: it logs every entry point the host calls, shows a few host
-- classes at work and a screen of host widgets, sends one message to the game server, and quits
-- once the server has echoed it (or the connection failed) and the screen has been left alone
-- for a few seconds.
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

-- ---- the screen ----

-- The screen is the template ui/hello_screen.json: a top bar with the coin counter, three pages
-- and a tab bar that switches them. The heroes page lists 10000 entries; only the few in view
-- own a scene object, which the list hands back and forth as the player scrolls.
local screen = {}
local coins = 0 -- what the counter shows once it has finished counting
local collected = 0
local lastActivity = 0 -- Time.unscaledTime of the last touch, tap or tab change
local heroCount = 10000
local shown = 0 -- onItemShow calls so far
local listAtStart = "" -- what the list held on the screen's first frame
local tabsSeen = {} -- names of the tabs selected so far, in order
local idleQuitSeconds = 3

local rarities = {
    { label = "COMMON", color = Color.new(0.6, 0.64, 0.71, 1) },
    { label = "RARE", color = Color.new(0.32, 0.62, 1, 1) },
    { label = "EPIC", color = Color.new(0.72, 0.46, 1, 1) },
    { label = "LEGEND", color = Color.new(1, 0.78, 0.24, 1) },
}
local titles = { "Brave", "Swift", "Silent", "Iron", "Golden", "Storm", "Shadow", "Ember",
    "Frost", "Wild", "Lucky", "Ancient", "Crimson", "Hidden", "Noble", "Rusty" }
local kinds = { "Fox", "Knight", "Archer", "Owl", "Golem", "Wizard", "Tiger", "Monk",
    "Ranger", "Dragon", "Bard", "Wolf", "Sage", "Pirate", "Hawk", "Smith" }

-- The i-th hero (1-based): the same name and rarity on every run.
local function hero(i)
    local title = titles[(i * 7) % #titles + 1]
    local kind = kinds[(i * 11 + math.floor(i / 16)) % #kinds + 1]
    local roll = (i * 7919) % 100
    local rarity = roll < 3 and 4 or roll < 13 and 3 or roll < 38 and 2 or 1
    return title .. " " .. kind, rarity
end

-- The texts and the badge of one row copy, looked up once per copy.
local rows = {}
local function rowOf(go)
    local row = rows[go.instanceId]
    if not row then
        row = {
            index = go:Find("Index"):GetComponent("Text"),
            name = go:Find("Name"):GetComponent("Text"),
            badge = go:Find("Badge"):GetComponent("Image"),
            label = go:Find("Badge/Label"):GetComponent("Text"),
        }
        rows[go.instanceId] = row
    end
    return row
end

-- The list's callbacks get (panel table, the list's item, the values given to addItem).
-- onItemRefresh: the list is redrawn, for every entry in view.
function screen:onItemRefresh(item, number, name, rarity)
    local row = rowOf(item.go)
    row.index.text = string.format("#%05d", number)
    row.name.text = name
    row.badge.color = rarities[rarity].color
    row.label.text = rarities[rarity].label
end

-- onItemShow: an entry came into view (or moved while in view) with a copy of the row.
function screen:onItemShow(item, ...)
    shown = shown + 1
    self:onItemRefresh(item, ...)
end

function screen:onTabSelect(tab, index)
    print("hello: tab " .. index .. " (" .. tab.sceneObject.name .. ") selected")
    tabsSeen[#tabsSeen + 1] = tab.sceneObject.name
    lastActivity = Time.unscaledTime
    -- The effects page pauses the game: its sparks play on real time and keep going, while the
    -- counter and the loops of the other pages wait.
    Time.timeScale = index == 2 and 0 or 1
end

function screen:onCollect(go)
    collected = collected + 1
    lastActivity = Time.unscaledTime
    print("hello: collected " .. collected .. " time(s), " .. coins .. " + 800 coins")
    -- The counter shows where the last count ends and counts on from there.
    self.money:goldAnim(coins, 800)
    coins = coins + 800
    self.count.text = "Collected " .. collected .. (collected == 1 and " time" or " times")
end

-- The list scrolls to its last entry in half a second, showing and hiding rows on the way.
function screen:onToEnd()
    lastActivity = Time.unscaledTime
    self.list:slideToEnd(function()
        lastActivity = Time.unscaledTime
        local last = self.list:getItem(self.list:getItemCount() - 1)
        print("hello: slid to the end, hero #" .. last.args[1] .. " in view: " ..
            tostring(last.visible))
    end)
end

-- The panel's entry points, run on its first frame with the open-call arguments.
function screen:start(count)
    for i = 1, count do
        self.list:addItem(i, hero(i))
    end
    self.list:refresh()
    self.base:AddClick(self.root:Find("Pages/Shop/Pulse/Collect"), self.onCollect, self)
    self.base:AddClick(self.root:Find("Pages/Heroes/ToEnd"), self.onToEnd, self)
    self.root:Find("Pages/Heroes/Caption"):GetComponent("Text").text = count .. " heroes"
end

function screen:afterStart()
    listAtStart = self.list:getItemCount() .. " entries, " .. shown .. " in view"
    print("hello: list holds " .. listAtStart)
    self.money:goldAnim(0, 1000)
    coins = 1000
end

-- Sparks drawn as UI quads on the effects page: they play on real time.
local function addSparks(page)
    local sparks = SceneObject.CreateUI("Sparks", page)
    sparks.rectTransform.anchoredPosition = Vector2.new(0, -350)
    local system = sparks:AddComponent("ParticleSystem")
    system.startSpeed = 110
    system.startSize = 14
    system.startLifetime = 1.5
    system.startColor = Color.new(1, 0.75, 0.3, 1)
    system.shapeType = 3 -- circle: outwards in the screen's plane
    system.shapeRadius = 10
    system:AddBurst(0, 60)
    sparks:AddComponent("CUIParticleSystem")
end

-- The shadow and underline tags only mark their characters in the rich text's character table;
-- the game draws what they stand for. The tags sit inside a <text> tag, since a depth of 0 in
-- the table also stands for no tag. The line is ASCII: one table entry per byte.
local function markedRuns(rich, depthOf)
    local runs = {}
    for i = 0, #rich.parsedText - 1 do
        if depthOf(UIRichText.GetChar(i)) > 0 then
            local last = runs[#runs]
            if last and last.to == i - 1 then
                last.to = i
            else
                runs[#runs + 1] = { from = i, to = i }
            end
        end
    end
    return runs
end

local function drawMarkedEffects(line)
    local rich = line:GetComponent("UIRichText")
    rich:Rebuild() -- the shared table now describes this line
    local shadows = markedRuns(rich, function(c) return c.shadowDeep end)
    local underlines = markedRuns(rich, function(c) return c.underlineDeep end)

    -- Shadow: the same line again, a little lower right and under it, with only the shadowed
    -- characters visible (colour tags take no room, so the layout is the same).
    local shown = rich.parsedText
    local function hidden(from, to) return "<color=#00000000>" .. shown:sub(from, to) .. "</color>" end
    local text, at = "", 0
    for _, run in ipairs(shadows) do
        text = text .. hidden(at + 1, run.from) ..
            "<color=#000000>" .. shown:sub(run.from + 1, run.to + 1) .. "</color>"
        at = run.to + 1
    end
    text = text .. hidden(at + 1, #shown)
    local shadow = SceneObject.CreateUI("Shadow", line.parent)
    shadow:SetSiblingIndex(line:GetSiblingIndex())
    shadow.rectTransform.sizeDelta = line.rectTransform.sizeDelta
    shadow.rectTransform.anchoredPosition = line.rectTransform.anchoredPosition + Vector2.new(4, -4)
    local shadowText = shadow:AddComponent("Text")
    shadowText.text = text
    shadowText.fontSize = rich.fontSize
    shadowText.alignment = rich.alignment

    -- Underline: a bar under each run, just below the baseline.
    for _, run in ipairs(underlines) do
        local first, last = rich:GetCharRect(run.from), rich:GetCharRect(run.to)
        local bar = SceneObject.CreateUI("Underline", line)
        local width = last.x + last.width - first.x
        bar.rectTransform.sizeDelta = Vector2.new(width, 3)
        bar.rectTransform.anchoredPosition = Vector2.new(first.x + width / 2,
            first.y + first.height * 0.2)
        bar:AddComponent("Image").color = Color.new(1, 1, 1, 1)
    end
end

local function showScreen()
    local canvas = SceneObject.CreateUI("HelloScreen")
    canvas:AddComponent("Canvas")
    local file = CFrameworkUtils.ExternalResPath(false) .. "ui/hello_screen.json"
    local template = UiTemplate.LoadFile(file)
    local root = template:Instantiate(canvas)
    screen.root = root
    screen.money = root:Find("TopBar/Money"):GetComponent("UIMoney")
    screen.count = root:Find("Pages/Shop/Count"):GetComponent("Text")
    screen.list = root:Find("Pages/Heroes/List"):GetComponent("UIList")
    screen.list:setProxy(screen, "onItemShow", screen.onItemShow)
    screen.list:setProxy(screen, "onItemRefresh", screen.onItemRefresh)
    -- The bar selects its first tab on its first frame: the callback has to be in place by then.
    root:Find("TabBar"):GetComponent("UITabs"):setProxy(screen, "onSelect", screen.onTabSelect)
    addSparks(root:Find("Pages/Effects"))
    drawMarkedEffects(root:Find("Pages/Effects/Line5"))
    screen.base = root:AddComponent("CUIBase")
    screen.base.luaTab = screen
    screen.base:SetOpenCallArgs({ heroCount })
    lastActivity = Time.unscaledTime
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
    showScreen()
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
    if Input.touchCount > 0 then
        lastActivity = Time.unscaledTime
    end
    -- Once the server is done, the game quits when the screen has been left alone for a while.
    if serverDone and not quitting and Time.unscaledTime - lastActivity >= idleQuitSeconds then
        -- One line that sums up the run, for the tests that watch the log.
        print("hello: quitting after " .. frames .. " frames: list of " .. listAtStart ..
            " at start; tabs " .. table.concat(tabsSeen, " ") .. "; " .. coins .. " coins")
        quitting = true
        Application.Quit()
    end
end

function luaMain:onApplicationQuit()
    print("hello: luaMain:onApplicationQuit()")
end
