// AppsFlyer facade over the package that runs inside the application.
#pragma once

#include <map>
#include <string>

namespace vantrel::sdk {

/// @brief Static facade over the AppsFlyer package.
class CAppsFlyer {
  public:
    /// @brief Links the customer user id to the ThinkingAnalytics distinct id, then starts the
    /// channel's attribution tracking.
    static void InitSDK();
    /// @brief Sends the in-app event `eventName` with text properties.
    static void SendEvent(const std::string& eventName,
                          const std::map<std::string, std::string>& properties);
};

}  // namespace vantrel::sdk
