/*
 * Checks paths drawn through points: measuring along them, sampling a place and facing, projecting
 * a point onto them, and refusing unusable content. PathThrough builds a scene with a single
 * spline from text, and the tests compare its samples with positions worked out by hand. Straight
 * paths allow tight tolerances, while curved ones are held between bounds.
 */
#include "game/foundation/spline.h"

#include "support/world_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// A quarter circle of radius 10 about the origin, from (10, 0, 0) round to (0, 10, 0).
constexpr const char* kQuarterCircle = "[[10, 0, 0], [8.66, 5, 0], [5, 8.66, 0], [0, 10, 0]]";
// Each of the three chords spans 30 degrees, so it is 2 * 10 * sin(15°), about 5.18 long, and
// together they make about 15.53.
constexpr float kChords = 3 * 20 * 0.258819f;  // straight from point to point

class SplineTest : public WorldTest {
protected:
    Spline& PathThrough(const std::string& points, const std::string& placement = "") {
        // Every call replaces the world, so a path returned earlier must not be used after the
        // next call. The placement text goes in as it stands and needs its own closing comma.
        NewWorld();
        LoadScene(Text("- {name: Path, ", placement, "Spline: {points: ", points, "}}\n"));
        return Find<Spline>("Path");
    }
};

TEST_F(SplineTest, FractionsAndDistancesAreMeasuredAlongThePathHoweverItsPointsAreSpaced) {
    const Spline& path = PathThrough("[[0, 0, 0], [1, 0, 0], [10, 0, 0]]");
    EXPECT_NEAR(path.Length(), 10, 1e-3f);
    // The middle point lies at fraction 0.1, not 0.5, because it is 1 along a path of 10. Fraction
    // 0.5 therefore has to give x = 5.
    for (const float fraction : {0.0f, 0.05f, 0.25f, 0.5f, 0.93f, 1.0f}) {
        SCOPED_TRACE(fraction);
        const SplineSample sample = path.Evaluate(fraction);
        EXPECT_THAT(sample.position, IsNear({10 * fraction, 0, 0}, 2e-3f));
        EXPECT_NEAR(sample.fraction, fraction, 1e-4);
        EXPECT_THAT(sample.rotation * kForward, IsNear(kRight));
        EXPECT_THAT(path.EvaluateAtDistance(10 * fraction).position, IsNear(sample.position));
    }
    // Beyond either end it stays at that end.
    EXPECT_EQ(path.Evaluate(-0.5).fraction, 0);
    EXPECT_THAT(path.Evaluate(1.5).position, IsNear({10, 0, 0}));
    EXPECT_EQ(path.EvaluateAtDistance(12).fraction, 1);
}

TEST_F(SplineTest, ACurvedPathRunsSmoothlyThroughItsPointsFacingAlongItself) {
    const Spline& path = PathThrough(kQuarterCircle);
    // A little longer than the chords, and near the circle, which bends more than the ends ask for.
    EXPECT_GT(path.Length(), kChords);
    // The length has to fall between about 15.53 and 15.71.
    EXPECT_LT(path.Length(), 10 * kPi / 2);

    // Equal steps of fraction cover equal lengths, and face along the path.
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        const SplineSample sample = path.Evaluate(static_cast<double>(i) / kSteps);
        SCOPED_TRACE(sample.fraction);
        EXPECT_NEAR(Length(sample.position), 10, 0.25f);
        if (i > 0) {
            const SplineSample before = path.Evaluate(static_cast<double>(i - 1) / kSteps);
            EXPECT_NEAR(Distance(sample.position, before.position), path.Length() / kSteps, 0.01f);
            // The path turns 90 degrees in 40 steps, 2.25 a step, and the chord lags the facing at
            // its end by about half of that.
            EXPECT_LT(AngleBetween(sample.rotation * kForward, sample.position - before.position), 3);
        }
    }
    for (const Vec3 point : {Vec3{8.66f, 5, 0}, Vec3{5, 8.66f, 0}}) {
        EXPECT_THAT(path.Project(point).position, IsNear(point, 1e-3f));
    }
}

TEST_F(SplineTest, AProjectionFindsTheNearestPlaceOnThePathWithinItsEnds) {
    const Spline& path = PathThrough("[[0, 0, 0], [10, 0, 0]]");
    const struct {
        Vec3 point;
        Vec3 nearest;
        double fraction;
    } cases[] = {
        {{3, 2, 0}, {3, 0, 0}, 0.3},
        {{7.5f, -4, 1}, {7.5f, 0, 0}, 0.75},
        {{-4, 1, 0}, {0, 0, 0}, 0},
        {{14, -1, 0}, {10, 0, 0}, 1},
    };
    for (const auto& [point, nearest, fraction] : cases) {
        const SplineSample sample = path.Project(point);
        EXPECT_THAT(sample.position, IsNear(nearest));
        EXPECT_NEAR(sample.fraction, fraction, 1e-5);
    }

    // Of a path that passes the point twice, the nearer pass.
    const Spline& hairpin = PathThrough("[[0, 0, 0], [10, 0, 0], [10, 4, 0], [0, 4, 0]]");
    // The legs measure about 10, 4 and 10. Above x = 2 the upper leg is at about 22 / 24 = 0.92,
    // the lower at 2 / 24 = 0.08. The bounds are loose because the curve rounds the corners.
    EXPECT_GT(hairpin.Project({2, 3, 0}).fraction, 0.8);
    EXPECT_LT(hairpin.Project({2, 1, 0}).fraction, 0.2);
    EXPECT_NEAR(Distance(hairpin.Project({2, 3, 0}).position, {2, 3, 0}), 1, 0.15f);
}

TEST_F(SplineTest, ThePathFollowsItsObject) {
    const Spline& path =
        PathThrough("[[0, 0, 0], [10, 0, 0]]", "at: [5, 1, 0], turn: [0, 90, 0], scale: 2, ");
    // The scale doubles the length of 10, and the quarter turn sends the path's +x to -z. Its
    // middle is thus 10 along -z from (5, 1, 0).
    EXPECT_NEAR(path.Length(), 20, 1e-3f);
    EXPECT_THAT(path.Evaluate(0.5).position, IsNear({5, 1, -10}));
    EXPECT_THAT(path.Evaluate(0.5).rotation * kForward, IsNear({0, 0, -1}));

    Find("Path").SetPosition({0, 3, 0});
    EXPECT_THAT(path.Evaluate(1).position, IsNear({0, 3, -20}));
    // The path now runs from z = 0 to z = -20, so a point at z = -5 projects to 5 / 20.
    EXPECT_NEAR(path.Project({1, 0, -5}).fraction, 0.25, 1e-5);
}

TEST_F(SplineTest, ContentNeedsTwoPointsApart) {
    EXPECT_THAT(Refusal("- {name: Path, Spline: {points: [[1, 2, 3]]}}\n"), HasSubstr("at least two points"));
    EXPECT_THAT(Refusal("- {name: Path, Spline: {points: [[1, 2, 3], [1, 2, 3]]}}\n"),
                HasSubstr("not all in one place"));
    EXPECT_THAT(Refusal("- {name: Path, Spline: {}}\n"), HasSubstr("points"));
}

}  // namespace
}  // namespace game
