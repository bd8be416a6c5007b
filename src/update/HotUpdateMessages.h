// The update screen's texts: a Chinese and an English table of seven messages, chosen by the
// system language, and the placeholder formatting they use ("{0}", "{1:N}").
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"

namespace vantrel::update {

/// @brief One message table: index 0 to 6.
using MessageTable = std::array<std::string, 7>;

/// @brief The tables by system language code: Chinese for Chinese, English for English,
/// Indonesian, Japanese, Korean, Spanish and Traditional Chinese.
std::map<int, MessageTable> BuildMessageTables();

/// @brief The table for `language`; languages without one get the English table.
MessageTable ChooseMessageTable(const std::map<int, MessageTable>& tables,
                                engine::SystemLanguage language);

/// @brief A number with two decimals and "," between groups of three digits ("1,234.50").
std::string FormatNumberN(double value);

/// @brief Replaces "{i}" by `numbers[i]` as a whole number and "{i:N}" by its `FormatNumberN`.
std::string FormatMessage(std::string_view format, const std::vector<double>& numbers);

}  // namespace vantrel::update
