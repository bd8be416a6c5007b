// Messages of the configuration checks.
#include "platform/native/ConfigCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vantrel::native {

using Json = nlohmann::json;

// Checks JSON values and words the refusals. RequireConfigKind tests a kind and passes a failure
// to RefuseConfigValue, with ConfigKindName supplying the expected text; RefuseUnknownConfigKeys
// tests keys and names the culprit through ConfigPath. The first problem found ends a check with
// std::invalid_argument.
std::string ConfigPath(std::string_view where, std::string_view key) {
    std::string path(where);
    if (!path.empty()) {
        path += '.';
    }
    path += key;
    return path;
}

std::string ConfigKindName(Json::value_t kind) {
    switch (kind) {
        case Json::value_t::string:
            return "a string";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::boolean:
            return "true or false";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::null:
        case Json::value_t::binary:
        case Json::value_t::discarded:
            break;
    }
    return "null";
}

// The indent of -1 keeps the value on one line. The replace handler swaps invalid UTF-8 for a
// substitute; otherwise dump would throw its own error and hide this message.
void RefuseConfigValue(std::string_view where, std::string_view expected, const Json& value) {
    throw std::invalid_argument(std::string(where) + ": expected " + std::string(expected) +
                                ", got " +
                                value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void RequireConfigKind(std::string_view where, const Json& value, Json::value_t kind) {
    // The parser stores 5 as unsigned and -5 as integer, so comparing types would refuse 5. 5.0 is
    // a float and is refused.
    const bool integer = kind == Json::value_t::number_integer;
    if (integer ? !value.is_number_integer() : value.type() != kind) {
        RefuseConfigValue(where, ConfigKindName(kind), value);
    }
}

void RefuseUnknownConfigKeys(std::string_view where, const Json& value,
                             std::initializer_list<std::string_view> known) {
    for (const auto& item : value.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            throw std::invalid_argument(ConfigPath(where, item.key()) + ": unknown key");
        }
    }
}

}  // namespace vantrel::native
