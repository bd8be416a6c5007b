-- Calls before any InitSDK: the ad shows and the table-bound channel operations do nothing.
luaMain = {}

function luaMain:start()
    CIronSource.ShowInterstitialAd()
    CIronSource.ShowRewardedVideo()
    CQxGameSDK.Login()
    CQxGameSDK.Pay("gem_1", "order-1")
    CQxGameSDK.GetProductListInfo("gem_1")
    CQxGameSDK.ExitGame()
    CQxGameSDK.ReportGameData("1", "0", false)
    print("uid [" .. CQxGameSDK.GetSdkUid() .. "]")
    print("done")
end
