// Facebook event facade reached through a static method of the host activity.
#pragma once

#include <string>

namespace vantrel::sdk {

/// @brief Static facade that forwards Facebook events to the native side.
class CFaceBookSDK {
  public:
    /// @brief Sends `str` to the activity method fbCustomEvent.
    static void CustomEvent(const std::string& str);
};

}  // namespace vantrel::sdk
