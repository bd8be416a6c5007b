// The example of a script documentation page, for the tests that run it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace vantrel::testing {

/// @brief The first Lua block of `docs/lua-api/<page>`, or "" when there is none.
inline std::string DocumentedExample(const std::string& page) {
    std::ifstream in(std::string(VANTREL_DOCS_DIR "/lua-api/") + page);
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::size_t begin = doc.find("```lua\n");
    const std::size_t end = doc.find("```", begin + 7);
    return begin == std::string::npos ? "" : doc.substr(begin + 7, end - begin - 7);
}

}  // namespace vantrel::testing
