// AppsFlyer event facade: one activity method per event.
#include "sdk/CAppsFlyerSDK.h"

#include "sdk/ActivityCall.h"

namespace vantrel {

void CAppsFlyerSDK::InitSDK() {}

void CAppsFlyerSDK::CustomEvent(const std::string& str) {
    sdk::CallActivity("AFCustomEvent", str);
}

void CAppsFlyerSDK::AdView(const std::string& str) {
    sdk::CallActivity("AFAdView", str);
}

void CAppsFlyerSDK::Upgrade(const std::string& str) {
    sdk::CallActivity("AFUpgrade", str);
}

void CAppsFlyerSDK::Purchase(const std::string& str) {
    sdk::CallActivity("AFPurchase", str);
}

void CAppsFlyerSDK::RegisterComplete() {
    sdk::CallActivity("AFRegisterComplete");
}

void CAppsFlyerSDK::LoginEvent() {
    sdk::CallActivity("AFLoginEvent");
}

void CAppsFlyerSDK::GuideComplete() {
    sdk::CallActivity("AFGuideComplete");
}

void CAppsFlyerSDK::Retention_24h() {
    sdk::CallActivity("AFRetention_24h");
}

void CAppsFlyerSDK::Retention_48h() {
    sdk::CallActivity("AFRetention_48h");
}

std::string CAppsFlyerSDK::GetAppsFlyerId() {
    return sdk::CallActivity2("AFGetAppsFlyerId");
}

}  // namespace vantrel
