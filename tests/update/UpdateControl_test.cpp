// The update control file: which lines each platform reads and what keeps its "\r".
#include "update/UpdateControl.h"

#include <gtest/gtest.h>

namespace vantrel::update {
namespace {

// One control text with different values on each line serves the platform tests, so a wrongly
// chosen line shows at once. Its "\r\n" ends show which fields keep the "\r".
constexpr const char* kControl =
    "1.0.0.2\r\n1.0.0.3\r\nhttp://a/res\r\nhttp://i/res\r\nhttp://a/page\r\nhttp://i/page\r\n"
    "ignored\n";

TEST(UpdateControl, AndroidReadsEvenLinesAndStripsOnlyTheBaseUrl) {
    const UpdateControl c = ParseUpdateControl(kControl, ControlBranch::Android);
    EXPECT_EQ(c.version, "1.0.0.2\r");
    EXPECT_EQ(c.baseUrl, "http://a/res");
    EXPECT_EQ(c.pageUrl, "http://a/page\r");
}

TEST(UpdateControl, IosReadsOddLines) {
    const UpdateControl c = ParseUpdateControl(kControl, ControlBranch::IOS);
    EXPECT_EQ(c.version, "1.0.0.3\r");
    EXPECT_EQ(c.baseUrl, "http://i/res");
    EXPECT_EQ(c.pageUrl, "http://i/page\r");
}

TEST(UpdateControl, OtherPlatformsAndShortFilesReadNothing) {
    const UpdateControl none = ParseUpdateControl(kControl, ControlBranch::None);
    EXPECT_EQ(none.version, "");
    EXPECT_EQ(none.baseUrl, "");
    // Lines the file does not have give empty fields, not an error.
    const UpdateControl shortFile = ParseUpdateControl("1.0.0.2", ControlBranch::Android);
    EXPECT_EQ(shortFile.version, "1.0.0.2");
    EXPECT_EQ(shortFile.baseUrl, "");
}

}  // namespace
}  // namespace vantrel::update
