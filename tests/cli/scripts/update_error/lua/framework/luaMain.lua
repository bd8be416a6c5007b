-- luaMain.update fails in every frame from its 10th to its 30th update; the back key of those
-- frames is not checked.
luaMain = {}
local n = 0
local pause = {}

local function failing() return n >= 10 and n <= 30 end

function pause:onBtnClickEscape()
    print(failing() and "escape while update fails" or "escape after the failures")
end
CApp.SetApplicationPauseLuaTable(pause)

function luaMain:update()
    n = n + 1
    if n == 31 then
        print("update recovered")
    end
    if failing() then
        error("boom in update " .. n)
    end
end
