-- Rewarded videos (none available, rewarded, not rewarded, show failure then close) and
-- interstitials (two shows after a failed load start one load; a shown ad closes).
luaMain = {}
local t = {}
local frame = 0

function t:numberOfVideosWatched()
    print("numberOfVideosWatched")
end
function t:showADResult(code)
    print("showADResult " .. code)
end
function t:showInterstitialAdSuccess()
    print("showInterstitialAdSuccess")
end
function t:onInterstitialAdClose()
    print("onInterstitialAdClose")
end

function luaMain:start()
    CIronSource.InitSDK(t)
end

function luaMain:update()
    frame = frame + 1
    if frame == 2 then
        print("frame 2")
        CIronSource.ShowRewardedVideo()
    elseif frame == 3 or frame == 5 or frame == 7 then
        print("frame " .. frame)
        CIronSource.ShowRewardedVideo()
    elseif frame == 9 then
        print("frame 9 guard=" .. tostring(CIronSource.m_IsLoadIAdSuccess))
        CIronSource.ShowInterstitialAd()
        CIronSource.ShowInterstitialAd()
    elseif frame == 11 then
        print("frame 11")
        CIronSource.ShowInterstitialAd()
    end
end
