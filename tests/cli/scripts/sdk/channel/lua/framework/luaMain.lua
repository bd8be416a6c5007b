-- Channel SDK mode: init, a login then a cancelled one, the player report and two purchases
-- that go through lost-order recovery.
luaMain = {}
local t = {}
local logins = 0
local pays = 0

function t:initSDKResult(ok)
    print("initSDKResult " .. tostring(ok))
    CQxGameSDK.Login()
end

function t:loginResult(ok, uid)
    logins = logins + 1
    print("loginResult " .. tostring(ok) .. " [" .. uid .. "] uid now " .. CQxGameSDK.GetSdkUid())
    if logins == 1 then
        CQxGameSDK.Login()
    else
        CQxGameSDK.ReportGameData("7", "2", true)
        CQxGameSDK.Pay("gem_1", "order-1")
    end
end

function t:payResult(ok)
    pays = pays + 1
    print("payResult " .. pays .. " " .. tostring(ok))
    if pays == 2 then
        CQxGameSDK.Pay("gem_2", "order-2")
    end
end

function luaMain:start()
    CQxGameSDK.InitSDK(nil, false)
    print("after InitSDK(nil) sdkFlag=" .. tostring(CQxGameSDK.m_SDKFlag))
    CQxGameSDK.InitSDK(t, true)
end
