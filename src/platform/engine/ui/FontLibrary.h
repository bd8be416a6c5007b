// Font library: the fonts the UI can draw with, opened once from the system's font files and
// shared by every text. The default font is DejaVu Sans, which falls back to WenQuanYi Micro
// Hei for the Chinese, Japanese and Korean characters it lacks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Font.h"

namespace vantrel::engine::ui {

/// @brief The registry of fonts by family name.
class FontLibrary {
  public:
    static constexpr std::string_view kDefaultFont = "DejaVu Sans";
    static constexpr std::string_view kCjkFont = "WenQuanYi Micro Hei";

    /// @brief The font called `name` (case-sensitive family name), or null when the library
    /// knows none. Known but missing font files give a font that draws nothing, with an error
    /// logged once.
    static std::shared_ptr<Font> Get(std::string_view name);
    /// @brief The default font.
    static std::shared_ptr<Font> Default();
    /// @brief The family names the library knows.
    static std::vector<std::string> Names();
};

}  // namespace vantrel::engine::ui
