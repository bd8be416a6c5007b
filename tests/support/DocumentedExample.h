// The example of a script documentation page, for the tests that run it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace vantrel::test {

/// @brief The first Lua block of docs/lua-api/`page` after the line `heading` (from the top
/// when empty), or "" when there is none.
inline std::string DocumentedExample(const std::string& page, const std::string& heading = "") {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR "/docs/lua-api/") + page);
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::size_t from = heading.empty() ? 0 : doc.find("\n" + heading + "\n");
    if (from == std::string::npos) {
        return "";
    }
    const std::size_t begin = doc.find("```lua\n", from);
    if (begin == std::string::npos) {
        return "";
    }
    const std::size_t end = doc.find("```", begin + 7);
    return doc.substr(begin + 7, end - begin - 7);
}

}  // namespace vantrel::test
