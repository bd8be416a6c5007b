// A package directory laid out as an installed phone package: the archive that a phone build
// of the same resources would be (`assets/...` and the metadata file), for running a directory
// as android.
#pragma once

#include <string>

namespace vantrel::cli {

/// @brief Writes the archive of the directory package `dir` to `archive`: its metadata file
/// and `StreamingAssets/` as `assets/`. Throws std::runtime_error naming what failed.
void WritePhonePackage(const std::string& dir, const std::string& archive);

}  // namespace vantrel::cli
