/*
 * Runs tweens on a box frame by frame and checks where it stands partway and at the end. A second
 * of tweening takes 60 frames here, so a frame count divided by 60 gives the time a check looks
 * at.
 */
#include "engine/animation/tween.h"

#include "support/world_test.h"

namespace engine {
namespace {

class TweenTest : public WorldTest {
protected:
    SceneObject& box = SceneObject::Create("Box");
};

TEST_F(TweenTest, EachPartOfASequenceStartsFromWhereThingsAreWhenItsTurnComes) {
    int done = 0;
    const Tween sequence = TweenPosition(box, {10, 0, 0}, 1)
                               .WithEase(Ease::Linear)
                               .Then(TweenPosition(box, {10, 8, 0}, 1))
                               .After(0.5f)
                               .OnDone([&] { ++done; });
    RunFrames(20);
    box.SetPosition({2, 0, 0});
    RunFrames(40);
    // The first part waits 30 frames, so moving the box after 20 changes its start: half a second
    // into the move it is halfway from 2 to 10.
    EXPECT_THAT(box.Position(), IsNear({6, 0, 0}));
    RunFrames(60);
    // Half a second into the second part y is at 6 of 8, not 4, so the linear ease of the first
    // part does not carry over.
    EXPECT_THAT(box.Position(), IsNear({10, 6, 0}));
    RunFrames(60);
    EXPECT_EQ(box.Position(), (Vec3{10, 8, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SwingsBackAndForthTheShorterWayRound) {
    // 340 degrees is the same turn as -20, so the shorter way to 20 is 40 degrees through 0, and
    // 15 frames are half a swing.
    box.SetLocalRotation(Quat::FromEuler({0, 0, 340}));
    TweenLocalRotation(box, Quat::FromEuler({0, 0, 20}), 0.5f).WithEase(Ease::InOutSine).BackAndForth();
    for (const float degrees : {0.0f, 20.0f, 0.0f, -20.0f, 0.0f}) {
        RunFrames(15);
        EXPECT_THAT(box.Right(), IsNear(Quat::FromEuler({0, 0, degrees}) * kRight));
    }
}

TEST_F(TweenTest, OnlyARealTimeTweenRunsThroughAPause) {
    Time().SetScale(0);
    TweenHeight(box, 5, 0.5f);
    TweenScale(box, kOne * 2, 0.5f).InRealTime();
    RunFrames(40);
    EXPECT_EQ(box.Position().y, 0);
    EXPECT_EQ(box.LocalScale(), kOne * 2);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetGoes) {
    SceneObject& other = SceneObject::Create("Other");
    TweenHeight(box, 1, 1).WithEase(Ease::Linear).OnDone([] { ADD_FAILURE(); });
    const Tween orphan = TweenHeight(other, 1, 1).OnDone([] { ADD_FAILURE(); });
    RunFrames(30);
    KillTweensOf(box);
    other.Destroy();
    RunFrames(60);
    // Half of the linear second had run when the tween was killed, and the box stays where that
    // left it.
    EXPECT_NEAR(box.Position().y, 0.5f, 1e-3f);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenTest, AnElasticTweenOvershootsAndItsCallbackMayStartAnother) {
    // The tween started from the callback has no length, so the height goes to -1 without a swing.
    TweenHeight(box, 1, 0.5f).WithEase(Ease::OutElastic).OnDone([this] { TweenHeight(box, -1, 0); });
    EXPECT_TRUE(RunUntil([this] { return box.Position().y > 1.2f; }, 0.5));
    RunSeconds(0.6);
    EXPECT_EQ(box.Position().y, -1);
}

}  // namespace
}  // namespace engine
