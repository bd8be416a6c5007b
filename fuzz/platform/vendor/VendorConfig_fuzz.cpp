// Fuzz target: the "vendor" section of the runner's native configuration. Any text is either
// accepted or refused with std::invalid_argument; an accepted one is then used by every
// stand-in.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/vendor/AdAgent.h"
#include "platform/vendor/QXGameSDKAPI.h"
#include "platform/vendor/ThinkingAnalytics.h"
#include "platform/vendor/VendorDesk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel::vendor;
    try {
        Configure(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    QXGameSDKAPI api;
    api.initGame(1, "key", "PORTRAIT", "ONLINE", "RELEASE");
    api.setSessionInvalidListener();
    api.Login();
    api.Pay({{"productId", "p"}, {"cooperatorOrderSerial", "o"}}, {});
    api.DealLostOrder();
    api.exitGame();
    AdAgent::loadInterstitial();
    AdAgent::showInterstitial();
    static_cast<void>(AdAgent::isRewardedVideoAvailable());
    AdAgent::showRewardedVideo();
    static_cast<void>(ThinkingAnalytics::GetDistinctId());
    for (int frame = 0; frame < 3; ++frame) {
        Pump();
    }
    return 0;
}
