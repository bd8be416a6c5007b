// The version rule: release number first, then the build part, with malformed versions apart.
#include "update/VersionCompare.h"

#include <gtest/gtest.h>

namespace vantrel::update {
namespace {

struct VersionCase {
    const char* local;
    const char* server;
    VersionVerdict verdict;
};

class VersionCompareTest : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionCompareTest, GivesVerdict) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(CompareVersions(c.local, c.server), c.verdict) << c.local << " vs " << c.server;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionCompareTest,
    testing::Values(VersionCase{"1.2.3.4", "1.2.3.4", VersionVerdict::NoUpdate},
                    // The build part compares as a number, not as text.
                    VersionCase{"1.2.3.4", "1.2.3.10", VersionVerdict::HotUpdate},
                    VersionCase{"1.2.3.4", "1.3.0.0", VersionVerdict::NewApp},
                    VersionCase{"1.3.0.0", "1.2.9.9", VersionVerdict::NoUpdate},
                    VersionCase{"1.2.3.5", "1.2.3.4", VersionVerdict::NoUpdate},
                    VersionCase{"1.2.3.4", "1.2.3.04", VersionVerdict::NoUpdate},
                    // Minor parts of 100 or more spill into the major part.
                    VersionCase{"2.0.0.0", "1.100.0.0", VersionVerdict::NoUpdate},
                    VersionCase{"2.0.0.0", "1.100.0.1", VersionVerdict::HotUpdate},
                    // A control file with "\r\n" line ends leaves a "\r" on the server version.
                    VersionCase{"1.2.3.4", "1.2.3.5\r", VersionVerdict::HotUpdate},
                    VersionCase{"1.2.3.4", "1.2.3.4\r", VersionVerdict::NoUpdate},
                    // Large major parts do not wrap around in the release number.
                    VersionCase{"2147.0.0.0", "2148.0.0.0", VersionVerdict::NewApp},
                    VersionCase{"1.2.3", "1.2.3.4", VersionVerdict::Malformed},
                    VersionCase{"1.2.3.4", "", VersionVerdict::Malformed},
                    VersionCase{"1.2.3.4", "1.2.x.4", VersionVerdict::Malformed},
                    VersionCase{"1.2.3.4", "1.2..4", VersionVerdict::Malformed},
                    VersionCase{"1.2.3.4", "1.2.3.99999999999", VersionVerdict::Malformed},
                    // Equal texts need no reading at all.
                    VersionCase{"dev", "dev", VersionVerdict::NoUpdate}));

TEST(VersionWellFormed, NeedsFourIntegerParts) {
    EXPECT_TRUE(IsWellFormedVersion("1.2.3.4"));
    EXPECT_TRUE(IsWellFormedVersion("0.0.0.0"));
    EXPECT_FALSE(IsWellFormedVersion("1.2.3"));
    EXPECT_FALSE(IsWellFormedVersion("1.2.3.a"));
    EXPECT_FALSE(IsWellFormedVersion(""));
}

}  // namespace
}  // namespace vantrel::update
