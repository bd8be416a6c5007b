// Stand-in for the AppsFlyer package: every call goes to the journal.
#include "platform/vendor/AppsFlyer.h"

#include "platform/vendor/VendorDetail.h"

namespace vantrel::vendor {

namespace {
constexpr std::string_view kSdk = "appsFlyer";
}

void AppsFlyer::setCustomerUserId(const std::string& id) {
    detail::Call(kSdk, "setCustomerUserId", id);
}

void AppsFlyer::sendEvent(const std::string& eventName,
                          const std::map<std::string, std::string>& properties) {
    detail::Call(kSdk, "sendEvent", eventName, detail::ToJson(properties));
}

}  // namespace vantrel::vendor
