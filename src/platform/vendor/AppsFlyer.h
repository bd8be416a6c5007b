// Stand-in for the AppsFlyer package that runs inside the application.
#pragma once

#include <map>
#include <string>

namespace vantrel::vendor {

/// @brief Static API of the AppsFlyer package.
class AppsFlyer {
  public:
    /// @brief Sets the customer user id attached to later events.
    static void setCustomerUserId(const std::string& id);
    /// @brief Sends the in-app event `eventName` with text properties.
    static void sendEvent(const std::string& eventName,
                          const std::map<std::string, std::string>& properties);
};

}  // namespace vantrel::vendor
