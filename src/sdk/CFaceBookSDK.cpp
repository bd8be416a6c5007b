// Facebook event facade.
#include "sdk/CFaceBookSDK.h"

#include "util/CGameUtils.h"

namespace vantrel {

namespace {
// The activity class is named here by its own literal, the player activity of the phone build.
constexpr const char* kActivity = "com.vantrel.player.PlayerActivity";
}  // namespace

void CFaceBookSDK::CustomEvent(const std::string& str) {
    CGameUtils::CallNativeFunction(kActivity, "fbCustomEvent", str);
}

}  // namespace vantrel
