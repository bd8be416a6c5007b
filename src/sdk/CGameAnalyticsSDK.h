// GameAnalytics facade over the package that runs inside the application.
#pragma once

#include <string>

namespace vantrel::sdk {

/// @brief Static facade over the GameAnalytics package.
class CGameAnalyticsSDK {
  public:
    /// @brief Starts the package.
    static void InitSDK();
    /// @brief A design event without a value.
    static void CustomEvent(const std::string& eventName);
    /// @brief A design event with a value.
    static void CustomEvent(const std::string& eventName, float eventValue);
    /// @brief A resource event: gained (true, Source) or spent (false, Sink); the item type is
    /// also the item id.
    static void NewResourceEvent(bool flowType, const std::string& currency,
                                 const std::string& itemType, float amount);
};

}  // namespace vantrel::sdk
