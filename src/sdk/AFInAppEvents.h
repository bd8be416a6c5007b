// Standard in-app event names of the attribution service; the facades pass any name through.
#pragma once

namespace vantrel::sdk {

/// @brief Standard attribution event names.
struct AFInAppEvents {
    static constexpr const char* PURCHASE = "af_purchase";
    static constexpr const char* LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* LOGIN = "af_login";
};

}  // namespace vantrel::sdk
