-- Calls back into the scripts by module and function name.
Panel = {}
function Panel.onShow(args)
    print("onShow got " .. #args .. " values: " .. args[1] .. " " .. args[2])
    return { "r1", 2 }
end
function Panel.quiet() end

luaMain = {}
function luaMain:start()
    local result = CGameUtils.CallMethod("Panel(Clone)", "onShow", { "x", 5 })
    print("result " .. #result .. " " .. result[1] .. " " .. result[2])
    print("nothing returned gives nil: " .. tostring(CGameUtils.CallMethod("Panel", "quiet", {}) == nil))
    print("missing gives nil: " .. tostring(CGameUtils.CallMethod("Nobody", "nothing", {}) == nil))
end
