// UTF-8 and UTF-16 conversion: round trips and the replacement of malformed input, alike
// for the engine's UTF-16 positions and the text toolkit's characters.
#include "platform/engine/Utf16.h"

#include <gtest/gtest.h>

#include "platform/engine/Utf8.h"

namespace vantrel::engine {
namespace {

TEST(Utf16, RoundTripsWellFormedText) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    const std::u16string units = ToUtf16(text);
    EXPECT_EQ(units, u"a\u00e9\u4e2d\U0001F600");
    EXPECT_EQ(ToUtf8(units), text);
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},  // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xE4\xB8", u"\uFFFD"},                  // truncated
        {"\xE4x", u"\uFFFDx"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf16(c.utf8), c.units);
        // The toolkit's characters are the same ones.
        std::u16string viaCharacters;
        for (const char32_t ch : DecodeUtf8(c.utf8)) {
            viaCharacters += ToUtf16(EncodeUtf8({ch}));
        }
        EXPECT_EQ(viaCharacters, c.units);
    }
    EXPECT_EQ(ToUtf8(u"\xD800x\xDC00"), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

}  // namespace
}  // namespace vantrel::engine
