// Line and field splitting keep empty pieces where the separators say so; the byte order mark
// is skipped only at the very start.
#include "platform/engine/TextSplit.h"

#include <gtest/gtest.h>

namespace vantrel::engine {
namespace {

TEST(TextSplit, LinesKeepCarriageReturnsAndTheFinalEmptyLine) {
    EXPECT_EQ(SplitLines("a\r\nb\n"), (std::vector<std::string>{"a\r", "b", ""}));
    EXPECT_EQ(SplitLines("a"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(SplitLines(""), (std::vector<std::string>{""}));
}

TEST(TextSplit, FieldsKeepEmptyPieces) {
    using Fields = std::vector<std::string_view>;
    EXPECT_EQ(SplitFields("onLogin|ok|", '|'), (Fields{"onLogin", "ok", ""}));
    EXPECT_EQ(SplitFields("|", '|'), (Fields{"", ""}));
    EXPECT_EQ(SplitFields("plain", '|'), (Fields{"plain"}));
}

TEST(TextSplit, ByteOrderMarkIsSkippedAtTheStartOnly) {
    EXPECT_EQ(SkipUtf8Bom("\xEF\xBB\xBF"
                          "1.2.3.4"),
              "1.2.3.4");
    EXPECT_EQ(SkipUtf8Bom("1.2\xEF\xBB\xBF"), "1.2\xEF\xBB\xBF");
    EXPECT_EQ(SkipUtf8Bom("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
}  // namespace vantrel::engine
