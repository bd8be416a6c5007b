luaMain = {}
local frame = 0
function luaMain:start() end
function luaMain.getAudioManager() return {} end
function luaMain:update()
  frame = frame + 1
  print("update " .. frame)
end
function luaMain:onApplicationQuit()
  print("quit path ran")
end
