// The fuzz targets' assertion: a broken property stops the run at once, as a crash the fuzzer
// records with its input, in every build.
#pragma once

namespace vantrel::fuzz {

/// @brief Stops the process when `ok` is false.
inline void Check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

}  // namespace vantrel::fuzz
