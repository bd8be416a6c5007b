// Stand-in for the channel SDK's Java glue: every object made and every call go to the journal.
#include "platform/vendor/ChannelGlue.h"

#include "platform/vendor/VendorDetail.h"

namespace vantrel::vendor {

namespace {
constexpr std::string_view kSdk = "channelGlue";
}

ChannelGlue::ChannelGlue(const std::string& activity, std::int32_t x, std::int32_t y,
                         std::int32_t width, std::int32_t height) {
    detail::Call(kSdk, "new", activity, x, y, width, height);
}

void ChannelGlue::appsFlyerstart() {
    detail::Call(kSdk, "appsFlyerstart");
}

void ChannelGlue::appsRater(const std::string& activity) {
    detail::Call(kSdk, "appsRater", activity);
}

void QXUniSDKAPI::SetAfStart(const std::string& activity) {
    ChannelGlue(activity, 10, 10, 400, 500).appsFlyerstart();
}

}  // namespace vantrel::vendor
