// Calls of static methods of the host activity (AppConst::NativeActivity) for the SDK facades.
#pragma once

#include <optional>
#include <string>

namespace vantrel::sdk {

/// @brief Calls the activity method `method` with `param`, or with no argument when absent.
void CallActivity(const std::string& method, const std::optional<std::string>& param = {});

/// @brief The same for an activity method that returns a string.
std::string CallActivity2(const std::string& method, const std::optional<std::string>& param = {});

}  // namespace vantrel::sdk
