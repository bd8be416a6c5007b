// Facebook event facade.
#include "sdk/CFaceBookSDK.h"

#include "app/NativeCall.h"

namespace vantrel::sdk {

void CFaceBookSDK::CustomEvent(const std::string& str) {
    app::CallActivity("fbCustomEvent", str);
}

}  // namespace vantrel::sdk
