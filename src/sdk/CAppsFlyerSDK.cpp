// AppsFlyer event facade: one activity method per event.
#include "sdk/CAppsFlyerSDK.h"

#include "app/NativeCall.h"

namespace vantrel {

// Turns each event into one call of the host activity method that has the same name with "AF" in
// front. Text arguments pass through unchanged, and the other events send none. GetAppsFlyerId
// uses CallActivity2 because it needs a string back, while InitSDK makes no call at all.
void CAppsFlyerSDK::InitSDK() {}

void CAppsFlyerSDK::CustomEvent(const std::string& str) {
    CallActivity("AFCustomEvent", str);
}

void CAppsFlyerSDK::AdView(const std::string& str) {
    CallActivity("AFAdView", str);
}

void CAppsFlyerSDK::Upgrade(const std::string& str) {
    CallActivity("AFUpgrade", str);
}

void CAppsFlyerSDK::Purchase(const std::string& str) {
    CallActivity("AFPurchase", str);
}

void CAppsFlyerSDK::RegisterComplete() {
    CallActivity("AFRegisterComplete");
}

void CAppsFlyerSDK::LoginEvent() {
    CallActivity("AFLoginEvent");
}

void CAppsFlyerSDK::GuideComplete() {
    CallActivity("AFGuideComplete");
}

void CAppsFlyerSDK::Retention_24h() {
    CallActivity("AFRetention_24h");
}

void CAppsFlyerSDK::Retention_48h() {
    CallActivity("AFRetention_48h");
}

std::string CAppsFlyerSDK::GetAppsFlyerId() {
    return CallActivity2("AFGetAppsFlyerId");
}

}  // namespace vantrel
