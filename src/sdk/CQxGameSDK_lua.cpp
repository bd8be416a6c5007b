// Script binding of CQxGameSDK. The application id and key stay on the host side.
#include "platform/lua/LuaClass.h"
#include "sdk/CQxGameSDK.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {

// Publishes login, payment and player reports to scripts as static functions, with three read-only
// properties beside them. Scripts call `InitSDK` first: it stores the table that later receives
// the results and picks the mode on which the other calls branch. The channel SDK's response
// handlers and the store messages are not registered, so scripts see their outcome only as calls
// on that table.
void RegisterCQxGameSDKBinding(lua::LuaState& state) {
    // `lua::Defaults(true)` supplies `sdkFlag` when a script leaves it out, so `InitSDK(t)`
    // selects channel SDK mode and store mode needs an explicit false. The properties have getters
    // but no setters: the mode changes only through `InitSDK`, and the uid only through a login.
    lua::Class<CQxGameSDK>(state, "CQxGameSDK")
        .Doc("Channel login and payment (channel SDK mode) or the store (store mode).")
        .Static("InitSDK", &CQxGameSDK::InitSDK, lua::Defaults(true))
        .Doc(
            "Keeps `t` and starts the channel SDK (`sdkFlag` true) or the store; then "
            "`t:initSDKResult(ok)`. Nothing when `t` is nil.",
            "t, sdkFlag")
        .Static("ReportGameData", &CQxGameSDK::ReportGameData)
        .Doc("Reports the player to the channel SDK.", "level, vip, isFirstCreate")
        .Static("ExitGame", &CQxGameSDK::ExitGame)
        .Doc("Channel SDK mode: leaves the account, then `t:logout()`.")
        .Static("Login", &CQxGameSDK::Login)
        .Doc("Logs in; then `t:loginResult(ok, uid)`.")
        .Static("GetProductListInfo", &CQxGameSDK::GetProductListInfo)
        .Doc("Asks for the products `ids`; then `t:productListInfoResult(...)`.", "ids")
        .Static("GetSdkUid", &CQxGameSDK::GetSdkUid)
        .Doc("The uid of the last successful login (\"\" before).")
        .Static("Pay", &CQxGameSDK::Pay)
        .Doc("Buys `productId` for the order `orderId`; then `t:payResult(...)`.",
             "productId, orderId")
        .Static("GetRestorePurchase", &CQxGameSDK::GetRestorePurchase)
        .Doc("Store: asks for purchases to restore; then `t:getRestorePurchaseResult(text)`.")
        .Static("RestoreFinishTransaction", &CQxGameSDK::RestoreFinishTransaction)
        .Doc("Store: finishes the restored transactions.")
        .Static("SetOAID", &CQxGameSDK::SetOAID)
        .Doc("Passes the advertising id to the channel SDK.", "id")
        .Static("ShowRatingDialog", &CQxGameSDK::ShowRatingDialog)
        .Doc("Shows the store rating dialog (channel SDK mode).")
        .StaticProperty("Orientation", [] { return CQxGameSDK::Orientation; })
        .Doc("The screen orientation passed to the channel SDK.")
        .StaticProperty("m_Uid", [] { return CQxGameSDK::m_Uid; })
        .Doc("The uid of the last successful login.")
        .StaticProperty("m_SDKFlag", [] { return CQxGameSDK::m_SDKFlag; })
        .Doc("True in channel SDK mode, false in store mode.");
}

}  // namespace vantrel::sdk::detail
