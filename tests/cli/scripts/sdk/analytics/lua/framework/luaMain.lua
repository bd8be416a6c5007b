-- The analytics facades as the scripts call them.
luaMain = {}

function luaMain:start()
    CUMengSDK.InitSDK()
    CUMengSDK.CustomEventAndString("a", "b")
    CUMengSDK.SetUserLevelId(12)
    CGameAnalyticsSDK.NewResourceEvent(false, "gold", "sword", 5)
    print("ta flag before " .. tostring(CThinkingAnalyticsSDK.initSDKFlag))
    CThinkingAnalyticsSDK.InitSDK()
    CThinkingAnalyticsSDK.CustomEvent("level_up", { level = 3, boss = true, name = "x" })
    CAppsFlyer.SendEvent("af_purchase", { af_revenue = "1.99" })
    CAppsFlyerSDK.LoginEvent()
    CFaceBookSDK.CustomEvent("fb_start")
    print("distinct " .. CThinkingAnalyticsSDK.GetDistinctId())
    print("done")
end
