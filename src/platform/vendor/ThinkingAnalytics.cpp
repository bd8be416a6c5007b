// Stand-in for the ThinkingAnalytics package: records each call and keeps the identified ids.
#include "platform/vendor/ThinkingAnalytics.h"

#include <map>

#include "platform/vendor/VendorDetail.h"

namespace vantrel::vendor {
namespace {

// Logs calls under one SDK name and answers id queries. Each method except Reset writes its call
// record first, then reads or changes state. Identify stores the distinct id under its app id,
// where GetDistinctId looks before turning to the scripted answers in the desk's configuration.
// The id map is shared by the whole process and lasts until Reset clears it.
constexpr std::string_view kSdk = "thinkingAnalytics";

std::map<std::string, std::string>& Identified() {
    // Built on first use and handed out by reference, so Identify, GetDistinctId and Reset work on
    // the same map. An empty app id is a key like any other.
    static std::map<std::string, std::string> ids;
    return ids;
}

std::string Configured(std::string_view key, const char* fallback) {
    return detail::NextAnswer(kSdk, key, fallback).get<std::string>();
}

}  // namespace

std::string ThinkingAnalytics::GetDeviceId() {
    detail::Call(kSdk, "GetDeviceId");
    return Configured("deviceId", "desktop-device-id");
}

void ThinkingAnalytics::Identify(const std::string& distinctId, const std::string& appId) {
    detail::Call(kSdk, "Identify", distinctId, appId);
    Identified()[appId] = distinctId;
}

void ThinkingAnalytics::EnableAutoTrack(int events, const std::string& appId) {
    detail::Call(kSdk, "EnableAutoTrack", events, appId);
}

void ThinkingAnalytics::Track(const std::string& eventName, const PropertyMap& properties,
                              const std::string& appId) {
    detail::Call(kSdk, "Track", eventName, detail::ToJson(properties), appId);
}

void ThinkingAnalytics::UserSet(const PropertyMap& properties, const std::string& appId) {
    detail::Call(kSdk, "UserSet", detail::ToJson(properties), appId);
}

void ThinkingAnalytics::UserAdd(const std::string& property, double value,
                                const std::string& appId) {
    detail::Call(kSdk, "UserAdd", property, value, appId);
}

std::string ThinkingAnalytics::GetDistinctId(const std::string& appId) {
    detail::Call(kSdk, "GetDistinctId", appId);
    const auto found = Identified().find(appId);
    // The scripted answer is asked for only when no id was identified; otherwise a scripted list
    // would lose an element to an unused value.
    return found != Identified().end() ? found->second
                                       : Configured("distinctId", "desktop-distinct-id");
}

void ThinkingAnalytics::Reset() {
    Identified().clear();
}

}  // namespace vantrel::vendor
