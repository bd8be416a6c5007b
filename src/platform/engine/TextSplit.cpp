// Line and field splitting.
#include "platform/engine/TextSplit.h"

namespace vantrel::engine {

// Both splitters share one scan: SplitFields returns views into the caller's text, and SplitLines
// copies them into strings that outlive it.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : SplitFields(text, '\n')) {
        lines.emplace_back(line);
    }
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // On the last field `at` is npos, and substr cuts the oversized count to the end. "a,b,"
        // gives "a", "b" and "".
        fields.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) {
            return fields;
        }
        start = at + 1;
    }
}

std::string_view SkipUtf8Bom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) {
        text.remove_prefix(kBom.size());
    }
    return text;
}

}  // namespace vantrel::engine
