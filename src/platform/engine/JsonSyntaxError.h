// Where a JSON text stops being JSON, as a person finds it in an editor: line and column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::engine {

/// @brief A syntax error of a JSON text.
struct JsonSyntaxError {
    std::size_t line = 1;    ///< counted from 1
    std::size_t column = 1;  ///< counted from 1, in bytes
    std::string reason;      ///< what the parser expected
};

/// @brief The error at `byte` (counted from 1, the character that did not fit, as the JSON
/// library reports it) with the library's message `what`, whose leading
/// "[json.exception...] parse error at ...: " is dropped.
JsonSyntaxError DescribeJsonSyntaxError(std::string_view text, std::size_t byte,
                                        std::string_view what);

}  // namespace vantrel::engine
