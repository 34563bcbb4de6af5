#include "game/player/modules/rope_climb_controller.h"

#include <string>

#include "game/level/triggers/rope_triggers.h"
#include "game/player/animator_parameters.h"
#include "game/player/rides/ride_scene_test.h"

namespace game {
namespace {

// The runner's template: a top speed of 0.13 a step, a jump of 7.6 a second upwards and 0.02 of that along x.
constexpr float kClimbStride = 0.4f * 0.13f;  // metres per step
constexpr float kBurstStride = 2.5f * kClimbStride;
constexpr int kBurstFadeSteps = 30;  // steps back from a burst to the usual pace
constexpr float kJumpSpeed = 7.6f;

// Ropes at x = 6, which line the runner up at 5.76. The climb stops with the feet at 3, or at 7 on the tall
// one.
constexpr float kLinedUp = 5.76f;
constexpr const char* kClimb = "- {use: rope, name: Climb, at: [6, 0, 0], rise: 5, top: 6.6}\n";
constexpr const char* kTallClimb = "- {use: rope, name: Climb, at: [6, 0, 0], rise: 9, top: 10.6}\n";
// From ground 4 high, ending at x = 8, down to the street: it lets go with the feet 2 above the street.
constexpr const char* kDrop = R"(
- {use: ground, from: -20, to: 8, y: 4, thickness: 4}
- {use: rope, name: Drop, at: [8.6, 4, 0], rise: -4, top: 2.4, bottom: -3.7, floor: -4}
)";

class RopeClimbTest : public RideSceneTest {
protected:
    void Start(const std::string& objects, const std::string& runnerExtras = "") {
        NewWorld();
        StartOnStreet(objects, "Player: {acceleration: 0}, " + runnerExtras);
        module = runner->Get<RopeClimbController>();
    }

    bool Shows(std::string_view field) const {
        return std::get<std::string>(*FieldTable(*module).Show(field)) == "True";
    }
    float AnimatorSpeed() const { return player->Animator()->GetFloat(parameter::kSpeed); }

    // Lined up behind the rope; the next step is the first of the ride along it.
    [[nodiscard]] bool RunUntilLinedUp() {
        return RunUntil([&] { return Shows("activated") && std::abs(Position().x - kLinedUp) <= 0.01f; });
    }

    // Metres that the next step moves the runner.
    Vec3 NextMove() {
        const Vec3 before = Position();
        RunSteps(1);
        return Position() - before;
    }

    // The runner's tap, at once and between two steps.
    void TapNow() { player->OnInput(); }

    Ref<RopeClimbController> module;
};

TEST_F(RopeClimbTest, AClimbGoesAtFourTenthsOfTheTopSpeedAndEachTapIsABurstThatFadesBack) {
    Start(kTallClimb);
    ASSERT_TRUE(RunUntilLinedUp());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(player->IsBusy && player->HasActiveModule);
    EXPECT_THAT(NextMove(), IsNear({0, kClimbStride, 0}, 1e-4f));
    EXPECT_EQ(AnimatorSpeed(), 1);

    TapNow();
    EXPECT_THAT(NextMove(), IsNear({0, kBurstStride, 0}, 1e-4f));
    EXPECT_EQ(AnimatorSpeed(), 2.5f);
    EXPECT_EQ(TimesLogged("ClimbJump"), 1);
    for (int step = 0; step < 5; ++step) EXPECT_LT(NextMove().y, kBurstStride - 1e-4f);
    EXPECT_LT(AnimatorSpeed(), 2.5f);

    // A second tap raises the pace to the full burst again, which then fades back in the usual time.
    TapNow();
    EXPECT_NEAR(NextMove().y, kBurstStride, 1e-4f);
    EXPECT_EQ(TimesLogged("ClimbJump"), 2);
    RunSteps(kBurstFadeSteps);
    EXPECT_NEAR(NextMove().y, kClimbStride, 1e-4f);
    EXPECT_EQ(AnimatorSpeed(), 1);

    // Hand over hand, the paws keep to the rope.
    EXPECT_EQ(player->Animator()->StateName(), "RopeClimb");
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        for (const char* paw : {"LeftHand", "RightHand"}) {
            const Vec3 at = Find(paw).Position();
            EXPECT_NEAR(at.x, 6, 0.03f) << paw;
            EXPECT_LT(std::abs(at.z), 0.1f) << paw;
        }
    }
}

TEST_F(RopeClimbTest, AtTheTopTheRunnerHangsOnUntilATapJumpsItOffAndATapJustBeforeGivesNoBurst) {
    Start(kClimb);
    ASSERT_TRUE(RunUntilLinedUp());
    ASSERT_TRUE(RunUntil([&] { return Position().y > 3; }));
    EXPECT_LE(Position().y, 3 + kClimbStride + 1e-4f);

    // The tap comes before the step that finds the top: it is kept, and not spent on a burst there.
    EXPECT_FALSE(Shows("canJump"));
    TapNow();
    EXPECT_THAT(NextMove(), IsNear({}));
    EXPECT_TRUE(Shows("canJump"));
    const Vec3 top = Position();
    RunSeconds(1);
    EXPECT_THAT(Position(), IsNear(top));
    EXPECT_EQ(TimesLogged("ClimbJump"), 0);
    EXPECT_EQ(player->Animator()->StateName(), "RopeTop");

    // The first tap at the top jumps off, facing on along the course, and hands the runner back.
    TapNow();
    EXPECT_FALSE(Shows("activated") || Shows("canJump"));
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
    EXPECT_THAT(Velocity(), IsNear({0.02f * kJumpSpeed, kJumpSpeed, 0}));
    EXPECT_THAT(runner->Forward(), IsNear(kRight));
    EXPECT_TRUE(jumps->isJumped());
    RunSteps(1);
    EXPECT_FALSE(IsSet("IsClimbing"));
    ASSERT_TRUE(RunUntilLanded(3));
    EXPECT_TRUE(RunPast(12, 2));
    EXPECT_EQ(TimesLogged("Climb"), 1) << "the rope is not taken again";
}

TEST_F(RopeClimbTest, ARopeThatDoesNotRiseIsDroppedDownAndLetGoWithAJumpNearItsEnd) {
    Start(kDrop, "at: [0, 4, 0]");
    ASSERT_TRUE(RunUntil([&] { return Shows("activated"); }));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(player->IsBusy);
    EXPECT_NEAR(Velocity().x, 0, 1e-3f);

    // Off the edge and falling, it keeps to the rope; taps are no bursts.
    ASSERT_TRUE(RunUntil([&] { return Position().y < 3.5f; }, 2));
    EXPECT_NEAR(Position().x, 8.36f, 0.01f);
    TapNow();
    RunSteps(2);
    EXPECT_EQ(TimesLogged("ClimbJump"), 0);
    EXPECT_LT(Velocity().y, -3);

    // It lets go at the first step within 2 of the end point, with a jump.
    ASSERT_TRUE(RunUntil([&] { return !Shows("activated"); }, 2));
    EXPECT_LT(Position().y, 2);
    EXPECT_GT(Position().y, 1.7f);
    EXPECT_THAT(Velocity(), IsNear({0.02f * kJumpSpeed, kJumpSpeed, 0}));
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
    EXPECT_FALSE(IsSet("IsClimbing"));
    ASSERT_TRUE(RunUntilLanded(3));
    EXPECT_TRUE(RunPast(Position().x + 2, 1));
    EXPECT_NEAR(Position().y, 0, 0.01f);
    EXPECT_EQ(TimesLogged("Climb"), 1) << "the rope is not taken again";

    // A rope whose end is level with its start is slid as well: the runner on the street only stands there.
    module->OnRope(Position() + Vec3{0.3f, 0, 0}, Position() + Vec3{3.3f, 0, 0});
    RunSeconds(0.5);
    TapNow();
    const Vec3 standing = Position();
    RunSeconds(0.5);
    EXPECT_THAT(Position(), IsNear(standing));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(TimesLogged("ClimbJump"), 0);
}

TEST_F(RopeClimbTest, AStartWhileTheRunnerIsDeadChangesNothing) {
    Start("");
    ASSERT_TRUE(RunPast(2));
    ASSERT_TRUE(player->OnDead(Position() + kRight));
    module->OnRope(Position(), Position() + Vec3{0, 5, 0});
    EXPECT_FALSE(Shows("activated"));
    EXPECT_FALSE(player->HasActiveModule);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(IsSet("StartClimb") || IsSet("IsClimbing"));
    EXPECT_EQ(TimesLogged("Climb"), 0);
}

TEST_F(RopeClimbTest, TheTriggerShowsItsPinAndHandsOverTheWorldPositionsOfItsPoints) {
    Start(Text("- {name: Pin, active: false}\n", "- {use: ground, from: -20, to: 20, y: 1, thickness: 1}\n",
               "- {use: rope, name: Climb, at: [6, 1, 0], rise: 5, top: 6.6, ",
               "set: {Grab.RopeTrigger.ropePin: Pin, Grab.RopeTrigger.TargetDepth: 1.5}}\n"),
          "at: [0, 1, 0]");
    ASSERT_TRUE(RunUntilLinedUp());
    EXPECT_TRUE(Find("Pin").IsActive());
    ASSERT_TRUE(RunUntil([&] { return Shows("canJump"); }));
    EXPECT_NEAR(Position().y, 4, kClimbStride);

    SceneObject& zone = Find("Climb/Grab");
    const Vec3 before = zone.Position();
    zone.Get<RopeTrigger>()->SetDepth();
    EXPECT_THAT(zone.Position(), IsNear({before.x, before.y, 1.5f}));
}

}  // namespace
}  // namespace game
