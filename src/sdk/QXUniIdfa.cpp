// Advertising tracking consent facade.
#include "sdk/QXUniIdfa.h"

#include "platform/engine/Application.h"
#include "sdk/IIdfaBridge.h"

namespace vantrel::sdk {

// Passes each consent question to the one bridge that IdfaBridge::Instance() returns, so all
// facades share it and none keeps a status of its own. The constructor additionally hands the new
// facade to the bridge by reference, unless the platform is Desktop.
QXUniIdfa::QXUniIdfa() {
    if (engine::Application::facts().platform != engine::RuntimePlatform::Desktop) {
        IdfaBridge::Instance().Create(*this);
    }
}

void QXUniIdfa::requestTrackingAuthorization() {
    IdfaBridge::Instance().requestTrackingAuthorization();
}

std::int32_t QXUniIdfa::getAppTrackingAuthorizationStatus() {
    return IdfaBridge::Instance().getAppTrackingAuthorizationStatus();
}

bool QXUniIdfa::isIDFAGuideCanShow() {
    return IdfaBridge::Instance().isIDFAGuideCanShow();
}

void QXUniIdfa::showIDFAGuide() {
    IdfaBridge::Instance().showIDFAGuide();
}

void QXUniIdfa::openAppSettings() {
    IdfaBridge::Instance().openAppSettings();
}

}  // namespace vantrel::sdk
