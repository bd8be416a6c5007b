// MD5 digests through OpenSSL, written as lower-case hexadecimal text.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace vantrel::app {

/// @brief MD5 of `bytes` as 32 lower-case hex digits.
std::string Md5Hex(std::string_view bytes);
/// @brief MD5 of everything readable from `in` as 32 lower-case hex digits.
/// @throws std::runtime_error when reading or hashing fails.
std::string Md5Hex(std::istream& in);

}  // namespace vantrel::app
