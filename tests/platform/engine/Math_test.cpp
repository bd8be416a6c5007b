// Colour conversion to bytes: rounding half away from zero, clamping, NaN.
#include "platform/engine/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantrel::engine {
namespace {

TEST(Color32From, RoundsAroundEveryHalfStepAsLround) {
    // Just below, at and just above each half-way point between two bytes.
    for (int k = 0; k < 255; ++k) {
        const float half = (static_cast<float>(k) + 0.5f) / 255.0f;
        for (const float v : {std::nextafter(half, 0.0f), half, std::nextafter(half, 1.0f)}) {
            const auto expected = static_cast<std::uint8_t>(std::lround(v * 255.0f));
            EXPECT_EQ(Color32::From({v, 0.0f, 0.0f, 1.0f}).r, expected) << "v = " << v;
        }
    }
}

TEST(Color32From, ClampsOutOfRangeValuesAndReadsNaNAsZero) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        std::uint8_t byte;
    } cases[] = {{-0.5f, 0},  {-0.0f, 0}, {1.5f, 255},
                 {kInf, 255}, {-kInf, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Color32::From({0.0f, 0.0f, 0.0f, c.value}).a, c.byte) << "value " << c.value;
    }
}

}  // namespace
}  // namespace vantrel::engine
