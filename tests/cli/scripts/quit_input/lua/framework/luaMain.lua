-- Counts updates until the input script asks to quit.
luaMain = {}
local n = 0
function luaMain:update() n = n + 1 end
function luaMain:onApplicationQuit() print("onApplicationQuit before the frame limit: " .. tostring(n < 50)) end
