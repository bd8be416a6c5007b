// Firebase event facade.
#include "sdk/CFireBase.h"

#include "sdk/ActivityCall.h"

namespace vantrel {

void CFireBase::InitSDK() {}

void CFireBase::SendEvent(const std::string& eventName, const std::string& properties) {
    sdk::CallActivity("FBSendEvent", eventName + "," + properties);
}

void CFireBase::SendEvent(const std::string& eventName, std::int32_t properties) {
    SendEvent(eventName, std::to_string(properties));
}

}  // namespace vantrel
