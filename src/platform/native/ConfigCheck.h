// Checks shared by the JSON configurations of the stand-ins (the native side, the vendor SDKs
// and the runner's file around them): unknown keys and values of the wrong kind are refused
// with a message that names where ("java.methods", "vendor.channel.login") and what was
// expected. Messages carry no prefix of their own; whoever reads the file adds it once.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vantrel::native {

/// @brief "where.key", or "key" at the top (`where` empty).
std::string ConfigPath(std::string_view where, std::string_view key);

/// @brief "a string", "a whole number", "an object", ... for a JSON kind.
std::string ConfigKindName(nlohmann::json::value_t kind);

/// @brief Throws std::invalid_argument "WHERE: expected EXPECTED, got VALUE".
[[noreturn]] void RefuseConfigValue(std::string_view where, std::string_view expected,
                                    const nlohmann::json& value);

/// @brief Checks that `value` is of `kind` ("WHERE: expected KIND, got VALUE" otherwise).
void RequireConfigKind(std::string_view where, const nlohmann::json& value,
                       nlohmann::json::value_t kind);

/// @brief Throws std::invalid_argument "WHERE.KEY: unknown key" for the first key of the
/// object `value` that `known` does not list.
void RefuseUnknownConfigKeys(std::string_view where, const nlohmann::json& value,
                             std::initializer_list<std::string_view> known);

}  // namespace vantrel::native
