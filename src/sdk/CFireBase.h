// Firebase event facade reached through a static method of the host activity (host use only).
#pragma once

#include <cstdint>
#include <string>

namespace vantrel::sdk {

/// @brief Static facade that forwards Firebase events to the native side.
class CFireBase {
  public:
    /// @brief Does nothing: the native side starts the service.
    static void InitSDK();
    /// @brief Sends "eventName,properties" to the activity method FBSendEvent.
    static void SendEvent(const std::string& eventName, const std::string& properties);
    /// @brief The same with a number, in decimal.
    static void SendEvent(const std::string& eventName, std::int32_t properties);
};

}  // namespace vantrel::sdk
