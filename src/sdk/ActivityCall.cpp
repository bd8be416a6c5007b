// Calls of static methods of the host activity through the native bridge.
#include "sdk/ActivityCall.h"

#include "app/AppConst.h"
#include "util/CGameUtils.h"

namespace vantrel::sdk {

void CallActivity(const std::string& method, const std::optional<std::string>& param) {
    CGameUtils::CallNativeFunction(AppConst::NativeActivity, method, param);
}

std::string CallActivity2(const std::string& method, const std::optional<std::string>& param) {
    return CGameUtils::CallNativeFunction2(AppConst::NativeActivity, method, param);
}

}  // namespace vantrel::sdk
