-- Native messages forwarded by CSDKManager to the receiver table.
luaMain = {}
local receiver = {}

function receiver:onLogin(arg)
    print("onLogin self=" .. tostring(self == receiver) .. " arg=" .. tostring(arg))
end

function luaMain:start()
    CSDKManager.Init(receiver)
end
