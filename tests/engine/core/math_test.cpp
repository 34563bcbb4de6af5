/*
 * Pins down the conventions of the vector, rotation, number and random helpers with known inputs.
 * Rotations are compared by their effect on vectors or by the angle between them, since different
 * Euler angles can mean the same turn.
 */
#include "engine/core/math.h"

#include <set>

#include "engine/core/random.h"
#include "support/world_test.h"

namespace engine {
namespace {

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(Quat::FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(Quat::FromEuler({90, 0, 0}) * kForward, IsNear(kDown));
    EXPECT_THAT(Quat::FromEuler({0, 0, 90}) * kRight, IsNear(kUp));
    // +x goes up, then forward, then to the right; every other order ends elsewhere.
    EXPECT_THAT(Quat::FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_THAT(Quat::FromEuler({90, 90, 90}) * kForward, IsNear(kDown));
}

TEST(Rotations, SurviveTheWayThroughEulerAngles) {
    // At a pitch of 90 or -90 the other two angles are no longer independent, and 170 is past the
    // vertical, so only the turn has to come back.
    for (const Vec3 angles : {Vec3{10, 20, 30}, {350, 200, 100}, {90, 40, 10}, {-90, 40, 10}, {170, 0, 0}}) {
        const Quat rotation = Quat::FromEuler(angles);
        EXPECT_LT(AngleBetween(Quat::FromEuler(ToEuler(rotation)), rotation), 0.1f) << Text(angles);
    }
    EXPECT_THAT(ToEuler(Quat::Facing(kRight)), IsNear({0, 90, 0}));
}

TEST(Rotations, FaceAnyDirectionEvenStraightUpOrBack) {
    for (const Vec3 direction : {kRight, -kRight, -kForward, kUp, kDown, Vec3{1, 2, -3}}) {
        EXPECT_THAT(Quat::Facing(direction) * kForward, IsNear(Normalized(direction)));
        EXPECT_THAT(Quat::Between(kUp, direction) * kUp, IsNear(Normalized(direction)));
    }
    EXPECT_THAT(Quat::Facing(-kForward) * kUp, IsNear(kUp));
    EXPECT_EQ(Quat::Facing({}), Quat{});
}

TEST(Numbers, FollowTheGamesConventions) {
    // A vector this short counts as zero, Lerp clamps its 1.5 to 1, and halves round to the even
    // number.
    EXPECT_EQ(Normalized(Vec3{9e-6f, 0, 0}), Vec3{});
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Text(true, ' ', 0.13f, ' ', 2.0f), "True 0.13 2");
}

TEST(RandomNumbers, IntsLeaveOutTheLimit) {
    RandomNumbers random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Int(1, 1), 1);
}

}  // namespace
}  // namespace engine
