// UMeng facade: packs the event arguments into one text for the activity methods.
#include "sdk/CUMengSDK.h"

#include <array>
#include <charconv>
#include <string>

#include "app/NativeCall.h"

namespace vantrel::sdk {

void CUMengSDK::InitSDK() {}

void CUMengSDK::CustomEvent(const std::string& eventName) {
    app::CallActivity("UmCustomEvent", eventName);
}

void CUMengSDK::CustomEventAndNumber(const std::string& eventName, float eventValue) {
    // Plain decimal, the shortest that reads back as the same float: 2.5 -> "2.5", 3 -> "3",
    // 1234567 -> "1234567" (never an exponent).
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), eventValue,
                                   std::chars_format::fixed)
                         .ptr;
    app::CallActivity("UmCustomEvent2", eventName + "," + std::string(digits.data(), end));
}

void CUMengSDK::CustomEventAndString(const std::string& eventName, const std::string& eventValue) {
    app::CallActivity("UmCustomEvent2", eventName + "," + eventValue);
}

void CUMengSDK::SetUserLevelId(std::int32_t level) {
    app::CallActivity("UmSetUserLevel", std::to_string(level));
}

}  // namespace vantrel::sdk
