// The balloon: caught beyond an edge, it lowers the runner at the pace of its two factors until the feet near
// the ground, or lets go with a leap at a tap.
#include <string>

#include "engine/physics/collider.h"
#include "game/player/modules/balloon_controller.h"
#include "ride_scene_test.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;     // seconds
constexpr float kGravity = -15;    // metres per second squared
constexpr float kRunSpeed = 6.5f;  // metres per second: the runner template's top speed
constexpr float kLeap = 7.6f;      // metres per second upwards: the template's air jump

class BalloonTest : public RideSceneTest {
protected:
    bool Riding() const { return IsActive("BalloonController"); }
    BalloonController& Module() const { return *runner->Get<BalloonController>(); }

    // The roof's balloons, whose grip hangs 1.45 above the roof's edge as the scene starts.
    static constexpr Vec3 kBalloonsAtStart{12.6f, 5.45f, 0};

    void StartScene() {
        StartRide("balloon");
        balloons = Find("RoofBalloon/Catch/Balloons");
    }
    void StartInTheAir(const std::string& runnerExtras) {
        NewWorld();
        StartOnStreet("- {use: balloon, at: [-10, 0, 0]}\n", runnerExtras);
        balloons = Find("Balloons");
    }

    Ref<SceneObject> balloons;
};

TEST_F(BalloonTest, TheRunnerFloatsDownAndRunsOnWithoutAJumpWhereItsFeetNearTheGround) {
    StartScene();
    ASSERT_TRUE(RunUntil([&] { return Riding(); }, 5));
    EXPECT_TRUE(player->IsBusy && player->HasActiveModule);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR(Velocity().x, kRunSpeed * 0.985f, 0.05f);
    EXPECT_EQ(balloons->Parent(), runner);
    EXPECT_EQ(player->Animator()->StateName(), "Balloon");

    // The balloons close on their place above the paws, and the fall soon reaches its top speed.
    while (Riding()) {
        RunFrames(1);
        if (!Riding()) break;
        ASSERT_GT(Velocity().y, kGravity * kStep * 0.9f / 0.1f - 1e-3f);
        ASSERT_LT(Distance(balloons->Position(), Position() + Vec3{0, 1.4f, 0}), 0.3f);
    }
    EXPECT_LT(Position().y, 0.2f);
    EXPECT_GT(Position().y, 0);
    EXPECT_FALSE(jumps->isJumped());
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);

    // Left behind, the balloons float back up to the height at which they were caught.
    EXPECT_FALSE(balloons->Parent());
    const Vec3 letGo = balloons->Position();
    RunSeconds(0.6);
    EXPECT_THAT(balloons->Position(), IsNear({letGo.x, kBalloonsAtStart.y, letGo.z}));
    EXPECT_EQ(player->Animator()->StateName(), "Run");
    EXPECT_TRUE(RunPast(Position().x + 2, 1));
}

TEST_F(BalloonTest, EachStepScalesTheSpeedByTheFactorsWithGravityActingInBetween) {
    const struct { float vertical, horizontal; } factors[] = {{1, 1}, {0.9f, 0.9f}, {0.5f, 1}};
    for (const auto [vertical, horizontal] : factors) {
        SCOPED_TRACE(Text(vertical, " ", horizontal));
        StartInTheAir("at: [0, 30, 0]");
        RunSteps(3);
        const float fall = Velocity().y;
        Module().OnBaloon(balloons, vertical, horizontal);

        // Its first pass is at once.
        Vec3 expected{kRunSpeed * horizontal, fall * vertical, 0};
        for (int step = 0; step < 10; ++step) {
            ASSERT_THAT(Velocity(), IsNear(expected, 1e-3f)) << step;
            RunSteps(1);
            expected = {expected.x * horizontal, (expected.y + kGravity * kStep) * vertical, 0};
        }
    }
}

TEST_F(BalloonTest, ARunnerJustAboveTheGroundLetsGoWithinTheCatch) {
    StartInTheAir("at: [0, 0.1, 0]");
    const float height = balloons->Position().y;
    Module().OnBaloon(balloons, 0.9f, 0.9f);
    EXPECT_FALSE(Riding());
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
    EXPECT_TRUE(IsSet("Balloon"));
    EXPECT_TRUE(IsSet("End"));
    EXPECT_FALSE(balloons->Parent());
    EXPECT_FALSE(jumps->isJumped());

    RunSeconds(0.6);
    EXPECT_NEAR(balloons->Position().y, height, 1e-4f);
    EXPECT_EQ(player->Animator()->StateName(), "Run");
}

// A factor above 1 would speed the runner up at every step.
TEST_F(BalloonTest, LoweringSpeedsOutside0To1AreRefused) {
    for (const char* factors : {"vertical: 1.5", "horizontal: -0.1"}) {
        SCOPED_TRACE(factors);
        EXPECT_THAT(Refusal(Text("- {use: balloon, ", factors, "}\n")),
                    testing::HasSubstr("expected lowering speeds from 0 to 1"));
    }
    EXPECT_EQ(Refusal("- {use: balloon, vertical: 0, horizontal: 1}\n"), "");
}

TEST_F(BalloonTest, ATapLetsGoWithALeapAndOnlyWithoutOneAfterADeath) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        StartScene();
        ASSERT_TRUE(RunUntil([&] { return Riding(); }, 5));
        RunSeconds(0.4);
        if (dead) {
            ASSERT_TRUE(player->OnDead());
            // The ride stops at its next step, but the module stays active.
            RunSteps(1);
            EXPECT_FALSE(balloons->Parent());
            EXPECT_TRUE(Riding() && player->HasActiveModule);
        }
        player->OnInput();
        EXPECT_FALSE(Riding());
        EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
        EXPECT_FALSE(balloons->Parent());
        EXPECT_EQ(jumps->isJumped(), !dead);
        if (!dead) {
            EXPECT_NEAR(Velocity().y, kLeap, 1e-4f);
        }

        const Vec3 letGo = balloons->Position();
        RunSeconds(0.6);
        EXPECT_THAT(balloons->Position(), IsNear({letGo.x, kBalloonsAtStart.y, letGo.z}));
    }
}

}  // namespace
}  // namespace game
