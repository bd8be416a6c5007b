// The host's one way to the native side.
#include "app/NativeCall.h"

#include "app/AppConst.h"
#include "platform/native/JavaSide.h"

namespace vantrel::app {

// Forwards each call to the shared JavaSide instance, split by whether a string comes back.
// CallActivity and CallActivity2 only fill in the activity's class name and go through the two
// general functions, so a change to those affects every call here. An absent param is passed on as
// absent, which differs from an empty string.
void CallNative(const std::string& className, const std::string& method,
                const std::optional<std::string>& param) {
    native::JavaSide::Instance().CallStatic(className, method, param);
}

std::string CallNativeString(const std::string& className, const std::string& method,
                             const std::optional<std::string>& param) {
    return native::JavaSide::Instance().CallStaticString(className, method, param);
}

void CallActivity(const std::string& method, const std::optional<std::string>& param) {
    CallNative(AppConst::NativeActivity, method, param);
}

std::string CallActivity2(const std::string& method, const std::optional<std::string>& param) {
    return CallNativeString(AppConst::NativeActivity, method, param);
}

}  // namespace vantrel::app
