// Facebook event facade.
#include "sdk/CFaceBookSDK.h"

#include "app/NativeCall.h"

namespace vantrel {

void CFaceBookSDK::CustomEvent(const std::string& str) {
    CallActivity("fbCustomEvent", str);
}

}  // namespace vantrel
