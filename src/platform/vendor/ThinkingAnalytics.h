// Stand-in for the ThinkingAnalytics package: identity, automatic events and tracked events.
#pragma once

#include <string>

#include "platform/vendor/Properties.h"

namespace vantrel::vendor {

/// @brief Static API of the ThinkingAnalytics package; an empty `appId` means the default instance.
class ThinkingAnalytics {
  public:
    /// @brief Automatic events that EnableAutoTrack can switch on, as bits.
    enum AutoTrackEvent : int { AppStart = 1, AppEnd = 2, AppInstall = 16, AppCrash = 32 };

    /// @brief The device id the package reports.
    static std::string GetDeviceId();
    /// @brief Sets the distinct id of the instance to `distinctId`.
    static void Identify(const std::string& distinctId, const std::string& appId = {});
    /// @brief Switches on the automatic events in `events` (AutoTrackEvent bits).
    static void EnableAutoTrack(int events, const std::string& appId = {});
    /// @brief Tracks the event `eventName`.
    static void Track(const std::string& eventName, const PropertyMap& properties,
                      const std::string& appId = {});
    /// @brief Sets user properties.
    static void UserSet(const PropertyMap& properties, const std::string& appId = {});
    /// @brief Adds `value` to a numeric user property.
    static void UserAdd(const std::string& property, double value, const std::string& appId = {});
    /// @brief The instance's distinct id: the last identified one, else the configured one.
    static std::string GetDistinctId(const std::string& appId = {});

    /// @brief Forgets the identified ids (the desk's Configure calls it).
    static void Reset();
};

}  // namespace vantrel::vendor
