// Version comparison: R = major × 1000000 + minor × 10000 + patch × 100, then the build part.
#include "update/VersionCompare.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/TextSplit.h"

namespace vantrel::update {
namespace {

using Parts = std::array<std::int32_t, 4>;

/// @brief Reads one part as a 32-bit integer; white space around it is accepted.
std::optional<std::int32_t> ReadPart(std::string_view s) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

/// @brief The first four '.'-separated parts; parts after the fourth are not read.
std::optional<Parts> ReadVersion(std::string_view text) {
    const std::vector<std::string_view> fields = engine::SplitFields(text, '.');
    Parts parts{};
    if (fields.size() < parts.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto part = ReadPart(fields[i]);
        if (!part) {
            return std::nullopt;
        }
        parts[i] = *part;
    }
    return parts;
}

/// @brief The release number, in 64 bits so that large major parts cannot wrap around.
std::int64_t ReleaseNumber(const Parts& p) {
    return std::int64_t{p[0]} * 1000000 + std::int64_t{p[1]} * 10000 + std::int64_t{p[2]} * 100;
}

}  // namespace

bool IsWellFormedVersion(std::string_view version) {
    return ReadVersion(version).has_value();
}

VersionVerdict CompareVersions(std::string_view local, std::string_view server) {
    if (local == server) {
        return VersionVerdict::NoUpdate;
    }
    const auto l = ReadVersion(local);
    const auto s = ReadVersion(server);
    if (!l || !s) {
        return VersionVerdict::Malformed;
    }
    if (ReleaseNumber(*s) > ReleaseNumber(*l)) {
        return VersionVerdict::NewApp;
    }
    if (ReleaseNumber(*s) == ReleaseNumber(*l) && (*s)[3] > (*l)[3]) {
        return VersionVerdict::HotUpdate;
    }
    return VersionVerdict::NoUpdate;
}

}  // namespace vantrel::update
