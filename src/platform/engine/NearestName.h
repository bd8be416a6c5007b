// The known name nearest to a misspelt one, for messages that suggest what was meant
// ("unknown field "fontsize"; did you mean "fontSize"?").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::engine {

/// @brief The name among `known` closest to `wanted` when it is close enough to be a slip
/// (letter case ignored, then at most a third of its letters changed, added or dropped);
/// nothing otherwise. Ties go to the first.
std::optional<std::string> NearestName(std::string_view wanted,
                                       const std::vector<std::string_view>& known);

/// @brief "; did you mean "NAME"?" for the nearest name, or "" when none is near.
std::string DidYouMean(std::string_view wanted, const std::vector<std::string_view>& known);

}  // namespace vantrel::engine
