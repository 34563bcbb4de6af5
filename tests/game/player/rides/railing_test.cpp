// The railing slide: pushed onto the rail, and dropped off past its far end or jumped off by a tap.
#include "game/player/modules/railing_controller.h"
#include "ride_scene_test.h"

namespace game {
namespace {

constexpr float kSlidePush = 75 * 0.13f;  // metres per second: the runner template's top speed, in steps
constexpr float kJumpOff = 7.6f * 0.5f;   // metres per second upwards: half the template's air jump

// The first railing of the scene: its top end at (16, 3), its far end 12 along and 2.5 down.
constexpr float kTopX = 16;
constexpr float kEndX = 28;
float RailY(float x) {
    return 3 - 2.5f * (x - kTopX) / 12;
}

class RailingTest : public RideSceneTest {
protected:
    bool Sliding() const { return IsActive("RailingController"); }
    RailingController& Railing() const { return *runner->Get<RailingController>(); }
    const SceneObject& Model() const { return player->Animator()->Object(); }

    void ExpectModelStraight() const {
        EXPECT_THAT(Model().LocalPosition(), IsNear({}));
        EXPECT_NEAR(AngleBetween(Model().LocalRotation(), Quat{}), 0, 1e-3f);
    }
};

TEST_F(RailingTest, TheRunnerSlidesDownOnTheRailAndDropsOffPastItsEnd) {
    StartRide("railing");
    ASSERT_TRUE(RunUntil([&] { return Sliding(); }, 5));
    EXPECT_TRUE(player->IsBusy && player->BlockJump && player->HasActiveModule);
    EXPECT_GT(Velocity().x, kSlidePush - 0.5f);
    EXPECT_THAT(Model().LocalPosition(), IsNear({0.1f, -0.03f, -0.07f}));
    EXPECT_NEAR(AngleBetween(Model().LocalRotation(), Quat::FromEuler({2, -8.6f, 12})), 0, 1e-3f);

    // Past the edge it comes down onto the rail at once, and neither sinks into it nor leaves it.
    while (Sliding()) {
        if (Position().x > kTopX + 2.5f) {
            ASSERT_NEAR(Position().y, RailY(Position().x), 0.06f) << Position().x;
            ASSERT_EQ(player->Animator()->StateName(), "Railing");
        }
        RunFrames(1);
    }
    EXPECT_GE(Position().x, kEndX);
    EXPECT_LT(Position().x, kEndX + 0.5f);
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_FALSE(player->IsBusy || player->BlockJump || player->HasActiveModule);
    EXPECT_THAT(player->MovementCommand, IsNear({}));
    ExpectModelStraight();

    ASSERT_TRUE(RunUntilLanded());
    EXPECT_NEAR(Position().y, 0, 0.05f);
    EXPECT_TRUE(RunPast(kEndX + 8, 2));
}

TEST_F(RailingTest, ATapJumpsOffWithThreeQuartersOfTheSpeedAlongX) {
    StartRide("railing");
    ASSERT_TRUE(RunUntil([&] { return Sliding() && Position().x > kTopX + 4; }, 5));
    const Vec3 before = Velocity();
    player->OnInput();
    EXPECT_FALSE(Sliding());
    EXPECT_FALSE(player->IsBusy || player->BlockJump || player->HasActiveModule);
    EXPECT_NEAR(Velocity().x, 0.75f * before.x, 1e-4f);
    EXPECT_NEAR(Velocity().y, kJumpOff, 1e-4f);
    EXPECT_TRUE(jumps->isJumped());
    ExpectModelStraight();

    // The routine is gone: passing the end later drops nothing.
    RunFrames(2);
    EXPECT_EQ(player->Animator()->StateName(), "Jump");
    ASSERT_TRUE(RunPast(kEndX + 1, 2));
    EXPECT_FALSE(Sliding());
    ASSERT_TRUE(RunUntilLanded(3));
    EXPECT_TRUE(RunPast(kEndX + 8, 2));
}

// The drop and the slide are set off in one call. The model still ends up falling, not stuck in the slide.
TEST_F(RailingTest, ARailingThatEndsBehindTheRunnerDropsItAtOnce) {
    StartOnStreet();
    RunSeconds(0.5);
    const float pushed = Velocity().x + kSlidePush;
    Railing().OnRailing(Position(), Position() - Vec3{0.5f, 0, 0});
    EXPECT_FALSE(Sliding());
    EXPECT_FALSE(player->IsBusy || player->BlockJump || player->HasActiveModule);
    EXPECT_NEAR(Velocity().x, pushed, 1e-4f);
    EXPECT_TRUE(jumps->isJumped());
    ExpectModelStraight();

    RunFrames(3);
    EXPECT_EQ(player->Animator()->StateName(), "Airborne");
    ASSERT_TRUE(RunUntilLanded());
    RunSeconds(0.5);
    EXPECT_EQ(player->Animator()->StateName(), "Run");
}

}  // namespace
}  // namespace game
