// Property maps that the scripts hand to the analytics packages.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace vantrel::vendor {

/// @brief One property value: nothing, a flag, an integer, a number or a text.
using PropertyValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// @brief String keys to property values, kept in key order so that journals are stable.
using PropertyMap = std::map<std::string, PropertyValue>;

}  // namespace vantrel::vendor
