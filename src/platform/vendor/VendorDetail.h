// Shared plumbing of the vendor stand-ins: call records, scripted answers and later-frame
// deliveries. Included only by this folder's sources (it exposes the JSON library).
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "platform/vendor/Properties.h"

namespace vantrel::vendor::detail {

using Json = nlohmann::json;

/// @brief Writes one call record {"type":"vendor","sdk":sdk,"call":call,"args":args}.
void Record(std::string_view sdk, std::string_view call, Json args = Json::array());

/// @brief Records a call whose arguments are `args`, each turned into a JSON value.
template <class... Args>
void Call(std::string_view sdk, std::string_view call, Args&&... args) {
    Record(sdk, call, Json::array({Json(std::forward<Args>(args))...}));
}

/// @brief Queues `delivery` for the next pump.
void Deliver(std::function<void()> delivery);

/// @brief The next scripted answer `key` of `section`: a list gives its front element once,
/// a single value answers every time, and a missing key or an emptied list gives `fallback`.
Json NextAnswer(std::string_view section, std::string_view key, const Json& fallback);

/// @brief The property map as a JSON object.
Json ToJson(const PropertyMap& properties);

/// @brief A string-to-string map as a JSON object.
Json ToJson(const std::map<std::string, std::string>& values);

}  // namespace vantrel::vendor::detail
