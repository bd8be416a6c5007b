// Cutting texts apart: lines at "\n", fields at a separator, and the byte order mark that
// editors put in front of UTF-8 files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::engine {

/// @brief Splits `text` at "\n" into lines; a "\r" before the "\n" stays in its line, and a
/// final empty line is kept ("a\n" gives "a" and "").
std::vector<std::string> SplitLines(std::string_view text);

/// @brief Splits `text` at every `separator` into fields; a text without one is one field.
/// The fields point into `text`.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

/// @brief `text` without a UTF-8 byte order mark at its start.
std::string_view SkipUtf8Bom(std::string_view text);

}  // namespace vantrel::engine
