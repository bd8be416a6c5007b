// Nearest names by edit distance over lower-cased letters.
#include "platform/engine/NearestName.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace vantrel::engine {
namespace {

/// Names longer than this are compared by case only: a slip is in a short name.
constexpr std::size_t kMaxCompared = 64;

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

/// Changes, insertions and deletions from `a` to `b`, letter case ignored.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<std::string> NearestName(std::string_view wanted,
                                       const std::vector<std::string_view>& known) {
    if (wanted.empty() || wanted.size() > kMaxCompared) {
        return std::nullopt;
    }
    const std::size_t allowed = std::max<std::size_t>(1, wanted.size() / 3);
    std::optional<std::string> best;
    std::size_t bestDistance = allowed + 1;
    for (const std::string_view name : known) {
        if (name.size() > kMaxCompared || name == wanted) {
            continue;
        }
        const std::size_t d = EditDistance(wanted, name);
        if (d < bestDistance) {
            best = std::string(name);
            bestDistance = d;
        }
    }
    return best;
}

std::string DidYouMean(std::string_view wanted, const std::vector<std::string_view>& known) {
    const std::optional<std::string> near = NearestName(wanted, known);
    return near ? "; did you mean \"" + *near + "\"?" : std::string();
}

}  // namespace vantrel::engine
