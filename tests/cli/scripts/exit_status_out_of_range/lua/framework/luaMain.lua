luaMain = {}
function luaMain:start()
  local ok, err = pcall(Application.Quit, 256)
  print("256 refused: " .. tostring(not ok) .. " " .. tostring(err))
  ok = pcall(Application.Quit, -1)
  print("-1 refused: " .. tostring(not ok))
  Application.Quit(255)
  Application.Quit()
end
function luaMain.getAudioManager() return {} end
function luaMain:onApplicationQuit()
  local ok = pcall(Application.Quit, "seven")
  print("text refused in the quit path: " .. tostring(not ok))
end
