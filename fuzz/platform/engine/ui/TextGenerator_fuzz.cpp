// Fuzz target: the text generator on any bytes (rich-text tags, malformed UTF-8, any layout
// settings taken from the first bytes). The output always holds four finite vertices per
// visible character and no more visible characters than there are.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/ui/TextGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel::engine::ui;
    if (size < 6) {
        return 0;
    }
    TextSettings s;
    s.fontSize = 1 + data[0] % 64;
    s.alignment = static_cast<TextAnchor>(data[1] % 9);
    s.horizontalOverflow =
        (data[2] & 1) != 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    s.verticalOverflow =
        (data[2] & 2) != 0 ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow;
    s.bestFit = (data[2] & 4) != 0;
    s.richText = (data[2] & 8) != 0;
    s.fontStyle = static_cast<FontStyle>((data[2] >> 4) % 4);
    s.extents = {static_cast<float>(data[3]) * 2.0f, static_cast<float>(data[4])};
    s.lineSpacing = static_cast<float>(data[5]) / 64.0f;
    TextGenerator g;
    g.Populate(std::string_view(reinterpret_cast<const char*>(data) + 6, size - 6), s);
    if (g.vertices().size() != 4U * static_cast<std::size_t>(g.visibleCharacterCount()) ||
        g.visibleCharacterCount() > g.characterCount() ||
        g.characterCount() > TextGenerator::kMaxCharacters) {
        std::abort();
    }
    for (const UIVertex& v : g.vertices()) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) {
            std::abort();
        }
    }
    return 0;
}
