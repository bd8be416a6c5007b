-- Reports where the host found the game.
luaMain = {}
function luaMain:start()
    print("content " .. CFrameworkUtils.AppContentPath())
    print("data " .. CFrameworkUtils.ExternalResPath(false))
    print("version " .. CFrameworkUtils.GetLocalVersion())
end
