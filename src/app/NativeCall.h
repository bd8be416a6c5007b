// The host's one way to the native side: calls of static methods of a native class, by class
// and method name, with no argument or one string argument. Everything in the host that calls
// the native side (the script bridge of CGameUtils, the SDK facades, the alert dialog, the
// report of failed script calls) goes through here.
#pragma once

#include <optional>
#include <string>

namespace vantrel::app {

/// @brief Calls the static method `method` of `className`, with no argument when `param` is
/// absent, else with `param` as its one string argument; no result.
void CallNative(const std::string& className, const std::string& method,
                const std::optional<std::string>& param);
/// @brief The same for a method that returns a string; returns that string.
std::string CallNativeString(const std::string& className, const std::string& method,
                             const std::optional<std::string>& param);

/// @brief `CallNative` on the host activity (`AppConst::NativeActivity`).
void CallActivity(const std::string& method, const std::optional<std::string>& param = {});
/// @brief `CallNativeString` on the host activity (`AppConst::NativeActivity`).
std::string CallActivity2(const std::string& method, const std::optional<std::string>& param = {});

}  // namespace vantrel::app
