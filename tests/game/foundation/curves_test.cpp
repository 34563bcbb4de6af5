/*
 * Checks curve arithmetic against values found another way: Bezier points against the closed
 * formula, exact areas against fine sums, and slopes against straight lines whose slope is plain
 * to see.
 */
#include "game/foundation/curves.h"

#include "support/world_test.h"

namespace game {
namespace {

using namespace AnimationCurveExtensions;

Keyframes Curve(const std::map<float, float>& points, Keyframes::Shape shape = Keyframes::Shape::Smooth) {
    std::map<float, KeyValue> keys;
    for (const auto& [x, value] : points) keys[x] = {value};
    return Keyframes(keys, shape, false);
}

TEST(CurvesTest, BezierPointsRunFromTheFirstCornerToTheLast) {
    const Vec3 a{0, 0, 0}, b{0, 4, 0}, c{4, 4, 0}, d{4, 0, 8};
    EXPECT_EQ(BezierCurve::DeCasteljausAlgorithm(a, b, c, d, 0), a);
    // Halfway along, the four corners weigh 1, 3, 3 and 1 eighths, which gives {2, 3, 1} here.
    EXPECT_THAT(BezierCurve::DeCasteljausAlgorithm(a, b, c, d, 0.5f), IsNear((a + b * 3 + c * 3 + d) / 8));
    EXPECT_THAT(BezierCurve::DeCasteljausAlgorithm(a, b, c, d, 1), IsNear(d));

    // Filled with 30 stale points to show that the call replaces what the list held. Steps of 0.1
    // with both ends make 11 points, so index 9 stands for 0.9.
    std::vector<Vec3> rope(30, Vec3{9, 9, 9});
    BezierCurve::GetBezierCurve(a, b, c, d, rope);
    ASSERT_EQ(rope.size(), 11u);
    EXPECT_EQ(rope.front(), a);
    EXPECT_THAT(rope[9], IsNear(BezierCurve::DeCasteljausAlgorithm(a, b, c, d, 0.9f)));
    EXPECT_EQ(rope.back(), d);
}

TEST(CurvesTest, TheExactAreaMatchesAFineTrapezoidSum) {
    const std::map<float, float> points{{0, 0}, {0.3f, 0.5f}, {0.5f, 1.5f}, {1, 2}, {2, 4}, {3, 1}};
    for (const auto shape : {Keyframes::Shape::Smooth, Keyframes::Shape::Linear, Keyframes::Shape::Stepped}) {
        const Keyframes curve = Curve(points, shape);
        EXPECT_NEAR(AreaUnderCurve(curve, 1, 1), Integrate(curve, 0, 3, 6000), 5e-3f);
        // Stretching the curve by 2 one way and 3 the other multiplies its area by 6, and the
        // tolerance grows by the same factor.
        EXPECT_NEAR(AreaUnderCurve(curve, 2, 3), 6 * IntegrateNew(curve, 0, 3, 6000), 3e-2f);
    }
    EXPECT_EQ(AreaUnderCurve(Keyframes(), 1, 1), 0);
}

TEST(CurvesTest, SlopesStayInsideTheKeysAndTheirCurveDropsWhatItCanDoWithout) {
    const Keyframes line = Curve({{0, 1}, {1, 3}}, Keyframes::Shape::Linear);
    EXPECT_NEAR(Differentiate(line, 0.5f), 2, 1e-3f);
    // At either end the slope has to be taken from inside the keys, or the flat stretch beyond
    // them would pull it below 2.
    EXPECT_NEAR(Differentiate(line, 0), 2, 1e-3f);
    EXPECT_NEAR(Differentiate(line, 1), 2, 1e-3f);
    // A range from 0.5 to 0.5 has no width, and the slope is then 0 rather than the result of
    // dividing by nothing.
    EXPECT_NEAR(Differentiate(line, 0.5f, 0.5f, 0.5f), 0, 1e-6f);

    const Keyframes rise = Curve({{0, 0}, {0.5f, 0.5f}, {1, 0}}, Keyframes::Shape::Linear);
    const std::vector<float> slopes = GetPointSlopes(rise, 4);
    ASSERT_EQ(slopes.size(), 4u);
    EXPECT_NEAR(slopes[1], 1, 1e-3f);
    EXPECT_NEAR(slopes[3], -1, 1e-3f);

    // With a tolerance of 0 all ten samples stay. At 0.01 the equal slopes between the ends can
    // go, which leaves two keys that still give 2 in the middle.
    EXPECT_EQ(Derivative(line, 10, 0).Keys().size(), 10u);
    const Keyframes flat = Derivative(line, 10, 0.01f);
    ASSERT_EQ(flat.Keys().size(), 2u);
    EXPECT_NEAR(flat.At(0.5f)[0], 2, 1e-3f);
    // The step from +1 to -1 is kept: the ends and the two slopes either side of the turn.
    const Keyframes turn = Derivative(rise, 10, 0.1f);
    EXPECT_EQ(turn.Keys().size(), 4u);
}

}  // namespace
}  // namespace game
