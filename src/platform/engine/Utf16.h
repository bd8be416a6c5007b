// UTF-16 text: conversion between the engine's UTF-8 strings and the UTF-16 units in which
// text positions and lengths are counted.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::engine {

/// @brief The UTF-16 form of `utf8`; each malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
/// @brief The UTF-8 form of `utf16`; each unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

}  // namespace vantrel::engine
