// Line and column of a JSON syntax error.
#include "platform/engine/JsonSyntaxError.h"

#include <algorithm>

namespace vantrel::engine {

JsonSyntaxError DescribeJsonSyntaxError(std::string_view text, std::size_t byte,
                                        std::string_view what) {
    JsonSyntaxError error;
    const std::size_t end = std::min(byte, text.size());
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    // "[json.exception.parse_error.101] parse error at line 1, column 2: why".
    const std::size_t colon = what.find(": ");
    error.reason = std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
    return error;
}

}  // namespace vantrel::engine
