-- luaMain.start fails after setting the pause table: the framework never comes up.
luaMain = {}
local pause = {}

function pause:onBtnClickEscape() print("escape before the framework is up") end

function luaMain:start()
    CApp.SetApplicationPauseLuaTable(pause)
    error("start failed")
end

function luaMain:update() print("update called") end
function luaMain:onApplicationQuit() print("onApplicationQuit") end
