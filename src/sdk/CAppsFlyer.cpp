// AppsFlyer facade.
#include "sdk/CAppsFlyer.h"

#include "app/AppConst.h"
#include "platform/vendor/AppsFlyer.h"
#include "platform/vendor/ChannelGlue.h"
#include "platform/vendor/ThinkingAnalytics.h"

namespace vantrel::sdk {

// Hands attribution work to the vendor packages. InitSDK reads the distinct id once, before
// tracking starts, so an id identified later does not reach AppsFlyer until InitSDK runs again.
void CAppsFlyer::InitSDK() {
    vendor::AppsFlyer::setCustomerUserId(vendor::ThinkingAnalytics::GetDistinctId());
    vendor::QXUniSDKAPI::SetAfStart(app::AppConst::NativeActivity);
}

void CAppsFlyer::SendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& properties) {
    vendor::AppsFlyer::sendEvent(eventName, properties);
}

}  // namespace vantrel::sdk
