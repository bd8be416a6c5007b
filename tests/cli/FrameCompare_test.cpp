// Frame comparison: the tolerance per channel, a region counted from the lower left, sizes
// that differ, and the diff image's red pixels over the dimmed expected frame.
#include "cli/FrameCompare.h"

#include <gtest/gtest.h>

namespace vantrel::cli {
namespace {

/// A 4×2 image of one colour.
engine::RgbaImage Plain(std::uint8_t grey, int width = 4, int height = 2) {
    engine::RgbaImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.rgba.insert(image.rgba.end(), {grey, grey, grey, 255});
    }
    return image;
}

void SetRed(engine::RgbaImage& image, int x, int rowFromTop, std::uint8_t red) {
    image.rgba[(static_cast<std::size_t>(rowFromTop) * image.width + x) * 4] = red;
}

TEST(FrameCompareTest, CountsPixelsBeyondTheTolerance) {
    engine::RgbaImage actual = Plain(90);
    SetRed(actual, 0, 0, 93);   // 3 off
    SetRed(actual, 3, 1, 100);  // 10 off
    const struct {
        int tolerance;
        std::size_t changed;
    } cases[] = {{0, 2}, {3, 1}, {9, 1}, {10, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CompareFrames(Plain(90), actual, c.tolerance).changed, c.changed)
            << "tolerance " << c.tolerance;
    }
}

TEST(FrameCompareTest, ARegionCountsFromTheLowerLeft) {
    engine::RgbaImage actual = Plain(90);
    SetRed(actual, 1, 0, 200);  // top row: y = 1 from the bottom
    EXPECT_FALSE(CompareFrames(Plain(90), actual, 0, FrameRegion{0, 0, 4, 1}).differs());
    EXPECT_TRUE(CompareFrames(Plain(90), actual, 0, FrameRegion{1, 1, 1, 1}).differs());
}

TEST(FrameCompareTest, TheDiffImageShowsChangesInRedOverTheDimmedFrame) {
    engine::RgbaImage actual = Plain(90);
    SetRed(actual, 2, 1, 0);
    const FrameDifference d = CompareFrames(Plain(90), actual, 0);
    ASSERT_EQ(d.diff.rgba.size(), 4U * 2U * 4U);
    const std::uint8_t* changed = &d.diff.rgba[std::size_t{1 * 4 + 2} * 4];
    EXPECT_EQ((std::array{changed[0], changed[1], changed[2], changed[3]}),
              (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(d.diff.rgba[0], 30);  // 90 dimmed to a third
}

TEST(FrameCompareTest, ImagesOfDifferentSizesDiffer) {
    const FrameDifference d = CompareFrames(Plain(90, 4, 2), Plain(90, 3, 3), 255);
    EXPECT_FALSE(d.sameSize);
    EXPECT_TRUE(d.differs());
    EXPECT_EQ(d.diff.width, 4);
    EXPECT_EQ(d.diff.height, 3);
}

}  // namespace
}  // namespace vantrel::cli
