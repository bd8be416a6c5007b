// The update screen's message tables and their formatting.
#include "update/HotUpdateMessages.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vantrel::update {

using engine::SystemLanguage;

// Supplies the update screen's texts, from building the tables by language code to picking one and
// filling its placeholders. The position in a table is the contract with `HotUpdateView`, which
// takes entry 1 for extraction counts, 2 for the end, 3 for checking and 4 for megabytes, so both
// languages must keep the same order. `FormatMessage` fills in a chosen entry and hands its ":N"
// numbers to `FormatNumberN`.
std::map<int, MessageTable> BuildMessageTables() {
    const MessageTable chinese{"解压资源中...",
                               "解压中({0}/{1})",
                               "热更新完成",
                               "正在检查版本",
                               "更新中({0:N}M/{1:N}M)",
                               "下载文件错误，请检查网络并重试",
                               "新版本现已推出，请前往下载"};
    const MessageTable english{"decompress resources...",
                               "Decompression({0}/{1})",
                               "Finished Hotupdate",
                               "Checking Version",
                               "Update({0:N}M/{1:N}M)",
                               "Downloading file error, please check the network and try again",
                               "New version is now available, please go to download"};
    std::map<int, MessageTable> tables;
    tables[static_cast<int>(SystemLanguage::Chinese)] = chinese;
    for (const SystemLanguage l :
         {SystemLanguage::English, SystemLanguage::Indonesian, SystemLanguage::Japanese,
          SystemLanguage::Korean, SystemLanguage::Spanish, SystemLanguage::ChineseTraditional}) {
        tables[static_cast<int>(l)] = english;
    }
    return tables;
}

MessageTable ChooseMessageTable(const std::map<int, MessageTable>& tables,
                                SystemLanguage language) {
    const auto it = tables.find(static_cast<int>(language));
    if (it != tables.end()) {
        return it->second;
    }
    // `at` throws when the key is absent, so any map passed in needs an English entry for this
    // fallback.
    return tables.at(static_cast<int>(SystemLanguage::English));
}

std::string FormatNumberN(double value) {
    const bool negative = value < 0;
    // Rounding once, in hundredths, lets a carry reach the whole part: 1.999 becomes 200 and
    // prints as "2.00".
    const auto cents = static_cast<std::uint64_t>(std::llround(std::fabs(value) * 100.0));
    const std::string digits = std::to_string(cents / 100);
    std::string whole;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the digits left are a multiple of three: "1234" gets one before
        // the 2, with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            whole += ',';
        }
        whole += digits[i];
    }
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, ".%02u", static_cast<unsigned>(cents % 100));
    // A value such as -0.001 rounds to zero hundredths and prints as "0.00", without a minus sign.
    return (negative && cents != 0 ? "-" : "") + whole + fraction;
}

std::string FormatMessage(std::string_view format, const std::vector<double>& numbers) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t close = format.find('}', i);
        if (format[i] == '{' && close != std::string_view::npos) {
            const std::string_view inner = format.substr(i + 1, close - i - 1);
            const bool n = inner.ends_with(":N");
            const std::string_view digits = n ? inner.substr(0, inner.size() - 2) : inner;
            // Only a single digit that indexes `numbers` counts as a placeholder. Other text in
            // braces, such as "{7}" with two numbers, falls through and is copied character by
            // character.
            if (digits.size() == 1 && digits[0] >= '0' && digits[0] <= '9' &&
                static_cast<std::size_t>(digits[0] - '0') < numbers.size()) {
                const double v = numbers[static_cast<std::size_t>(digits[0] - '0')];
                out += n ? FormatNumberN(v) : std::to_string(std::llround(v));
                i = close + 1;
                continue;
            }
        }
        out += format[i++];
    }
    return out;
}

}  // namespace vantrel::update
