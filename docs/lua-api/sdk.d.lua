---@meta
-- sdk.d.lua is generated from the host's registration; do not edit.

---Receiver of the native side's messages for the scripts.
---@class CSDKManager
CSDKManager = {}

---Stores `t` as the receiver of forwarded native messages.
---@param t? table
function CSDKManager.Init(t) end

---Forwards "name|arg" to `t:name(arg)`; a missing function is logged.
---@param param string
function CSDKManager.ListenCallBack(param) end

---Channel login and payment (channel SDK mode) or the store (store mode).
---@class CQxGameSDK
---@field Orientation string The screen orientation passed to the channel SDK. (static, read-only)
---@field m_Uid string The uid of the last successful login. (static, read-only)
---@field m_SDKFlag boolean True in channel SDK mode, false in store mode. (static, read-only)
CQxGameSDK = {}

---Keeps `t` and starts the channel SDK (`sdkFlag` true) or the store; then `t:initSDKResult(ok)`. Nothing when `t` is nil.
---@param t? table
---@param sdkFlag? boolean
function CQxGameSDK.InitSDK(t, sdkFlag) end

---Reports the player to the channel SDK.
---@param level string
---@param vip string
---@param isFirstCreate boolean
function CQxGameSDK.ReportGameData(level, vip, isFirstCreate) end

---Channel SDK mode: leaves the account, then `t:logout()`.
function CQxGameSDK.ExitGame() end

---Logs in; then `t:loginResult(ok, uid)`.
function CQxGameSDK.Login() end

---Asks for the products `ids`; then `t:productListInfoResult(...)`.
---@param ids string
function CQxGameSDK.GetProductListInfo(ids) end

---The uid of the last successful login ("" before).
---@return string
function CQxGameSDK.GetSdkUid() end

---Buys `productId` for the order `orderId`; then `t:payResult(...)`.
---@param productId string
---@param orderId string
function CQxGameSDK.Pay(productId, orderId) end

---Store: asks for purchases to restore; then `t:getRestorePurchaseResult(text)`.
function CQxGameSDK.GetRestorePurchase() end

---Store: finishes the restored transactions.
function CQxGameSDK.RestoreFinishTransaction() end

---Passes the advertising id to the channel SDK.
---@param id string
function CQxGameSDK.SetOAID(id) end

---Shows the store rating dialog (channel SDK mode).
function CQxGameSDK.ShowRatingDialog() end

---Interstitial and rewarded video ads.
---@class CIronSource
---@field m_IsLoadIAdSuccess boolean True while an interstitial load is under way or done. (static)
---@field m_IsPlaySuccess boolean True once the current rewarded video earned its reward. (static)
CIronSource = {}

---Keeps `t` (nil keeps the previous one) and loads an interstitial.
---@param t? table
function CIronSource.InitSDK(t) end

---Shows a ready interstitial (`t:showInterstitialAdSuccess()`, then `t:onInterstitialAdClose()`), else starts a load.
function CIronSource.ShowInterstitialAd() end

---Shows a rewarded video; `t:showADResult(1)` rewarded, `(2)` not rewarded, `(3)` none available.
function CIronSource.ShowRewardedVideo() end

---The SDK's notification: an interstitial is ready.
function CIronSource.InterstitialAdReadyEvent() end

---The SDK's notification: an interstitial failed to load.
---@param code integer
---@param text string
function CIronSource.InterstitialAdLoadFailedEvent(code, text) end

---The SDK's notification: an interstitial is shown.
function CIronSource.InterstitialAdShowSucceededEvent() end

---The SDK's notification: an interstitial failed to show.
---@param code integer
---@param text string
function CIronSource.InterstitialAdShowFailedEvent(code, text) end

---The SDK's notification: an interstitial was clicked.
function CIronSource.InterstitialAdClickedEvent() end

---The SDK's notification: an interstitial opened.
function CIronSource.InterstitialAdOpenedEvent() end

---The SDK's notification: an interstitial closed.
function CIronSource.InterstitialAdClosedEvent() end

---The SDK's notification: a rewarded video opened.
function CIronSource.RewardedVideoAdOpenedEvent() end

---The SDK's notification: a rewarded video was clicked.
---@param placement string
function CIronSource.RewardedVideoAdClickedEvent(placement) end

---The SDK's notification: a rewarded video closed.
function CIronSource.RewardedVideoAdClosedEvent() end

---The SDK's notification: rewarded videos became available or not.
---@param available boolean
function CIronSource.RewardedVideoAvailabilityChangedEvent(available) end

---The SDK's notification: a rewarded video started.
function CIronSource.RewardedVideoAdStartedEvent() end

---The SDK's notification: a rewarded video ended.
function CIronSource.RewardedVideoAdEndedEvent() end

---The SDK's notification: a rewarded video earned its reward.
---@param placement string
function CIronSource.RewardedVideoAdRewardedEvent(placement) end

---The SDK's notification: a rewarded video failed to show.
---@param code integer
---@param text string
function CIronSource.RewardedVideoAdShowFailedEvent(code, text) end

---UMeng analytics through the native activity.
---@class CUMengSDK
CUMengSDK = {}

---Nothing to start on this side.
function CUMengSDK.InitSDK() end

---Sends the event `name` (`UmCustomEvent`).
---@param name string
function CUMengSDK.CustomEvent(name) end

---Sends the event with a number in plain decimal, "name,value" (`UmCustomEvent2`).
---@param name string
---@param value number
function CUMengSDK.CustomEventAndNumber(name, value) end

---Sends the event with a text, "name,value" (`UmCustomEvent2`).
---@param name string
---@param value string
function CUMengSDK.CustomEventAndString(name, value) end

---Sends the player's level in decimal (`UmSetUserLevel`).
---@param level integer
function CUMengSDK.SetUserLevelId(level) end

---ThinkingAnalytics events and user properties.
---@class CThinkingAnalyticsSDK
---@field initSDKFlag boolean True once `InitSDK` ran. (static, read-only)
CThinkingAnalyticsSDK = {}

---Starts the service (first call only).
function CThinkingAnalyticsSDK.InitSDK() end

---Sends the event `name` with `props` (booleans, integers, numbers and strings; other values as null).
---@param name string
---@param props table<string, any>
function CThinkingAnalyticsSDK.CustomEvent(name, props) end

---The same as `CustomEvent`.
---@param name string
---@param props table<string, any>
function CThinkingAnalyticsSDK.CustomEventAndDictionary(name, props) end

---Sets user properties, for the app `appId` when given.
---@param props table<string, any>
---@param appId? string
function CThinkingAnalyticsSDK.UserSet(props, appId) end

---Adds `value` to the user property `name`, for the app `appId` when given.
---@param name string
---@param value number
---@param appId? string
function CThinkingAnalyticsSDK.UserAdd(name, value, appId) end

---The service's distinct id of this device.
---@return string
function CThinkingAnalyticsSDK.GetDistinctId() end

---GameAnalytics design and resource events.
---@class CGameAnalyticsSDK
CGameAnalyticsSDK = {}

---Starts the service.
function CGameAnalyticsSDK.InitSDK() end

---Sends the design event `name`, with a number when given.
---@param name string
---@overload fun(name: string, value: number)
function CGameAnalyticsSDK.CustomEvent(name) end

---Sends a resource event: `true` a source (gained), `false` a sink.
---@param gained boolean
---@param currency string
---@param itemType string
---@param amount number
function CGameAnalyticsSDK.NewResourceEvent(gained, currency, itemType, amount) end

---AppsFlyer events through its package.
---@class CAppsFlyer
CAppsFlyer = {}

---Starts the service.
function CAppsFlyer.InitSDK() end

---Sends the event `name` with `props` (string keys and values).
---@param name string
---@param props table<string, string>
function CAppsFlyer.SendEvent(name, props) end

---AppsFlyer events through the native activity.
---@class CAppsFlyerSDK
CAppsFlyerSDK = {}

---Nothing to start on this side.
function CAppsFlyerSDK.InitSDK() end

---`AFCustomEvent` with the text `s`.
---@param s string
function CAppsFlyerSDK.CustomEvent(s) end

---`AFAdView` with the text `s`.
---@param s string
function CAppsFlyerSDK.AdView(s) end

---`AFUpgrade` with the text `s`.
---@param s string
function CAppsFlyerSDK.Upgrade(s) end

---`AFPurchase` with the text `s`.
---@param s string
function CAppsFlyerSDK.Purchase(s) end

---`AFRegisterComplete`.
function CAppsFlyerSDK.RegisterComplete() end

---`AFLoginEvent`.
function CAppsFlyerSDK.LoginEvent() end

---`AFGuideComplete`.
function CAppsFlyerSDK.GuideComplete() end

---`AFRetention_24h`.
function CAppsFlyerSDK.Retention_24h() end

---`AFRetention_48h`.
function CAppsFlyerSDK.Retention_48h() end

---The attribution identifier (`AFGetAppsFlyerId`).
---@return string
function CAppsFlyerSDK.GetAppsFlyerId() end

---Facebook events through the native activity.
---@class CFaceBookSDK
CFaceBookSDK = {}

---`fbCustomEvent` with the text `s`.
---@param s string
function CFaceBookSDK.CustomEvent(s) end
