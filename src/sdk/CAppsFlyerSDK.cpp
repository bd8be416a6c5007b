// AppsFlyer event facade: one activity method per event.
#include "sdk/CAppsFlyerSDK.h"

#include "app/NativeCall.h"

namespace vantrel::sdk {

// Turns each attribution event into one call of a static method on the host activity, with the
// method chosen by its name as text. No state is kept here, and event texts are passed on
// unchanged.
void CAppsFlyerSDK::InitSDK() {}

void CAppsFlyerSDK::CustomEvent(const std::string& str) {
    app::CallActivity("AFCustomEvent", str);
}

void CAppsFlyerSDK::AdView(const std::string& str) {
    app::CallActivity("AFAdView", str);
}

void CAppsFlyerSDK::Upgrade(const std::string& str) {
    app::CallActivity("AFUpgrade", str);
}

void CAppsFlyerSDK::Purchase(const std::string& str) {
    app::CallActivity("AFPurchase", str);
}

void CAppsFlyerSDK::RegisterComplete() {
    app::CallActivity("AFRegisterComplete");
}

void CAppsFlyerSDK::LoginEvent() {
    app::CallActivity("AFLoginEvent");
}

void CAppsFlyerSDK::GuideComplete() {
    app::CallActivity("AFGuideComplete");
}

void CAppsFlyerSDK::Retention_24h() {
    app::CallActivity("AFRetention_24h");
}

void CAppsFlyerSDK::Retention_48h() {
    app::CallActivity("AFRetention_48h");
}

// Unlike the events, this goes through CallActivity2, the variant that returns the activity's
// string.
std::string CAppsFlyerSDK::GetAppsFlyerId() {
    return app::CallActivity2("AFGetAppsFlyerId");
}

}  // namespace vantrel::sdk
