// Zip archives for tests: asset bundles and packages written from names and contents.
#pragma once

#include <map>
#include <string>

namespace vantrel::test {

/// @brief Writes a zip archive at `path` with one entry per name (replacing any file there).
void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries);

}  // namespace vantrel::test
