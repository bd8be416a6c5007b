luaMain = {}
local frame = 0
function luaMain:start() end
function luaMain.getAudioManager() return {} end
function luaMain:update()
  frame = frame + 1
  if frame == 2 then
    -- A script error without --strict is logged and the run goes on.
    error("not fatal")
  end
  if frame == 3 then
    Application.Quit(7)
  end
end
function luaMain:onApplicationQuit()
  print("quit path ran")
end
