-- Two rating dialogs in channel SDK mode on the phone.
luaMain = {}
local t = {}

function t:initSDKResult(ok)
    CQxGameSDK.ShowRatingDialog()
    CQxGameSDK.ShowRatingDialog()
    print("rated twice")
end

function luaMain:start()
    CQxGameSDK.InitSDK(t, true)
end
