-- Runs until the process is signalled.
luaMain = {}
local announced = false
function luaMain:update()
    if not announced then
        print("ready")
        announced = true
    end
end
function luaMain:onApplicationQuit() print("onApplicationQuit") end
