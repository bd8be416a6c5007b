-- The pause table is set at the 10th update and cleared at the 30th.
luaMain = {}
local n = 0
local pause = {}

function pause:onBtnClickEscape() print("onBtnClickEscape self=" .. tostring(self == pause)) end
function pause:updateLoginTime() print("updateLoginTime self=" .. tostring(self == pause)) end

function luaMain:update()
    n = n + 1
    if n == 10 then
        CApp.SetApplicationPauseLuaTable(pause)
        print("pause table set")
    elseif n == 30 then
        CApp.SetApplicationPauseLuaTable(nil)
        print("pause table cleared")
    end
end
