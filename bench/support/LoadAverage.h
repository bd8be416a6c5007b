// The machine's load average, printed beside benchmark figures: on a busy machine the figures
// say less.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vantrel::bench {

/// @brief "load average 1.02 0.88 0.75" (over 1, 5 and 15 minutes), or "load average unknown".
inline std::string LoadAverage() {
    double load[3] = {};
    if (getloadavg(load, 3) != 3) {
        return "load average unknown";
    }
    char text[64];
    std::snprintf(text, sizeof text, "load average %.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

}  // namespace vantrel::bench
