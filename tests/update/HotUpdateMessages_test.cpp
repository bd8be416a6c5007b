// The update screen's message formatting and table choice.
#include "update/HotUpdateMessages.h"

#include <gtest/gtest.h>

namespace vantrel::update {
namespace {

// The tests fix how placeholders are filled and which message table a system language selects,
// both of which the update screen's texts rely on.
TEST(HotUpdateMessages, FormatsCountsAndMegabytes) {
    EXPECT_EQ(FormatMessage("Decompression({0}/{1})", {3, 31}), "Decompression(3/31)");
    // Two decimals are kept and halves round up here, so 0.125 becomes 0.13.
    EXPECT_EQ(FormatMessage("Update({0:N}M/{1:N}M)", {0.125, 1234.5}), "Update(0.13M/1,234.50M)");
    // Index 2 has no argument and x is no index, so both stay as written.
    EXPECT_EQ(FormatMessage("{2} {x}", {1}), "{2} {x}");
    EXPECT_EQ(FormatNumberN(1234567.891), "1,234,567.89");
    EXPECT_EQ(FormatNumberN(0), "0.00");
}

TEST(HotUpdateMessages, TablesByLanguage) {
    using engine::SystemLanguage;
    const auto tables = BuildMessageTables();
    EXPECT_EQ(ChooseMessageTable(tables, SystemLanguage::Chinese)[1], "解压中({0}/{1})");
    // Even the two specific Chinese variants fall back to English.
    for (const auto l : {SystemLanguage::ChineseSimplified, SystemLanguage::Japanese,
                         SystemLanguage::Unknown, SystemLanguage::ChineseTraditional}) {
        EXPECT_EQ(ChooseMessageTable(tables, l)[6],
                  "New version is now available, please go to download");
    }
}

}  // namespace
}  // namespace vantrel::update
