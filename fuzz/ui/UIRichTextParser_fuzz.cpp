// Fuzz target for rich text markup (chat lines and player names reach the parser): the scan
// must end, every effect it completes must lie inside the display string, and the display
// string is never longer than the markup (or is exactly the error text).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Utf16.h"
#include "support/FuzzCheck.h"

using vantrel::fuzz::Check;
#include "ui/UIRichTextParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vantrel::ui::UIRichTextEffect;
    using vantrel::ui::UIRichTextParser;

    const std::string markup(reinterpret_cast<const char*>(data), size);
    UIRichTextParser parser;
    std::vector<UIRichTextEffect> stack;
    std::vector<UIRichTextEffect> effects;
    UIRichTextEffect eff;
    bool ret = false;
    parser.reset(markup);
    std::size_t steps = 0;
    while (parser.parseEffect(stack, eff, ret)) {
        Check(++steps <= size);  // every step consumes at least one tag of the markup
        if (ret) {
            effects.push_back(eff);
        }
    }
    const std::u16string& display = parser.displayText();
    if (parser.isError()) {
        Check(display == UIRichTextParser::kErrorText);
        return 0;
    }
    Check(display.size() <= vantrel::engine::ToUtf16(markup).size());
    for (const UIRichTextEffect& e : effects) {
        Check(e.ia >= 0 && e.ia <= e.ib && static_cast<std::size_t>(e.ib) <= display.size());
    }
    parser.toString();
    if (!stack.empty()) {
        parser.close(true);
        Check(parser.isError());
    }
    return 0;
}
