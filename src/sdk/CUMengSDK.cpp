// UMeng facade: packs the event arguments into one text for the activity methods.
#include "sdk/CUMengSDK.h"

#include <sstream>

#include "sdk/ActivityCall.h"

namespace vantrel {

void CUMengSDK::InitSDK() {}

void CUMengSDK::CustomEvent(const std::string& eventName) {
    sdk::CallActivity("UmCustomEvent", eventName);
}

void CUMengSDK::CustomEventAndNumber(const std::string& eventName, float eventValue) {
    // Default stream formatting: 2.5 -> "2.5", 3 -> "3".
    std::ostringstream text;
    text << eventName << ',' << eventValue;
    sdk::CallActivity("UmCustomEvent2", text.str());
}

void CUMengSDK::CustomEventAndString(const std::string& eventName, const std::string& eventValue) {
    sdk::CallActivity("UmCustomEvent2", eventName + "," + eventValue);
}

void CUMengSDK::SetUserLevelId(std::int32_t level) {
    sdk::CallActivity("UmSetUserLevel", std::to_string(level));
}

}  // namespace vantrel
