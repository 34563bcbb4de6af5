// The whirl: the runner hangs on the nearest of a chain of spinning poles and circles it; taps in the windows
// ahead of and behind its pole fling it along the chain, and one ahead of the last pole lets go.
#include "game/player/modules/whirl_controller.h"

#include <cmath>
#include <string>

#include "game/foundation/vector_extensions.h"
#include "game/level/triggers/whirl_triggers.h"
#include "ride_scene_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using Vector3Extensions::With;

constexpr float kSpeed = 180;         // degrees per second: the whirl template's
constexpr float kFlightSpeed = 25;    // metres per second
constexpr double kTapInterval = 0.5;  // seconds

// The template's three poles at x = 4.3, 6.9 and 9.5, their circles 0.3 above the street; its zone is at 3.3.
// The middle pole turns the other way.
constexpr const char* kWhirl = "- {use: whirl, name: Whirl, at: [3, 0, 0], low: 0.3, high: 0.3}\n";
// The same, with only the first pole in the chain.
constexpr const char* kOnePole =
    "- {use: whirl, name: Whirl, at: [3, 0, 0], low: 0.3, high: 0.3, set: {Entry.WhirlTrigger.whirls: "
    "[{Root: Pole0, CatchPoints: [Pole0/Catch0, Pole0/Catch1], TurnWay: 1}]}}\n";

class WhirlTest : public RideSceneTest {
protected:
    WhirlTest() {
        // No frame holds two physics steps, so that each step's work can be seen.
        framesPerSecond = 144;
        NewWorld();
    }

    bool Swinging() const { return IsActive("WhirlController"); }
    FieldTable Module() const { return FieldTable(*runner->Get<WhirlController>()); }
    bool HasInput() const { return std::get<std::string>(*Module().Show("hasInput")) == "True"; }
    double LastInput() const { return std::get<double>(*Module().Show("lastInput")); }

    Vec3 Pole(int index) { return Find(Text("Whirl/Pole", index)).Position(); }
    // Where the runner is round the pole, in degrees from +x: 90 is towards the camera.
    float Heading(int pole) {
        const Vec3 out = Position() - Pole(pole);
        return Degrees(std::atan2(-out.z, out.x));
    }
    bool Ahead(int pole) { return std::abs(Heading(pole)) < 35; }
    bool Behind(int pole) { return std::abs(Heading(pole)) > 145; }
    bool Aside(int pole) { return std::abs(std::abs(Heading(pole)) - 90) < 20; }
    int Flights() const { return TimesLogged("Moving, transform "); }
    // On the pole's circle, at its height: hanging on one of its catch points.
    bool Hanging(int pole) {
        const float out = Distance(With(Position(), {.y = 0}), With(Pole(pole), {.y = 0}));
        return std::abs(out - 0.7f) < 1e-3f && std::abs(Position().y - Pole(pole).y) < 1e-4f;
    }

    // Jumps into the zone, and waits until a tap counts again.
    [[nodiscard]] bool Catch() {
        if (!RunPast(1.5f, 3)) return false;
        Tap();
        if (!RunUntil([&] { return Swinging(); }, 2)) return false;
        RunSeconds(kTapInterval + 0.01);
        return true;
    }
    // A tap while the runner is out ahead of the pole; true once it hangs on the next one.
    [[nodiscard]] bool FlingOn(int from) {
        if (!RunUntil([&] { return Ahead(from); }, 3)) return false;
        Tap();
        return RunUntil([&] { return Hanging(from + 1); }, 1);
    }
};

TEST_F(WhirlTest, TheRunnerHangsOnTheNearestPoleAndCirclesItAsItTurns) {
    StartOnStreet(kWhirl);
    ASSERT_TRUE(Catch());
    EXPECT_TRUE(player->IsBusy && player->HasActiveModule);
    EXPECT_FALSE(player->BlockJump);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Discrete);
    EXPECT_FALSE(IsSet("Mirrored"));
    EXPECT_EQ(player->Animator()->StateName(), "Whirl");

    // It is on one of the first pole's catch points, facing the pole, and turns with it: 180 degrees a second
    // about the pole's vertical, from +x towards the camera.
    const auto onCatchPoint = [&] {
        return std::min(Distance(Position(), Find("Whirl/Pole0/Catch0").Position()),
                        Distance(Position(), Find("Whirl/Pole0/Catch1").Position()));
    };
    for (int step = 0; step < 60; ++step) {
        const float before = Heading(0);
        RunSteps(1);
        ASSERT_NEAR(std::remainder(Heading(0) - before, 360.0f), kSpeed * kNormalStepTime, 1e-2f);
        ASSERT_NEAR(Distance(With(Position(), {.y = 0}), With(Pole(0), {.y = 0})), 0.7f, 1e-3f);
        ASSERT_NEAR(Position().y, 0.3f, 1e-4f);
        ASSERT_THAT(runner->Forward(), IsNear(Normalized(Pole(0) - Position()), 1e-3f));
        // The pole turns once a frame and the runner once a step, so they part by a step's turn at most.
        ASSERT_LT(onCatchPoint(), 0.7f * Radians(kSpeed * kNormalStepTime) + 1e-3f);
    }
}

TEST_F(WhirlTest, TheNearestPoleWinsWhereverItStandsInTheChain) {
    StartOnStreet(
        "- {use: whirl, name: Whirl, at: [3, 0, 0], low: 0.3, high: 0.3, set: {Entry.WhirlTrigger.whirls: "
        "[{Root: Pole2, CatchPoints: [Pole2/Catch0], TurnWay: 1}, "
        "{Root: Pole0, CatchPoints: [Pole0/Catch0, Pole0/Catch1], TurnWay: -1}]}}\n");
    ASSERT_TRUE(Catch());
    EXPECT_NEAR(Distance(With(Position(), {.y = 0}), With(Pole(0), {.y = 0})), 0.7f, 1e-3f);
    EXPECT_TRUE(IsSet("Mirrored"));
    EXPECT_EQ(player->Animator()->StateName(), "WhirlMirrored");
}

TEST_F(WhirlTest, ATapCountsOnlyHalfASecondAfterTheLastOneThatCounted) {
    StartOnStreet(kWhirl);
    ASSERT_TRUE(RunPast(1.5f, 3));
    Tap();
    ASSERT_TRUE(RunUntil([&] { return Swinging(); }, 2));
    const double caught = LastInput();
    EXPECT_NEAR(caught, Time().Now(), 0.02);

    RunSeconds(0.3);
    Tap();
    EXPECT_FALSE(HasInput());
    EXPECT_EQ(LastInput(), caught);
    RunSeconds(0.21);
    ASSERT_TRUE(RunUntil([&] { return Aside(0); }, 3));
    Tap();
    EXPECT_TRUE(HasInput());
    EXPECT_NEAR(LastInput(), Time().Now(), 1e-4);
}

// A dropped tap does not count for the interval: the next one is taken at once.
TEST_F(WhirlTest, ATapOutOfBothWindowsIsDroppedAtTheNextStep) {
    StartOnStreet(kWhirl);
    ASSERT_TRUE(Catch());
    ASSERT_TRUE(RunUntil([&] { return Aside(0); }, 3));
    Tap();
    const double tapped = LastInput();
    RunSteps(1);
    EXPECT_FALSE(HasInput());
    EXPECT_NEAR(LastInput(), tapped - 1, 1e-4);
    RunSteps(1);
    Tap();
    EXPECT_TRUE(HasInput());
    RunSteps(1);
    EXPECT_FALSE(HasInput());
    EXPECT_EQ(Flights(), 0);
    EXPECT_TRUE(Swinging());
}

// Behind the first pole there is nowhere to go back to.
TEST_F(WhirlTest, BehindTheFirstPoleATapWaitsUntilTheRunnerSwingsOutOfTheWindow) {
    StartOnStreet(kWhirl);
    ASSERT_TRUE(Catch());
    ASSERT_TRUE(RunUntil([&] { return Behind(0) && Heading(0) > 0; }, 3));
    Tap();
    const double tapped = LastInput();
    int steps = 0;
    while (HasInput() && steps < 40) {
        ASSERT_GT(std::abs(Heading(0)), 140 - 1e-3f) << steps;
        RunSteps(1);
        ++steps;
        ASSERT_NEAR(LastInput(), tapped - steps, 1e-3) << steps;
    }
    // Round from 145 degrees, through 180, to 140 on the other side.
    EXPECT_FALSE(HasInput());
    EXPECT_NEAR(steps, 75 / (kSpeed * kNormalStepTime), 2);
    EXPECT_LT(std::abs(Heading(0)), 140);
    EXPECT_EQ(Flights(), 0);
}

TEST_F(WhirlTest, ATapAheadFlingsTheRunnerToTheNextPoleAndOneBehindBackToThePreviousOne) {
    StartOnStreet(kWhirl);
    ASSERT_TRUE(Catch());
    ASSERT_TRUE(RunUntil([&] { return Ahead(0); }, 3));
    Tap();

    // The tap starts the flight at the next step, and the flight's first step drops it. The runner closes on
    // the middle pole's nearest catch point, and within 0.15 of it is put on it, facing the pole, which
    // swings it the other way.
    RunSteps(1);
    EXPECT_TRUE(HasInput());
    EXPECT_EQ(Flights(), 0);
    RunSteps(1);
    EXPECT_EQ(Flights(), 1);
    EXPECT_FALSE(HasInput());
    RunSeconds(kTapInterval);
    ASSERT_TRUE(Swinging());
    EXPECT_NEAR(Distance(With(Position(), {.y = 0}), With(Pole(1), {.y = 0})), 0.7f, 1e-3f);
    EXPECT_TRUE(IsSet("Mirrored"));
    EXPECT_EQ(player->Animator()->StateName(), "WhirlMirrored");
    const float before = Heading(1);
    RunSteps(1);
    EXPECT_NEAR(std::remainder(Heading(1) - before, 360.0f), -kSpeed * kNormalStepTime, 1e-2f);

    // Out behind the middle pole, a tap takes it back to the first, at 25 metres a second at most.
    ASSERT_TRUE(RunUntil([&] { return Behind(1); }, 3));
    Tap();
    Vec3 last = Position();
    int steps = 0;
    for (; steps < 20 && !Hanging(0); ++steps) {
        RunSteps(1);
        ASSERT_LE(Distance(Position(), last), kFlightSpeed * kNormalStepTime + 1e-3f) << steps;
        last = Position();
    }
    EXPECT_GT(steps, 2);
    // The step that reaches the catch point is followed by the one that finds the runner on it.
    const int flights = Flights();
    RunSteps(1);
    EXPECT_EQ(Flights(), flights + 1);
    RunSteps(1);
    EXPECT_EQ(Flights(), flights + 1);
    EXPECT_TRUE(Hanging(0));
    EXPECT_FALSE(IsSet("Mirrored"));
    EXPECT_THAT(runner->Forward(), IsNear(Normalized(Pole(0) - Position()), 1e-3f));
}

TEST_F(WhirlTest, ATapAheadOfTheLastPoleLetsTheRunnerFallAndRunOn) {
    for (const bool onePole : {true, false}) {
        SCOPED_TRACE(onePole ? "a chain of one pole" : "the third of three");
        NewWorld();
        StartOnStreet(onePole ? kOnePole : kWhirl);
        ASSERT_TRUE(Catch());
        if (!onePole) {
            ASSERT_TRUE(FlingOn(0));
            RunSeconds(kTapInterval);
            ASSERT_TRUE(FlingOn(1));
            RunSeconds(kTapInterval);
        }
        const int last = onePole ? 0 : 2;
        ASSERT_TRUE(RunUntil([&] { return Ahead(last); }, 3));
        const Vec3 at = Position();
        Tap();
        RunSteps(1);
        EXPECT_FALSE(Swinging() || player->IsBusy || player->HasActiveModule);
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
        EXPECT_THAT(runner->Forward(), IsNear(kRight));
        EXPECT_NEAR(Position().x, at.x, 0.1f);
        EXPECT_NEAR(Velocity().x, 0, 1e-3f);
        EXPECT_LE(Velocity().y, 0);
        RunFrames(1);
        EXPECT_EQ(player->Animator()->StateName(), "Airborne");
        ASSERT_TRUE(RunUntil([&] { return Position().y < 0.05f; }, 1));
        EXPECT_TRUE(RunPast(at.x + 3, 2));
    }
}

// The ride's scene lists the dead zone on its ReviveManager's OnRevive.
TEST_F(WhirlTest, TheCatchSwitchesTheDeadZoneOffAndOnlyTheScenesReviveListSwitchesItOnAgain) {
    StartOnStreet(kWhirl);
    ASSERT_TRUE(Find("Whirl/DeadZone").IsActive());
    ASSERT_TRUE(Catch());
    EXPECT_FALSE(Find("Whirl/DeadZone").IsActive());
    ReviveAt({});
    EXPECT_FALSE(Swinging() || player->IsBusy || body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
    EXPECT_FALSE(Find("Whirl/DeadZone").IsActive());

    StartRide("whirl");
    ASSERT_TRUE(RunPast(9.4f, 3));
    Tap();
    ASSERT_TRUE(RunUntil([&] { return Swinging(); }, 2));
    EXPECT_FALSE(Find("Whirl/DeadZone").IsActive());
    CutShort(Cut::Revive);
    ASSERT_TRUE(RunUntilRevived());
    EXPECT_TRUE(Find("Whirl/DeadZone").IsActive());

    // Without the jump the runner drops into it, and dies at once.
    ASSERT_TRUE(RunUntil([&] { return player->IsDead; }, 4));
    EXPECT_GT(Position().y, -1);
}

TEST_F(WhirlTest, AWhirlWithoutPolesOrAPoleWithoutCatchPointsIsRefused) {
    EXPECT_THAT(Refusal("- {use: whirl, set: {Entry.WhirlTrigger.whirls: []}}\n"),
                HasSubstr("at least one pole"));
    EXPECT_THAT(
        Refusal("- {use: whirl, set: {Entry.WhirlTrigger.whirls: [{Root: Pole0, CatchPoints: []}]}}\n"),
        HasSubstr("at least one catch point"));
}

}  // namespace
}  // namespace game
