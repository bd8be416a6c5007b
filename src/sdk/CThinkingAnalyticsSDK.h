// Event facade of the ThinkingAnalytics package that runs inside the application.
#pragma once

#include <string>

#include "platform/vendor/Properties.h"

namespace vantrel::sdk {

/// @brief Static facade over the ThinkingAnalytics package's default instance.
class CThinkingAnalyticsSDK {
  public:
    /// @brief Set by the first InitSDK; later calls do nothing.
    static bool initSDKFlag;

    /// @brief First call only: identifies the device and enables the automatic events.
    static void InitSDK();
    /// @brief Tracks the event `eventName` with its properties.
    static void CustomEvent(const std::string& eventName, const vendor::PropertyMap& properties);
    /// @brief The same as CustomEvent.
    static void CustomEventAndDictionary(const std::string& eventName,
                                         const vendor::PropertyMap& properties);
    /// @brief Sets user properties on the instance `appId` (empty: the default instance).
    static void UserSet(const vendor::PropertyMap& properties, const std::string& appId = {});
    /// @brief Adds `value` to the numeric user property `property`.
    static void UserAdd(const std::string& property, double value, const std::string& appId = {});
    /// @brief The distinct id of the default instance.
    static std::string GetDistinctId();
};

}  // namespace vantrel::sdk
