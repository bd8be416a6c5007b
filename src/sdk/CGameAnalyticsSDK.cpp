// GameAnalytics facade.
#include "sdk/CGameAnalyticsSDK.h"

#include "platform/vendor/GameAnalytics.h"

namespace vantrel::sdk {

using vendor::GameAnalytics;

// Forwards to the GameAnalytics package and keeps no state of its own.
void CGameAnalyticsSDK::InitSDK() {
    GameAnalytics::Initialize();
}

void CGameAnalyticsSDK::CustomEvent(const std::string& eventName) {
    GameAnalytics::NewDesignEvent(eventName);
}

void CGameAnalyticsSDK::CustomEvent(const std::string& eventName, float eventValue) {
    GameAnalytics::NewDesignEvent(eventName, eventValue);
}

// The amount is passed on unchanged in both directions, so the flow type alone tells gain from
// spending: (false, "gold", "shop", 5) becomes Sink, "gold", 5, "shop", "shop".
void CGameAnalyticsSDK::NewResourceEvent(bool flowType, const std::string& currency,
                                         const std::string& itemType, float amount) {
    // The package takes the amount before the item type.
    GameAnalytics::NewResourceEvent(
        flowType ? vendor::ResourceFlowType::Source : vendor::ResourceFlowType::Sink, currency,
        amount, itemType, itemType);
}

}  // namespace vantrel::sdk
