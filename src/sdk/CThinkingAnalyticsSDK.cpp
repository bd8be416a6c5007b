// ThinkingAnalytics facade: forwards to the package's default instance.
#include "sdk/CThinkingAnalyticsSDK.h"

#include "platform/vendor/ThinkingAnalytics.h"

namespace vantrel::sdk {

using vendor::ThinkingAnalytics;

// Guards `InitSDK` alone. The tracking and user methods forward without testing it, so they do not
// start the service on their own.
bool CThinkingAnalyticsSDK::initSDKFlag = false;

void CThinkingAnalyticsSDK::InitSDK() {
    // The flag is taken before the package is called: a failing first start is not retried.
    if (initSDKFlag) {
        return;
    }
    initSDKFlag = true;
    // Sets the distinct id before automatic tracking is switched on, so that the automatic events
    // already carry the device id.
    ThinkingAnalytics::Identify(ThinkingAnalytics::GetDeviceId());
    ThinkingAnalytics::EnableAutoTrack(ThinkingAnalytics::AppStart | ThinkingAnalytics::AppEnd |
                                       ThinkingAnalytics::AppInstall | ThinkingAnalytics::AppCrash);
}

void CThinkingAnalyticsSDK::CustomEvent(const std::string& eventName,
                                        const vendor::PropertyMap& properties) {
    ThinkingAnalytics::Track(eventName, properties);
}

// A second script name for the same call; keep it in step with `CustomEvent`.
void CThinkingAnalyticsSDK::CustomEventAndDictionary(const std::string& eventName,
                                                     const vendor::PropertyMap& properties) {
    ThinkingAnalytics::Track(eventName, properties);
}

// `appId` is passed on as given, and the package picks the instance; `UserAdd` does the same.
void CThinkingAnalyticsSDK::UserSet(const vendor::PropertyMap& properties,
                                    const std::string& appId) {
    ThinkingAnalytics::UserSet(properties, appId);
}

void CThinkingAnalyticsSDK::UserAdd(const std::string& property, double value,
                                    const std::string& appId) {
    ThinkingAnalytics::UserAdd(property, value, appId);
}

std::string CThinkingAnalyticsSDK::GetDistinctId() {
    return ThinkingAnalytics::GetDistinctId();
}

}  // namespace vantrel::sdk
