// Stand-in for the GameAnalytics package: design and resource events.
#pragma once

#include <string>

namespace vantrel::vendor {

/// @brief Direction of a resource event: currency gained (Source) or spent (Sink).
enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

/// @brief Static API of the GameAnalytics package.
class GameAnalytics {
  public:
    /// @brief Starts the package.
    static void Initialize();
    /// @brief Sends a design event without a value.
    static void NewDesignEvent(const std::string& eventName);
    /// @brief Sends a design event with a value.
    static void NewDesignEvent(const std::string& eventName, float eventValue);
    /// @brief Sends a resource event.
    static void NewResourceEvent(ResourceFlowType flowType, const std::string& currency,
                                 float amount, const std::string& itemType,
                                 const std::string& itemId);
};

}  // namespace vantrel::vendor
