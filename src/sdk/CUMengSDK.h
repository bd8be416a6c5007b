// Event facade of the UMeng service, reached through static methods of the host activity.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel::sdk {

/// @brief Static facade that forwards game events to the UMeng service on the native side.
class CUMengSDK {
  public:
    /// @brief Does nothing: the native side starts the service.
    static void InitSDK();
    /// @brief Sends the event `eventName` (activity method UmCustomEvent).
    static void CustomEvent(const std::string& eventName);
    /// @brief Sends the event with a number, packed as "name,value" (UmCustomEvent2).
    static void CustomEventAndNumber(const std::string& eventName, float eventValue);
    /// @brief Sends the event with a text, packed as "name,value" (UmCustomEvent2).
    static void CustomEventAndString(const std::string& eventName, const std::string& eventValue);
    /// @brief Sends the player's level in decimal (UmSetUserLevel).
    static void SetUserLevelId(std::int32_t level);
};

}  // namespace vantrel::sdk
