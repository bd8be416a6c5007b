// Script binding of CQxGameSDK. The application id and key stay on the host side.
#include "platform/lua/LuaClass.h"
#include "sdk/CQxGameSDK.h"
#include "sdk/ClassBindings.h"

namespace vantrel::sdk {

void RegisterCQxGameSDK(lua::LuaState& state) {
    lua::Class<CQxGameSDK>(state, "CQxGameSDK")
        .Static("InitSDK", &CQxGameSDK::InitSDK, lua::Defaults(true))
        .Static("ReportGameData", &CQxGameSDK::ReportGameData)
        .Static("ExitGame", &CQxGameSDK::ExitGame)
        .Static("Login", &CQxGameSDK::Login)
        .Static("GetProductListInfo", &CQxGameSDK::GetProductListInfo)
        .Static("GetSdkUid", &CQxGameSDK::GetSdkUid)
        .Static("Pay", &CQxGameSDK::Pay)
        .Static("GetRestorePurchase", &CQxGameSDK::GetRestorePurchase)
        .Static("RestoreFinishTransaction", &CQxGameSDK::RestoreFinishTransaction)
        .Static("SetOAID", &CQxGameSDK::SetOAID)
        .Static("ShowRatingDialog", &CQxGameSDK::ShowRatingDialog)
        .StaticProperty("Orientation", [] { return CQxGameSDK::Orientation; })
        .StaticProperty("m_Uid", [] { return CQxGameSDK::m_Uid; })
        .StaticProperty("m_SDKFlag", [] { return CQxGameSDK::m_SDKFlag; });
}

}  // namespace vantrel::sdk
