// The update flow's steps through the analytics facades.
#include "cli/SdkUpdateAnalytics.h"

#include <cstdint>

#include "sdk/CThinkingAnalyticsSDK.h"
#include "sdk/CUMengSDK.h"

namespace vantrel::cli {

// Forwards the update flow's calls to static SDK facades and keeps no state; a login step travels
// as a "login" event whose "step" property is a 64-bit integer.
void SdkUpdateAnalytics::InitSDK() {
    sdk::CThinkingAnalyticsSDK::InitSDK();
}

void SdkUpdateAnalytics::CustomEvent(const std::string& name) {
    sdk::CUMengSDK::CustomEvent(name);
}

void SdkUpdateAnalytics::LoginStep(int step) {
    sdk::CThinkingAnalyticsSDK::CustomEventAndDictionary("login", {{"step", std::int64_t{step}}});
}

}  // namespace vantrel::cli
