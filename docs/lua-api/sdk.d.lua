---@meta
-- Editor definitions of the SDK facades (see sdk.md).

---@class CSDKManager
CSDKManager = {}
---@param t table
function CSDKManager.Init(t) end
---@param param string
function CSDKManager.ListenCallBack(param) end

---@class CQxGameSDK
---@field m_Uid string
---@field m_SDKFlag boolean
---@field Orientation string
CQxGameSDK = {}
---@param t table
---@param sdkFlag? boolean
function CQxGameSDK.InitSDK(t, sdkFlag) end
---@param level string
---@param vip string
---@param isFirstCreate boolean
function CQxGameSDK.ReportGameData(level, vip, isFirstCreate) end
function CQxGameSDK.ExitGame() end
function CQxGameSDK.Login() end
---@param ids string
function CQxGameSDK.GetProductListInfo(ids) end
---@return string
function CQxGameSDK.GetSdkUid() end
---@param productId string
---@param orderId string
function CQxGameSDK.Pay(productId, orderId) end
function CQxGameSDK.GetRestorePurchase() end
function CQxGameSDK.RestoreFinishTransaction() end
---@param id string
function CQxGameSDK.SetOAID(id) end
function CQxGameSDK.ShowRatingDialog() end

---@class CIronSource
---@field m_IsLoadIAdSuccess boolean
---@field m_IsPlaySuccess boolean
CIronSource = {}
---@param t table
function CIronSource.InitSDK(t) end
function CIronSource.ShowInterstitialAd() end
function CIronSource.ShowRewardedVideo() end

---@class CUMengSDK
CUMengSDK = {}
function CUMengSDK.InitSDK() end
---@param name string
function CUMengSDK.CustomEvent(name) end
---@param name string
---@param value number
function CUMengSDK.CustomEventAndNumber(name, value) end
---@param name string
---@param value string
function CUMengSDK.CustomEventAndString(name, value) end
---@param level integer
function CUMengSDK.SetUserLevelId(level) end

---@class CThinkingAnalyticsSDK
---@field initSDKFlag boolean
CThinkingAnalyticsSDK = {}
function CThinkingAnalyticsSDK.InitSDK() end
---@param name string
---@param props table<string, boolean|integer|number|string>
function CThinkingAnalyticsSDK.CustomEvent(name, props) end
---@param name string
---@param props table<string, boolean|integer|number|string>
function CThinkingAnalyticsSDK.CustomEventAndDictionary(name, props) end
---@param props table<string, boolean|integer|number|string>
---@param appId? string
function CThinkingAnalyticsSDK.UserSet(props, appId) end
---@param name string
---@param value number
---@param appId? string
function CThinkingAnalyticsSDK.UserAdd(name, value, appId) end
---@return string
function CThinkingAnalyticsSDK.GetDistinctId() end

---@class CGameAnalyticsSDK
CGameAnalyticsSDK = {}
function CGameAnalyticsSDK.InitSDK() end
---@param name string
---@param value? number
function CGameAnalyticsSDK.CustomEvent(name, value) end
---@param gained boolean
---@param currency string
---@param itemType string
---@param amount number
function CGameAnalyticsSDK.NewResourceEvent(gained, currency, itemType, amount) end

---@class CAppsFlyer
CAppsFlyer = {}
function CAppsFlyer.InitSDK() end
---@param name string
---@param props table<string, string>
function CAppsFlyer.SendEvent(name, props) end

---@class CAppsFlyerSDK
CAppsFlyerSDK = {}
function CAppsFlyerSDK.InitSDK() end
---@param s string
function CAppsFlyerSDK.CustomEvent(s) end
---@param s string
function CAppsFlyerSDK.AdView(s) end
---@param s string
function CAppsFlyerSDK.Upgrade(s) end
---@param s string
function CAppsFlyerSDK.Purchase(s) end
function CAppsFlyerSDK.RegisterComplete() end
function CAppsFlyerSDK.LoginEvent() end
function CAppsFlyerSDK.GuideComplete() end
function CAppsFlyerSDK.Retention_24h() end
function CAppsFlyerSDK.Retention_48h() end
---@return string
function CAppsFlyerSDK.GetAppsFlyerId() end

---@class CFaceBookSDK
CFaceBookSDK = {}
---@param s string
function CFaceBookSDK.CustomEvent(s) end
