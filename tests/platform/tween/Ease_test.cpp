// The ease curves against known values: both ends, the middle, and the overshoot of the back
// and elastic curves.
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel::tween {
namespace {

// Compares Evaluate with fixed numbers and with rules that tie one curve to another, then checks
// how EaseFromNumber treats its limits. A table pins single points, loops over the ease numbers
// pin the ends and the make-up of each family, and Range samples a curve to find how far it leaves
// the span from 0 to 1. The loops cast plain integers to Ease, so they depend on the order of the
// enumeration: from InSine up to Flash it must hold groups of three, in, out and in-out.
struct Known {
    Ease ease;
    float t;
    float value;
};

TEST(EaseTest, CurvesMatchKnownValues) {
    // The Flash rows pin the default number of runs at three: the curve is at 1 after a third,
    // back at 0 after two thirds, and so at 0.5 halfway, on its way down.
    const Known cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397f},    {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::InBack, 0.5f, -0.08770f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::Flash, 0.5f, 0.5f},         {Ease::Flash, 1.0f / 3.0f, 1.0f},
        {Ease::Flash, 2.0f / 3.0f, 0.0f},  {Ease::Unset, 0.3f, 0.3f},
    };
    for (const Known& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndInOutCurvesPassTheMiddle) {
    for (int n = 1; n <= kLastEase; ++n) {
        const auto ease = static_cast<Ease>(n);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f) << n;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f) << n;
    }
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                   Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic,
                   Ease::InOutBack, Ease::InOutBounce, Ease::InOutFlash}) {
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-4f) << static_cast<int>(e);
    }
}

// Each family's out and in-out members are built from its in member; every ease number must
// land on its own family and member (elastic differs in its default period, so it is left out).
TEST(EaseTest, OutAndInOutMembersMirrorTheirFamilysInCurve) {
    // Stops before Flash, whose out member is not a mirror image; that one is checked after the
    // loop.
    for (int in = static_cast<int>(Ease::InSine); in < static_cast<int>(Ease::Flash); in += 3) {
        const auto inEase = static_cast<Ease>(in);
        if (inEase == Ease::InElastic) {
            continue;
        }
        for (const float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            // An out curve is the in curve turned by half a circle: InQuad at 0.9 is 0.81, so
            // OutQuad at 0.1 must be 0.19.
            EXPECT_NEAR(Evaluate(static_cast<Ease>(in + 1), t), 1.0f - Evaluate(inEase, 1.0f - t),
                        1e-5f)
                << in << " at " << t;
            // Each half is a full curve at half size: for the quad family 0.3 gives 0.6 * 0.6 / 2
            // = 0.18, and 0.7 gives 1 - 0.18 = 0.82.
            const float inOut = t < 0.5f ? Evaluate(inEase, t * 2.0f) * 0.5f
                                         : 1.0f - Evaluate(inEase, (1.0f - t) * 2.0f) * 0.5f;
            EXPECT_NEAR(Evaluate(static_cast<Ease>(in + 2), t), inOut, 1e-5f) << in << " at " << t;
        }
    }
    // OutFlash bends the time with OutQuad before Flash sees it: 0.2 becomes 0.36, already past
    // the first peak at a third.
    EXPECT_NEAR(Evaluate(Ease::OutFlash, 0.2f),
                Evaluate(Ease::Flash, Evaluate(Ease::OutQuad, 0.2f)), 1e-6f);
}

// Samples a curve and returns its lowest and highest value.
std::pair<float, float> Range(Ease ease, const EaseShape& shape = {}) {
    // Both limits start at 0, so the lowest value is never reported above 0 nor the highest below
    // it.
    float lo = 0.0f;
    float hi = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float v = Evaluate(ease, static_cast<float>(i) / 1000.0f, shape);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

TEST(EaseTest, BackAndElasticOvershootTheEnds) {
    EXPECT_NEAR(Range(Ease::OutBack).second, 1.1f, 0.01f);  // about 10 % past the end
    EXPECT_NEAR(Range(Ease::InBack).first, -0.1f, 0.01f);
    EXPECT_GT(Range(Ease::OutBack, {.overshoot = 3.0f}).second, 1.2f);
    EXPECT_GT(Range(Ease::OutElastic).second, 1.3f);
    EXPECT_LT(Range(Ease::InElastic).first, -0.3f);
    EXPECT_NEAR(Range(Ease::OutBounce).second, 1.0f, 1e-5f) << "bounces stay inside";
}

TEST(EaseTest, FlashCountsDecideWhereTheCurveEnds) {
    // Runs alternate between rising and falling, so an even count ends at 0 and an odd one at 1.
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, {.flashes = 2}), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, {.flashes = 5}), 1.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.7f, {.flashes = 0}), 0.7f, 1e-6f) << "one run at least";
}

TEST(EaseTest, NumbersOutsideTheTableGiveUnset) {
    EXPECT_EQ(EaseFromNumber(27), Ease::OutBack);
    EXPECT_EQ(EaseFromNumber(35), Ease::InOutFlash);
    // 35 is the last number accepted, so 36 and -1 test the first value beyond each end.
    EXPECT_EQ(EaseFromNumber(36), Ease::Unset);
    EXPECT_EQ(EaseFromNumber(-1), Ease::Unset);
}

}  // namespace
}  // namespace vantrel::tween
