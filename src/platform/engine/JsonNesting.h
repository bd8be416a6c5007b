// How deeply a JSON text nests its arrays and objects, checked on the text before it is parsed:
// the parsed value is copied, compared and written out by recursive code, which a text nested
// without bound would drive through the whole stack.
#pragma once

#include <string_view>

namespace vantrel::engine {

/// @brief True when no array or object of `text` lies more than `maxDepth` levels deep (the
/// outermost is level 1); brackets inside strings do not count. Text that is not JSON passes
/// as far as its brackets go, for the parser to refuse.
bool JsonNestsWithin(std::string_view text, int maxDepth);

}  // namespace vantrel::engine
