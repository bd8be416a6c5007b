// The update control file update_control.txt on the content server: per platform the resource
// version, the resource base URL and the page of the new app version.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::update {

/// @brief Which half of the control file applies.
enum class ControlBranch {
    Android,  ///< lines 0, 2 and 4 (also the development switch)
    IOS,      ///< lines 1, 3 and 5
    None,     ///< any other platform: nothing is read
};

/// @brief What the control file says for one platform.
struct UpdateControl {
    /// @brief The server's resource version, exactly as written (a "\r" kept).
    std::string version;
    /// @brief Resource base URL without "\r".
    std::string baseUrl;
    /// @brief The page where users get the new app version, as written.
    std::string pageUrl;
};

/// @brief Reads the lines of `branch` from the control file's text; a missing line reads as "".
UpdateControl ParseUpdateControl(std::string_view text, ControlBranch branch);

}  // namespace vantrel::update
