// The water mill: the wheel turns its cabins round upright, the runner's paw closes on the grip nearest to it
// and rides round, and a tap throws the runner off along its circle.
#include "game/player/modules/water_mill_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/vector_extensions.h"
#include "game/level/triggers/water_mill_triggers.h"
#include "ride_scene_test.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kJumpForce = 7.6f;         // metres per second: the runner template's jump
constexpr Vec3 kThrowBias{0.2f, 0.2f, 0};  // added to the direction of every throw
constexpr float kWheelSpeed = -80;         // degrees per second: the mill template's

// The template's mill over a river from x = 2.5 to 9.5: its zone is at 2.7, and its axle 2.6 above the banks.
constexpr const char* kRiver = R"(
- {use: ground, from: -20, to: 2.5}
- {use: pit, from: 2.5, to: 9.5}
- {use: water-mill, name: Mill, at: [6, 0, 0]}
- {use: ground, from: 9.5, to: 200}
)";

// A bare wheel at (5, 2) that turns slowly, with the catch points given, and its zone at x = 2.5.
std::string BareMill(const std::string& catchPoints, const std::string& points) {
    return Text(R"(
- name: Mill
  at: [5, 2, 0]
  children:
    - {use: zone, name: Entry, at: [-2.5, -2, 0], WaterMillTrigger: {waterMill: Wheel, speed: -10, catchPoints: )",
                catchPoints, R"(}}
    - name: Wheel
      children: )",
                points, "\n");
}

class WaterMillTest : public RideSceneTest {
protected:
    WaterMillController& Module() const { return *runner->Get<WaterMillController>(); }
    bool Riding() const { return IsActive("WaterMillController"); }
    bool Exiting() const { return std::get<std::string>(*FieldTable(Module()).Show("exiting")) == "True"; }
    Vec3 Hand() const { return player->Animator()->Bone(HumanoidBone::RightHand)->Position(); }
    Vec3 Center() { return Find("Mill/Wheel").Position(); }

    // Into the zone in the air, or running.
    [[nodiscard]] bool Catch(bool jump) {
        if (jump && !(RunPast(1.5f, 3) && (Tap(), jumps->isJumped()))) return false;
        return RunUntil([&] { return Riding(); }, 3);
    }
    // The paw is on the grip once the pull has run its course.
    [[nodiscard]] bool Hold() {
        if (!RunUntil([&] { return Riding(); }, 3)) return false;
        RunSeconds(1);
        return true;
    }

    // The direction of a throw from where the paw is now, as the ride works it out: along the paw's circle.
    Vec3 Tangent() {
        const Vec3 r = Normalized(With(Hand() - Center(), {.z = 0}));
        return {r.y, -r.x, 0};
    }
    // Taps in a frame that holds no physics step, so that the paw is where it was last seen. Answers the
    // tangent there.
    Vec3 TapBetweenSteps() {
        const float stepsPerFrame = 1.0f / (static_cast<float>(framesPerSecond) * kNormalStepTime);
        while (Time().StepFraction() + stepsPerFrame > 0.95f) RunFrames(1);
        const Vec3 tangent = Tangent();
        Tap();
        return tangent;
    }
    static Vec3 Throw(Vec3 direction, float wheelSpeed) {
        return (direction + kThrowBias) * kJumpForce * (wheelSpeed / -100);
    }
};

TEST_F(WaterMillTest, TheWheelTurnsWithItsCabinsUprightAndCarriesTheRunnerRoundByThePawOnTheNearestGrip) {
    StartCourse(kRiver);
    ASSERT_TRUE(Catch(false));
    EXPECT_TRUE(player->IsBusy && player->HasActiveModule);
    EXPECT_FALSE(player->BlockJump);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Discrete);
    const SceneObject& hold = Find("HoldPoint");
    EXPECT_EQ(hold.Parent()->Name(), "Grip");

    // The paw is drawn onto the grip within 0.9 seconds, and then stays on it.
    RunSteps(45);
    EXPECT_THAT(With(Hand(), {.z = 0}), IsNear(With(hold.Position(), {.z = 0}), 0.01f));
    EXPECT_EQ(player->Animator()->StateName(), "WaterMill");

    SceneObject& wheel = Find("Mill/Wheel");
    const auto angle = [&] {
        const Vec3 arm = hold.Parent()->Parent()->Position() - Center();
        return Degrees(std::atan2(arm.y, arm.x));
    };
    const float startAngle = angle();
    for (int step = 0; step < 100; ++step) {
        const Quat turned = wheel.LocalRotation();
        RunSteps(1);
        ASSERT_NEAR(AngleBetween(turned, wheel.LocalRotation()), -kWheelSpeed * kNormalStepTime, 1e-3f);
        for (const char* cabin : {"Cabin0", "Cabin1", "Cabin2"}) {
            ASSERT_NEAR(AngleBetween(Find(Text("Mill/Wheel/", cabin)).Rotation(), Quat{}), 0, 1e-3f);
        }
        ASSERT_THAT(With(Hand(), {.z = 0}), IsNear(With(hold.Position(), {.z = 0}), 0.01f)) << step;
        ASSERT_NEAR(Position().z, 0, 1e-4f);
        ASSERT_THAT(runner->Forward(), IsNear(kRight));
        ASSERT_NEAR(AngleBetween(player->Animator()->Object().LocalRotation(), Quat{}), 0, 1e-3f);
    }
    // Counterclockwise as the camera sees it, since the speed is negative.
    EXPECT_NEAR(std::remainder(angle() - startAngle, 360.0f), -kWheelSpeed * 100 * kNormalStepTime, 0.1f);
}

TEST_F(WaterMillTest, ThePawTakesTheNearestCatchPointOrTheWheelItselfWhenThereIsNone) {
    const struct {
        const char* name;
        std::string catchPoints;
        std::string points;
        const char* held;
    } cases[] = {
        {"none", "[]", "[{name: Near, at: [-1, -0.6, 0]}]", "Wheel"},
        {"the far one first", "[Wheel/Far, Wheel/Near]",
         "[{name: Far, at: [1, 0.5, 0]}, {name: Near, at: [-1, -0.6, 0]}]", "Near"},
        {"the near one first", "[Wheel/Near, Wheel/Far]",
         "[{name: Far, at: [1, 0.5, 0]}, {name: Near, at: [-1, -0.6, 0]}]", "Near"},
    };
    for (const auto& [name, catchPoints, points, held] : cases) {
        SCOPED_TRACE(name);
        NewWorld();
        StartOnStreet(BareMill(catchPoints, points));
        ASSERT_TRUE(Hold());
        const SceneObject& hold = Find("HoldPoint");
        EXPECT_EQ(hold.Parent()->Name(), held);
        EXPECT_THAT(With(Hand(), {.z = 0}), IsNear(With(hold.Parent()->Position(), {.z = 0}), 0.01f));
    }
}

// Thrown from the top, the runner lands within the second; thrown up from the back of the wheel, it is still
// in the air when the module hands it back.
TEST_F(WaterMillTest, AThrowInTheAirKeepsTheModuleActiveUntilTheLandingOrForOneSecond) {
    const struct {
        const char* name;
        std::function<bool()> atThrow;
        bool landsFirst;
    } cases[] = {
        {"from the top, past the axle", [&] { return Position().y > 3.5f && Tangent().y > 0.05f; }, true},
        {"up from the back", [&] { return Tangent().x > 0.6f && Tangent().y > 0.7f; }, false},
    };
    for (const auto& [name, atThrow, landsFirst] : cases) {
        SCOPED_TRACE(name);
        NewWorld();
        StartCourse(kRiver);
        ASSERT_TRUE(Catch(true));
        ASSERT_TRUE(Hold());
        ASSERT_TRUE(RunUntil(atThrow, 6));
        ASSERT_TRUE(jumps->isJumped());

        const Vec3 tangent = TapBetweenSteps();
        const double thrown = Time().Now();
        EXPECT_TRUE(Riding() && Exiting() && player->IsBusy);
        EXPECT_THAT(Velocity(), IsNear(Throw(tangent, kWheelSpeed)));
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
        EXPECT_THAT(runner->Forward(), IsNear(kRight));
        EXPECT_EQ(TimesLogged("JUMPED"), 1);
        EXPECT_EQ(TimesLogged(" center : "), 1);

        // A second tap is ignored; the roll that lands the long jump is asked for after 0.1 seconds.
        Tap();
        EXPECT_EQ(TimesLogged("JUMPED"), 1);
        EXPECT_FALSE(IsSet("WallJumped"));
        RunSeconds(0.12);
        EXPECT_TRUE(IsSet("WallJumped"));
        EXPECT_EQ(player->Animator()->StateName(), "Roll");

        ASSERT_TRUE(RunUntil([&] { return !Riding(); }, 2));
        EXPECT_FALSE(player->IsBusy || player->HasActiveModule || Exiting());
        EXPECT_EQ(jumps->isJumped(), !landsFirst);
        if (landsFirst) {
            EXPECT_LT(Time().Now() - thrown, 1);
        } else {
            EXPECT_NEAR(Time().Now() - thrown, 1, 0.03);
        }
        ASSERT_TRUE(RunUntilLanded(4));
        RunFrames(1);
        EXPECT_EQ(player->Animator()->StateName(), "RollLand");
        EXPECT_TRUE(RunPast(Position().x + 3, 2));
    }
}

TEST_F(WaterMillTest, ATapWhileNotInTheAirHandsTheRunnerBackAtOnceAndThenThrowsIt) {
    StartCourse(kRiver);
    ASSERT_TRUE(Catch(false));
    ASSERT_TRUE(Hold());
    ASSERT_FALSE(jumps->isJumped());
    ASSERT_TRUE(RunUntil([&] { return Tangent().y > 0.3f; }, 5));
    const Vec3 tangent = TapBetweenSteps();
    EXPECT_FALSE(Riding() || Exiting() || player->IsBusy || player->HasActiveModule);
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_EQ(TimesLogged("JUMPED"), 1);
    EXPECT_THAT(Velocity(), IsNear(Throw(tangent, kWheelSpeed)));
    EXPECT_EQ(player->Animator()->StateName(), "Roll");
    ASSERT_TRUE(RunUntilLanded());
    EXPECT_TRUE(RunPast(Position().x + 3, 2));
}

// The far side is where the tangent of the paw's circle points down and back.
TEST_F(WaterMillTest, WithAnAbsoluteJumpDirectionAThrowDownIsFlattenedAndOneDownAndBackGoesGentlyForward) {
    const struct {
        const char* name;
        bool absolute;
        const char* point;
        std::function<Vec3(Vec3)> direction;  // from the tangent
    } cases[] = {
        {"plain, from the far side", false, "[0.8, -0.8, 0]", [](Vec3 tangent) { return tangent; }},
        {"absolute, from the far side", true, "[0.8, -0.8, 0]",
         [](Vec3) {
             return Vec3{0.2f, 0, 0};
         }},
        {"absolute, from the upper front", true, "[0.8, 0.8, 0]",
         [](Vec3 tangent) {
             return Vec3{tangent.x, 0, 0};
         }},
        {"absolute, from the upper back", true, "[-0.8, 0.8, 0]", [](Vec3 tangent) { return tangent; }},
    };
    for (const auto& [name, absolute, point, direction] : cases) {
        SCOPED_TRACE(name);
        NewWorld();
        StartOnStreet(
            BareMill("[Wheel/Point]", Text("[{name: Point, at: ", point, "}]")),
            Text("WaterMillController: {absoluteJumpDirection: ", absolute ? "true" : "false", "}"));
        ASSERT_TRUE(Hold());
        const Vec3 tangent = TapBetweenSteps();
        EXPECT_THAT(Velocity(), IsNear(Throw(direction(tangent), -10)));
    }
}

// Its keys are never looked at, and triggerOnce makes no difference: it fires once, and again after a revive.
TEST_F(WaterMillTest, TheZoneFiresOnceUntilARevivePastItsKeys) {
    StartOnStreet(
        "- {use: water-mill, name: Mill, at: [6, 0, 0], set: {Entry.WaterMillTrigger.hasKey: true, "
        "Entry.WaterMillTrigger.keys: [Gem], Entry.WaterMillTrigger.triggerOnce: false}}\n"
        "- {use: key, name: Gem, at: [60, 0, 0]}\n");
    WaterMillTrigger& zone = Find<WaterMillTrigger>("Mill/Entry");
    ASSERT_TRUE(Catch(false));
    EXPECT_EQ(TimesLogged("Water mill trigger 2"), 1);

    zone.OnTrigger(*runner);
    EXPECT_EQ(TimesLogged("Water mill trigger"), 3);
    EXPECT_EQ(TimesLogged("Water mill trigger 2"), 1);

    ReviveAt({});
    EXPECT_FALSE(zone.isTriggered() || Riding());
    EXPECT_EQ(std::get<std::string>(*FieldTable(zone).Show("isLocked")), "False");
    ASSERT_TRUE(Catch(false));
    EXPECT_EQ(TimesLogged("Water mill trigger 2"), 2);
}

TEST_F(WaterMillTest, ADeathOnTheWheelLeavesTheBodyFreeAndAtRestAndTheModuleActiveUntilTheRevive) {
    for (const bool ragdoll : {false, true}) {
        SCOPED_TRACE(ragdoll ? "a ragdoll death" : "caught");
        NewWorld();
        StartCourse(kRiver);
        ASSERT_TRUE(Hold());
        ASSERT_TRUE(ragdoll ? player->OnDead() : player->OnDead(Position() + kRight));
        RunSteps(1);
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_THAT(Velocity(), IsNear({}));
        RunSeconds(1);
        EXPECT_TRUE(Riding() && player->IsBusy && player->HasActiveModule);

        ReviveAt({});
        EXPECT_FALSE(Riding() || Exiting() || player->IsBusy || player->HasActiveModule);
    }
}

// A runner thrown from one wheel into the zone of another rides on, and the first wheel's exit lets it be.
TEST_F(WaterMillTest, ANewRideDuringAnExitKeepsTheRunnerOnTheWheel) {
    StartCourse(kRiver);
    ASSERT_TRUE(Catch(true));
    ASSERT_TRUE(Hold());
    ASSERT_TRUE(RunUntil([&] { return Position().y > 3.5f && Tangent().y > 0.05f; }, 6));
    Tap();
    ASSERT_TRUE(Exiting());

    std::vector<Ref<SceneObject>> grips;
    for (const char* cabin : {"Cabin0", "Cabin1", "Cabin2"})
        grips.push_back(Find(Text("Mill/Wheel/", cabin, "/Grip")));
    Module().OnWaterMill(Find("Mill/Wheel"), kWheelSpeed, grips);
    EXPECT_FALSE(Exiting());
    RunSeconds(1.5);
    EXPECT_TRUE(Riding() && player->IsBusy && body->IsKinematic());
    const auto onGrip = [&](const Ref<SceneObject>& grip) {
        return Distance(With(Hand(), {.z = 0}), With(grip->Position(), {.z = 0})) < 0.01f;
    };
    EXPECT_TRUE(std::ranges::any_of(grips, onGrip));
}

}  // namespace
}  // namespace game
