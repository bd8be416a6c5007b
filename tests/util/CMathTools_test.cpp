// Geometry helpers: the crossing test's tie-breaks, winding and self-intersection, and the
// rotation about an axis through an origin.
#include "util/CMathTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vantrel::util {
namespace {

using engine::Vector2;
using engine::Vector3;

// Checks two geometry helpers against hand-worked points, with no engine state or fixture
// involved. The polygon cases run from one table, so each row pairs a shape and a point with the
// expected answer, and points on an edge pin down which sides count as inside. The rotation cases
// fix the direction of a positive angle and the role of the origin.
TEST(CMathTools, PointInPolygon) {
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<Vector2> clockwise = square;
    std::reverse(clockwise.begin(), clockwise.end());
    // The edges cross at (1, 1), leaving a left and a right triangle inside and the regions above
    // and below the crossing outside.
    const std::vector<Vector2> bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    // An L shape: concave at (1, 1).
    const std::vector<Vector2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        const std::vector<Vector2>* polygon;
        Vector2 point;
        bool inside;
    };
    // Edges are half open: on the unit square the lower and left sides are inside, the upper and
    // right sides outside. Corner (0, 0) therefore hits and (1, 1) misses, so squares laid side by
    // side do not both claim a shared edge.
    const Case cases[] = {
        {&square, {0.5f, 0.5f}, true},     {&square, {0.5f, 0.0f}, true},
        {&square, {0.0f, 0.5f}, true},     {&square, {0.5f, 1.0f}, false},
        {&square, {1.0f, 0.5f}, false},    {&square, {2.0f, 0.5f}, false},
        {&square, {0.0f, 0.0f}, true},     {&square, {1.0f, 1.0f}, false},
        {&clockwise, {0.5f, 0.5f}, true},  {&clockwise, {0.5f, 0.0f}, true},
        {&clockwise, {0.5f, 1.0f}, false}, {&clockwise, {1.0f, 0.5f}, false},
        {&bowTie, {0.2f, 1.0f}, true},     {&bowTie, {1.8f, 1.0f}, true},
        {&bowTie, {1.0f, 0.2f}, false},    {&bowTie, {1.0f, 1.8f}, false},
        {&ell, {0.5f, 1.5f}, true},        {&ell, {1.5f, 0.5f}, true},
        {&ell, {1.5f, 1.5f}, false},       {&ell, {1.0f, 1.5f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMathTools::PointInPolygon2D(c.point, *c.polygon), c.inside)
            << c.point.x << "," << c.point.y;
    }
}

TEST(CMathTools, FewerThanThreeVerticesAreNeverHit) {
    const std::vector<Vector2> none;
    const std::vector<Vector2> one = {{0, 0}};
    // The point (-1, 1) lies level with the middle of this segment, and (0, 0) is one of its ends;
    // neither may count as a hit.
    const std::vector<Vector2> two = {{0, 0}, {0, 2}};
    for (const auto* polygon : {&none, &one, &two}) {
        EXPECT_FALSE(CMathTools::PointInPolygon2D({0, 0}, *polygon));
        EXPECT_FALSE(CMathTools::PointInPolygon2D({-1, 1}, *polygon));
    }
}

TEST(CMathTools, PointRotateAroundAxis) {
    // Angles are in degrees, and a quarter turn about +y takes +x to -z. The tolerance absorbs the
    // rounding of sine and cosine.
    const Vector3 r = CMathTools::PointRotateAroundAxis({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 0.0f, 1e-6f);
    EXPECT_NEAR(r.z, -1.0f, 1e-6f);
    // The point equals the origin, so its offset is zero and no angle can move it.
    const Vector3 still = CMathTools::PointRotateAroundAxis({1, 0, 0}, {1, 0, 0}, {0, 1, 0}, 90);
    EXPECT_NEAR(still.x, 1.0f, 1e-6f);
    EXPECT_NEAR(still.z, 0.0f, 1e-6f);
    // The offset (1, 0, 0) turns into (-1, 0, 0), and adding the origin back gives x = 0; turning
    // about the world origin would give -2.
    const Vector3 about = CMathTools::PointRotateAroundAxis({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 180);
    EXPECT_NEAR(about.x, 0.0f, 1e-6f);
    EXPECT_NEAR(about.y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace vantrel::util
