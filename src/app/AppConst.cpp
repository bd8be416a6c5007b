// Derived application constants.
#include "app/AppConst.h"

#include <algorithm>
#include <cctype>

namespace vantrel::app {

// Lower-cases the application name byte by byte; the unsigned char parameter keeps std::tolower
// defined for bytes above 127.
std::string AppConst::AppNameLower() {
    std::string name = AppName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace vantrel::app
