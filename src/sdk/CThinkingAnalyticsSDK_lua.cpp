// Script binding of CThinkingAnalyticsSDK: property tables become property maps (booleans,
// integers, numbers and texts; any other value is sent as null).
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "platform/lua/LuaClass.h"
#include "sdk/CThinkingAnalyticsSDK.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {
namespace {

using ScriptProperties = std::map<std::string, lua::LuaValue>;

/// Script numbers are doubles: whole ones are sent as integers (a level 3, not 3.0).
vendor::PropertyValue AsPropertyNumber(double number) {
    constexpr double kLimit = 9007199254740992.0;  // 2^53: every whole double below is exact
    // NaN fails the first test because it equals nothing, and infinity passes it but fails the
    // second, so both stay doubles. The limit also keeps the cast within the range of `int64_t`.
    // Examples: 3.0 becomes 3, 2.5 stays 2.5, and 2^53 itself stays a double.
    if (std::trunc(number) == number && std::fabs(number) < kLimit) {
        return static_cast<std::int64_t>(number);
    }
    return number;
}

// Gives one property for each script key and drops none. Nested tables are not walked; they take
// the default branch below.
vendor::PropertyMap ToProperties(const ScriptProperties& script) {
    vendor::PropertyMap properties;
    for (const auto& [key, value] : script) {
        // Creates the entry before the kind is known, so an unsupported value still leaves its key
        // with an empty value. `{level = 3.0, tags = {}}` becomes `level` 3 and `tags` null.
        vendor::PropertyValue& out = properties[key];
        switch (value.kind()) {
            case lua::LuaValue::Kind::Boolean:
                out = value.AsBool();
                break;
            case lua::LuaValue::Kind::Integer:
                // Already an integer, so it skips the 2^53 limit and keeps its exact value.
                out = value.AsInteger();
                break;
            case lua::LuaValue::Kind::Number:
                out = AsPropertyNumber(value.AsNumber());
                break;
            case lua::LuaValue::Kind::String:
                out = value.AsString();
                break;
            default:
                break;
        }
    }
    return properties;
}

}  // namespace

// Entries that take a property table are bound through lambdas, which convert it with
// `ToProperties` before calling the facade. `UserAdd` takes a single number and is bound directly,
// so its value stays a double.
void RegisterCThinkingAnalyticsSDKBinding(lua::LuaState& state) {
    using C = CThinkingAnalyticsSDK;
    lua::Class<C>(state, "CThinkingAnalyticsSDK")
        .Doc("ThinkingAnalytics events and user properties.")
        .Static("InitSDK", &C::InitSDK)
        .Doc("Starts the service (first call only).")
        .Static("CustomEvent",
                [](const std::string& name, const ScriptProperties& properties) {
                    C::CustomEvent(name, ToProperties(properties));
                })
        .Doc(
            "Sends the event `name` with `props` (booleans, integers, numbers and strings; "
            "other values as null).",
            "name, props")
        .Static("CustomEventAndDictionary",
                [](const std::string& name, const ScriptProperties& properties) {
                    C::CustomEventAndDictionary(name, ToProperties(properties));
                })
        .Doc("The same as `CustomEvent`.", "name, props")
        .Static(
            "UserSet",
            [](const ScriptProperties& properties, const std::string& appId) {
                // The facade's own default for `appId` is not visible through a lambda or a
                // function pointer, hence the `lua::Defaults` given here and for `UserAdd`.
                C::UserSet(ToProperties(properties), appId);
            },
            lua::Defaults(std::string()))
        .Doc("Sets user properties, for the app `appId` when given.", "props, appId")
        .Static("UserAdd", &C::UserAdd, lua::Defaults(std::string()))
        .Doc("Adds `value` to the user property `name`, for the app `appId` when given.",
             "name, value, appId")
        .Static("GetDistinctId", &C::GetDistinctId)
        .Doc("The service's distinct id of this device.")
        .StaticProperty("initSDKFlag", [] { return C::initSDKFlag; })
        .Doc("True once `InitSDK` ran.");
}

}  // namespace vantrel::sdk::detail
