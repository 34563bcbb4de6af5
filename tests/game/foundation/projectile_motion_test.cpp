/*
 * Checks the arithmetic of thrown bodies: the velocity that reaches a target at a given angle, the
 * predictions made from that velocity, and the line drawn along the flight. Launches are compared
 * with worked figures and with a body stepped by the physics, and the predictions are fed the
 * launch's own velocity so that the two must agree.
 */
#include "game/foundation/projectile_motion.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line.h"
#include "support/world_test.h"

namespace game {
namespace {

// The functions take gravity as a positive strength, whereas the world's vector points down, hence
// the sign.
constexpr float kWorldGravity = -kGravity.y;

class ProjectileMotionTest : public WorldTest {
protected:
    ProjectileMotionTest() {
        LoadScene(R"(
            - {name: Toy, RigidBody: {}, SphereCollider: {radius: 0.1}}
            - {name: Thrower, ProjectileMotion: {lineRenderer: Arc}}
            - {name: Second, ProjectileMotion: {lineRenderer: Arc}}
            - {name: Arc, Line: {}})");
    }
    SceneObject& Toy() { return Find("Toy"); }
    RigidBody& Body() { return Find<RigidBody>("Toy"); }
};

TEST_F(ProjectileMotionTest, LaunchToPositionWithDegreeGivesTheWorkedVelocity) {
    // On level ground the speed squared is 9.81 x 10 / sin 60°, about 113.3, so the speed is
    // 10.64. At 30° that makes 5.32 up and 9.22 forward.
    const Vec3 velocity = ProjectileMotion::LaunchToPositionWithDegree(Toy(), 30, {}, {0, 0, 10}, 9.81f);
    EXPECT_THAT(velocity, IsNear({0, 5.32f, 9.22f}, 0.01f));
    EXPECT_THAT(Body().Velocity(), IsNear(velocity, 1e-5f));
}

// Stepped, the body falls a little more than the ideal arc: by half of g·step·t.
TEST_F(ProjectileMotionTest, ALaunchedBodyPassesThroughItsTargetUnderTheWorldsGravity) {
    const struct {
        float degrees;
        Vec3 from, to;
    } cases[] = {
        {30, {0, 0, 0}, {0, 0, 10}},
        {50, {1, 2, 0}, {4, 0, 8}},
        {60, {0, 0, 0}, {-2, 3, 5}},
        {20, {0, 5, -3}, {0, 1, 9}},
    };
    for (const auto& c : cases) {
        NewWorld();
        LoadScene("[{name: Toy, RigidBody: {}, SphereCollider: {radius: 0.1}}]");
        Toy().SetPosition(c.from);
        ProjectileMotion::LaunchToPositionWithDegree(Toy(), c.degrees, c.from, c.to, kWorldGravity);
        Vec3 before = Body().Position();
        // The body seldom lands on the target's z exactly. The last two positions bracket it, and
        // the point between them is interpolated.
        while (Body().Position().z < c.to.z) {
            before = Body().Position();
            RunSteps(1);
        }
        const Vec3 after = Body().Position();
        const Vec3 crossing = Lerp(before, after, (c.to.z - before.z) / (after.z - before.z));
        const float flightTime = (c.to.z - c.from.z) / Body().Velocity().z;
        // Nothing slows the body along z, so the distance over its speed gives the flight time,
        // from which the extra fall follows.
        const float stepLag = kWorldGravity * kNormalStepTime * flightTime / 2;
        EXPECT_THAT(crossing, IsNear(c.to - kUp * stepLag, 0.01f)) << c.degrees << " degrees";
    }
}

TEST_F(ProjectileMotionTest, PredictionsAgreeWithTheLaunch) {
    const Vec3 from{1, 1, 0}, to{3, 1, 8};
    const Vec3 v = ProjectileMotion::LaunchToPositionWithDegree(Toy(), 40, from, to, kWorldGravity);
    EXPECT_THAT(ProjectileMotion::PredictDropPosition(from, v, kWorldGravity), IsNear(to));
    EXPECT_THAT(ProjectileMotion::PredictDropPosition(from, v, kWorldGravity, 1), IsNear(to));
    EXPECT_THAT(ProjectileMotion::PredictHitPosition(from, v, kWorldGravity, to), IsNear(to));
    EXPECT_NEAR(ProjectileMotion::PredictMaxHeight(from, v, kWorldGravity),
                1 + v.y * v.y / (2 * kWorldGravity), 1e-5f);

    // Lower down, it lands farther on.
    const Vec3 low = ProjectileMotion::PredictDropPosition(from, v, kWorldGravity, -2);
    const float t = (low.z - from.z) / v.z;
    EXPECT_NEAR(from.y + v.y * t - kWorldGravity * t * t / 2, -2, 1e-3f);
    EXPECT_GT(low.z, to.z);

    const Vec3 up{1, 3, 8};
    const Vec3 steep = ProjectileMotion::LaunchToPositionWithDegree(Toy(), 30, from, up, kWorldGravity);
    // Two angles reach this target at the same speed, 30° and about 74°. The flatter one is
    // expected.
    EXPECT_NEAR(ProjectileMotion::CalcAngleOfElevation(from, up, Length(steep), kWorldGravity), 30, 0.01f);
    // With a gravity of 15, a speed of 2 carries at most 4 / 15, about 0.27, on level ground. The
    // target is 8 away and out of reach, and the answer is then 45.
    EXPECT_EQ(ProjectileMotion::CalcAngleOfElevation(from, up, 2, kWorldGravity), 45);
}

TEST_F(ProjectileMotionTest, TheFirstToWakeIsTheInstanceAndDrawsElevenPointsOfTheFlight) {
    ProjectileMotion& thrower = Find<ProjectileMotion>("Thrower");
    EXPECT_EQ(ProjectileMotion::Instance.Pointer(), &thrower);

    const Vec3 from{0, 1, 0}, v{1, 6, 4};
    thrower.DrawProjectileLine(from, v, kWorldGravity);
    const std::vector<Vec3>& points = Find<Line>("Arc").points;
    ASSERT_EQ(points.size(), 11u);
    EXPECT_THAT(points[0], IsNear(from));
    // The flight lasts 2 x 6 / 15 = 0.8 seconds, and ten equal parts put the points 0.08 apart.
    // The factor 7.5 is half the gravity.
    EXPECT_THAT(points[1], IsNear({0.08f, 1 + 6 * 0.08f - 7.5f * 0.08f * 0.08f, 0.32f}));
    EXPECT_THAT(points[5], IsNear({0.4f, 2.2f, 1.6f}));
    EXPECT_THAT(points[10], IsNear({0.8f, 1, 3.2f}));
}

}  // namespace
}  // namespace game
