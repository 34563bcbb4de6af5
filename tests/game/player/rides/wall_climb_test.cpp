#include "game/player/modules/wall_climb_controller.h"

#include <string>

#include "game/player/animation/on_animator_ik_proxy.h"
#include "game/player/rides/ride_scene_test.h"

namespace game {
namespace {

// The runner's template: a top speed of 0.13 a step and a jump of 7.6 a second.
constexpr float kApproachStride = 2 * 0.13f;  // metres per step
constexpr float kJumpSpeed = 7.6f;
constexpr float kJumpForce = 1.2f;
constexpr float kGravityPerStep = 15 * 0.02f;  // metres per second
constexpr int kHandBackSteps = 13;             // a quarter of a second, and the step in which it ends

// A wall 2 high with its face at x = 6 and ground over it; its grab point is at (5.68, 1, 0).
constexpr Vec3 kGrab{5.68f, 1, 0};
constexpr const char* kLimbs[] = {"LeftHand", "RightHand", "LeftFoot", "RightFoot"};
constexpr const char* kHolds[] = {"LeftHandHold", "RightHandHold", "LeftFootHold", "RightFootHold"};

class WallClimbTest : public RideSceneTest {
protected:
    // On the street, with the wall and its `fields`, or without it.
    void Start(const std::string& fields, bool withWall = true) {
        NewWorld();
        StartOnStreet(withWall
                          ? Text("- {use: wall-climb, name: Wall, at: [6, 0, 0], height: 2, jumpForce: 1.2, ",
                                 fields, "}\n", "- {use: ground, from: 6.1, to: 30, y: 2, thickness: 2}\n")
                          : "",
                      "Player: {acceleration: 0}");
        module = runner->Get<WallClimbController>();
    }

    bool Shows(std::string_view field) const {
        return std::get<std::string>(*FieldTable(*module).Show(field)) == "True";
    }
    SceneObject& Model() const { return player->Animator()->Object(); }
    bool Reaches(int limb, float tolerance = 0.01f) {
        return Distance(Find(kLimbs[limb]).Position(), Find(kHolds[limb]).Position()) < tolerance;
    }
    // Metres that the next step moves the runner.
    Vec3 NextMove() {
        const Vec3 before = Position();
        RunSteps(1);
        return Position() - before;
    }
    void ExpectHandedBack() {
        EXPECT_FALSE(Shows("isClimbing") || Shows("WaitingOnWall") || IsActive("WallClimbController"));
        EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
        EXPECT_FALSE(IsSet("WaitOnWall"));
    }

    Ref<WallClimbController> module;
};

TEST_F(WallClimbTest, AClimbThatWaitsIsDrawnToTheHoldHangsWithItsPawsOnTheHoldsAndLeapsAtTheTap) {
    Start("autoJump: false");
    ASSERT_TRUE(RunUntil([&] { return Shows("isClimbing"); }));
    EXPECT_TRUE(Shows("WaitingOnWall"));
    EXPECT_TRUE(IsSet("WaitOnWall"));
    EXPECT_TRUE(player->IsBusy && player->HasActiveModule);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(TimesLogged("Grabbable"), 1);

    // Drawn at twice the run's stride straight at the hold, from where the step's fall left it.
    while (Distance(Position(), kGrab) > kApproachStride + 0.25f) {
        const Vec3 move = NextMove();
        EXPECT_NEAR(Length(move), kApproachStride, 0.01f);
        EXPECT_GT(move.y, 0.1f);
        EXPECT_THAT(Velocity(), IsNear({}));
    }
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("GrabbedEnded") == 1; }, 0.1));
    EXPECT_LE(Distance(Position(), kGrab), 0.25f);

    // Hanging, the body settles a little below the hold, the model over it, and each paw on its hold.
    RunSeconds(2);
    EXPECT_EQ(player->Animator()->StateName(), "WallCling");
    EXPECT_NEAR(Position().x, kGrab.x, 0.02f);
    EXPECT_GT(Position().y, kGrab.y - 0.31f);
    EXPECT_LT(Position().y, kGrab.y - 0.2f);
    EXPECT_THAT(Model().LocalPosition(), IsNear({}, 0.03f));
    for (int limb = 0; limb < 4; ++limb) EXPECT_TRUE(Reaches(limb)) << kLimbs[limb];
    EXPECT_TRUE(player->IsBusy);

    // A tap lets go in the next step: from the hold itself the runner leaps straight up, the model back in
    // place.
    player->OnInput();
    EXPECT_FALSE(Shows("WaitingOnWall"));
    RunSteps(1);
    EXPECT_THAT(Position(), IsNear(kGrab));
    EXPECT_THAT(Velocity(), IsNear({0, kJumpSpeed * kJumpForce, 0}));
    EXPECT_THAT(Model().LocalPosition(), IsNear({}));

    // The paws go back to the clip, which raises them, and a tap now changes nothing.
    RunSteps(5);
    player->OnInput();
    EXPECT_GT(Find("RightHand").Position().y, Position().y + 1);
    RunSteps(5);
    EXPECT_TRUE(Shows("isClimbing"));
    EXPECT_TRUE(player->IsBusy);
    EXPECT_NEAR(Velocity().y, kJumpSpeed * kJumpForce - 10 * kGravityPerStep, 0.01f);

    // A quarter of a second after the release it is handed back, and runs on over the top.
    ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 0.1));
    ExpectHandedBack();
    ASSERT_TRUE(RunUntilLanded(3));
    EXPECT_TRUE(RunPast(12, 2));
    EXPECT_NEAR(Position().y, 2, 0.01f);
    EXPECT_EQ(TimesLogged("Grabbable"), 1) << "the wall is not taken again";
}

TEST_F(WallClimbTest, AClimbThatJumpsByItselfLetsGoAtOnceAndLeapsAfterAQuarterOfASecondWithoutReaching) {
    Start("autoJump: true");
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("GrabbedEnded") == 1; }, 3));
    EXPECT_FALSE(Shows("WaitingOnWall"));
    EXPECT_FALSE(IsSet("WaitOnWall"));
    EXPECT_THAT(Position(), IsNear(kGrab));
    EXPECT_THAT(Velocity(), IsNear({}));
    EXPECT_FALSE(Model().Get<OnAnimatorIKProxy>()) << "no paw reaches for its hold";

    // Let go, it drops in front of the wall until the leap.
    RunSteps(kHandBackSteps - 1);
    EXPECT_LT(Position().y, kGrab.y - 0.4f);
    EXPECT_LT(Velocity().y, 0);
    EXPECT_TRUE(player->IsBusy);
    ASSERT_TRUE(RunUntil([&] { return Velocity().y > 0; }, 0.05));
    EXPECT_NEAR(Velocity().y, kJumpSpeed * kJumpForce, 0.01f);
    EXPECT_NEAR(Velocity().x, 0, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 0.05));
    ExpectHandedBack();
    ASSERT_TRUE(RunUntilLanded(3));
    EXPECT_TRUE(RunPast(12, 2));
    EXPECT_NEAR(Position().y, 2, 0.01f);
}

TEST_F(WallClimbTest, ATapDuringTheApproachLetsGoAsSoonAsTheRunnerHoldsOnWithoutReachingForTheHolds) {
    Start("autoJump: false");
    ASSERT_TRUE(RunUntil([&] { return Shows("isClimbing"); }));
    ASSERT_EQ(TimesLogged("GrabbedEnded"), 0);
    player->OnInput();
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("GrabbedEnded") == 1; }, 0.5));
    EXPECT_THAT(Position(), IsNear(kGrab));
    EXPECT_THAT(Velocity(), IsNear({0, kJumpSpeed * kJumpForce, 0}));
    EXPECT_FALSE(Model().Get<OnAnimatorIKProxy>());
    RunSteps(kHandBackSteps);
    ExpectHandedBack();
}

// Each limb whose flag is on reaches for its hold, the others are left to the clip; with no flag on there is
// nothing to reach for at all. A flag whose target is missing is passed over.
TEST_F(WallClimbTest, TheTriggerHandsOverTheLimbTargetsWhoseFlagsAreOn) {
    const struct {
        const char* flags;
        bool reaches[4];
    } cases[] = {
        {"useLeftHand: false, useRightHand: false, useleftFoot: false, useRightFoot: false", {}},
        {"useRightHand: false, useleftFoot: false, useRightFoot: false", {true, false, false, false}},
        {"useLeftHand: false, useleftFoot: false", {false, true, false, true}},
        {"useRightHand: false, useRightFoot: false", {true, false, true, false}},
        {"leftHand: none, useleftFoot: false", {false, true, false, true}},
        {"", {true, true, true, true}},
    };
    for (const auto& [flags, reaches] : cases) {
        SCOPED_TRACE(flags);
        Start(Text("autoJump: false, set: {Entry.WallClimbTrigger: {", flags, "}}"));
        ASSERT_TRUE(RunUntil([&] { return TimesLogged("GrabbedEnded") == 1; }, 3));
        RunSeconds(2);
        EXPECT_TRUE(Shows("WaitingOnWall"));
        const bool none = std::ranges::none_of(reaches, [](bool reach) { return reach; });
        EXPECT_EQ(!Model().Get<OnAnimatorIKProxy>(), none);
        for (int limb = 0; limb < 4; ++limb) {
            EXPECT_EQ(Reaches(limb, 0.03f), reaches[limb]) << kLimbs[limb];
        }
        EXPECT_EQ(player->Animator()->StateName(), "WallCling");
    }
}

// Measured in the hold's plane, a hold beside the runner's lane is reached as soon as one in it; one out of
// reach is given up after half a second, wherever the runner is.
TEST_F(WallClimbTest, TheApproachEndsNearTheHoldInItsPlaneOrAfterHalfASecond) {
    Start("", false);
    ASSERT_TRUE(RunPast(1));
    const Vec3 start = Position();
    module->OnWallClimb(start + Vec3{1, 0.6f, 0.5f}, true, 1, {});
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("GrabbedEnded") == 1; }, 0.2));
    EXPECT_NEAR(Position().z, 0, 1e-3f) << "the runner keeps to its lane";
    ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 1));

    ASSERT_TRUE(RunUntilLanded());
    const Vec3 from = Position();
    const int steps = static_cast<int>(Time().StepCount());
    const Vec3 farHold = from + Vec3{12, 6, 0};
    module->OnWallClimb(farHold, true, 1, {});
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("GrabbedEnded") == 2; }, 1));
    // Twenty-five strides, the first at once; the release then puts the runner at the hold all the same.
    EXPECT_EQ(static_cast<int>(Time().StepCount()) - steps, 24);
    EXPECT_THAT(Position(), IsNear(farHold));
}

// A call while a climb is under way is not refused: it grabs the new hold at once, and both climbs end.
TEST_F(WallClimbTest, AClimbThatStartsDuringAnotherGrabsAtOnce) {
    Start("autoJump: false");
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("GrabbedEnded") == 1; }, 3));
    RunSeconds(0.5);
    module->OnWallClimb(kGrab + Vec3{0, 0.5f, 0}, false, 1, {});
    EXPECT_EQ(TimesLogged("Grabbable"), 2);
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("GrabbedEnded") == 2; }, 0.5));
    EXPECT_TRUE(Shows("WaitingOnWall"));
    RunSeconds(0.5);
    EXPECT_GT(Position().y, kGrab.y - 0.1f) << "drawn towards the higher hold as well";

    player->OnInput();
    RunSteps(kHandBackSteps + 1);
    ExpectHandedBack();
    ASSERT_TRUE(RunUntilLanded(3));
    EXPECT_TRUE(RunPast(12, 2));
}

}  // namespace
}  // namespace game
