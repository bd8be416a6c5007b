// Firebase event facade.
#include "sdk/CFireBase.h"

#include "app/NativeCall.h"

namespace vantrel::sdk {

// Joins an event's name and value into one comma-separated text for the host activity: ("level",
// 5) is sent as "level,5".
void CFireBase::InitSDK() {}

void CFireBase::SendEvent(const std::string& eventName, const std::string& properties) {
    app::CallActivity("FBSendEvent", eventName + "," + properties);
}

void CFireBase::SendEvent(const std::string& eventName, std::int32_t properties) {
    SendEvent(eventName, std::to_string(properties));
}

}  // namespace vantrel::sdk
