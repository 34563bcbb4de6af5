// The bike: the runner carries it to the move point and rides on under its own drive, taps that get off only
// when the ride allows it, the jump off, a death on the bike, how each kind of ride holds the bike, the
// triggers, and cuts at every moment that leave the bike back beside the way.
#include <optional>
#include <string>

#include "engine/physics/collider.h"
#include "game/level/triggers/bike_triggers.h"
#include "game/player/modules/bike_controller.h"
#include "ride_scene_test.h"

namespace game {
namespace {

// The runner template's.
constexpr float kMaxSpeed = 0.13f;             // metres per step
constexpr float kLeap = 7.6f;                  // metres per second upwards
constexpr Vec3 kRunOffset{-0.42f, 0, -0.05f};  // the bike beside the runner
constexpr float kSlope = 9.46f;                // degrees: that of the course below

// A bike set piece at x = 3: the zone at 3.5, the move point at 7, the end zone at 33.
constexpr const char* kBike = "- {use: bike, name: Ride, at: [3, 0, 0], mount: 4, drop: 20, end: 30";

class BikeTest : public RideSceneTest {
protected:
    void StartWithBike(const std::string& extras = "", const std::string& runnerExtras = "") {
        NewWorld();
        StartOnStreet(Text(kBike, extras, "}\n"), runnerExtras);
        bike = Find("Ride/Bike");
    }

    BikeController& Module() const { return *runner->Get<BikeController>(); }
    bool Riding() const { return IsActive("BikeController"); }
    bool Shows(std::string_view field) const {
        return std::get<std::string>(*FieldTable(Module()).Show(field)) == "True";
    }
    bool Droppable() const { return Shows("isDroppable"); }
    float TopSpeed() const {
        return static_cast<float>(std::get<double>(*FieldTable(*player).Show("_currentMaxSpeed")));
    }
    SceneObject& Model() const { return player->Animator()->Object(); }
    float Tilt(const SceneObject& object) const { return AngleBetween(object.Up(), kUp); }

    // Thrown away from the camera, spinning, and solid again.
    void ExpectThrown() const {
        EXPECT_FALSE(bike->Parent());
        const Ref<RigidBody> bikeBody = bike->Get<RigidBody>();
        EXPECT_FALSE(bikeBody->IsKinematic());
        EXPECT_TRUE(bike->Get<Collider>()->IsEnabled());
        EXPECT_NEAR(bikeBody->Velocity().y, 0, 1e-3f);
        EXPECT_NEAR(bikeBody->Velocity().z, Velocity().z + 10, 1e-3f);
        EXPECT_GT(Length(bikeBody->AngularVelocity()), 5);
        EXPECT_NEAR(AngleBetween(Model().LocalRotation(), Quat{}), 0, 1e-3f);
    }

    Ref<SceneObject> bike;
};

TEST_F(BikeTest, TheRunnerCarriesTheBikeToTheMovePointAndThenRidesOnAtItsBaseSpeed) {
    StartWithBike();
    ASSERT_TRUE(RunUntil([&] { return Riding(); }, 3));

    // Carried beside it and out of the way, while the runner keeps its own drive but not its jump.
    EXPECT_EQ(bike->Parent().Pointer(), runner.Pointer());
    EXPECT_TRUE(bike->Get<RigidBody>()->IsKinematic());
    EXPECT_FALSE(bike->Get<Collider>()->IsEnabled());
    EXPECT_FALSE(player->IsBusy);
    EXPECT_TRUE(player->BlockJump && player->HasActiveModule);
    // A push of 100 newtons for a step, less what the ground takes.
    const float pushedFrom = Velocity().x;
    RunSteps(1);
    EXPECT_NEAR(Velocity().x - pushedFrom, 100 * kNormalStepTime, 0.25f);
    player->OnInput();
    EXPECT_FALSE(jumps->isJumped());
    RunSeconds(0.3);
    EXPECT_THAT(bike->LocalPosition(), IsNear(kRunOffset));
    EXPECT_EQ(player->Animator()->StateName(), "BikeRun");

    // It gets on in the step that takes it to the move point.
    while (!IsSet("IsCycling")) {
        ASSERT_LT(Position().x, 7);
        RunSteps(1);
    }
    EXPECT_LT(Position().x, 7 + kMaxSpeed + 0.05f);

    // Riding, its top speed is held at the base one, where a run would have built up a boost.
    ASSERT_TRUE(RunUntil([&] { return Droppable(); }, 2));
    RunSeconds(1);
    EXPECT_TRUE(Riding());
    EXPECT_FLOAT_EQ(TopSpeed(), kMaxSpeed);
    const float before = Position().x;
    RunSteps(10);
    EXPECT_NEAR(Position().x - before, 10 * kMaxSpeed, 0.02f);
    EXPECT_THAT(bike->LocalPosition(), IsNear({}, 0.01f));
}

TEST_F(BikeTest, ATapGetsOffOnlyOnceTheRideAllowsItAndOnlyPastTheDropPoint) {
    const struct {
        const char* name;
        const char* extras;
        std::optional<float> dropX;
    } cases[] = {
        {"without a drop point", ", dropPoint: none", std::nullopt},
        {"with a drop point", "", 23},
    };
    for (const auto& [name, extras, dropX] : cases) {
        SCOPED_TRACE(name);
        StartWithBike(extras);
        ASSERT_TRUE(RunUntil([&] { return IsSet("IsCycling"); }, 3));

        // A tap at every step: each one does nothing until the ride allows it and the runner is past the
        // point.
        int steps = 0;
        while (true) {
            const bool allowed = Droppable() && (!dropX || Position().x > *dropX);
            player->OnInput();
            ASSERT_EQ(Riding(), !allowed) << Position().x;
            if (allowed) break;
            RunSteps(1);
            ASSERT_LT(++steps, 500);
        }
        if (dropX) {
            EXPECT_LT(Position().x, *dropX + kMaxSpeed + 0.05f);
        } else {
            // 0.4 s to get on, 1 s to settle and 0.25 s of riding.
            EXPECT_NEAR(steps * kNormalStepTime, 1.66f, 0.03f);
        }

        // Off with a jump, facing the way on at full speed, and the bike thrown away.
        EXPECT_FALSE(player->BlockJump || player->HasActiveModule);
        EXPECT_TRUE(jumps->isJumped());
        EXPECT_NEAR(Velocity().y, kLeap, 0.01f);
        EXPECT_FALSE(IsSet("IsCycling"));
        EXPECT_THAT(runner->Forward(), IsNear(kRight));
        EXPECT_THAT(player->MovementCommand, IsNear({kMaxSpeed, 0, 0}));
        EXPECT_FALSE(Droppable());
        ExpectThrown();

        // The landing rolls.
        EXPECT_FALSE(IsSet("WallJumped"));
        RunSeconds(0.15);
        EXPECT_TRUE(IsSet("WallJumped"));
        ASSERT_TRUE(RunUntilLanded(2));
        RunFrames(2);
        EXPECT_EQ(player->Animator()->StateName(), "RollLand");
        EXPECT_TRUE(RunPast(Position().x + 2, 1));
    }
}

TEST_F(BikeTest, TheJumpOffKeepsARisingRunnersClimbAndStartsAFallingOneFromAStandstillWhenAsked) {
    const struct {
        const char* tuning;
        float rise;  // before the jump, metres per second
        float after;
    } cases[] = {
        {"", 3, 3 + kLeap},
        {"", -3, kLeap},
        {"BikeController: {absoluteVerticalJumpVelocity: false}", -3, kLeap - 3},
    };
    for (const auto& [tuning, rise, after] : cases) {
        SCOPED_TRACE(Text(tuning, " ", rise));
        StartWithBike("", tuning);
        ASSERT_TRUE(RunUntil([&] { return Droppable(); }, 5));
        body->SetVelocity({Velocity().x, rise, 0});
        Module().OnBikeEnded(false);
        EXPECT_NEAR(Velocity().y, after, 1e-3f);
    }
}

TEST_F(BikeTest, ADeathOnTheBikeThrowsItAtTheNextStepWithoutAJump) {
    for (const Cut cut : {Cut::RagdollDeath, Cut::Caught}) {
        SCOPED_TRACE(kCutNames[static_cast<int>(cut)]);
        StartWithBike();
        ASSERT_TRUE(RunUntil([&] { return Droppable(); }, 5));
        CutShort(cut);
        EXPECT_TRUE(Riding());
        RunSteps(1);
        EXPECT_FALSE(Riding());
        EXPECT_FALSE(player->BlockJump || player->HasActiveModule);
        ExpectThrown();
        EXPECT_EQ(TimesLogged("BikeEnd"), 1);
        EXPECT_FALSE(jumps->isJumped());
        EXPECT_TRUE(IsSet("IsCycling"));
        RunSeconds(0.3);
        EXPECT_FALSE(IsSet("WallJumped"));
    }
}

TEST_F(BikeTest, AnOrdinaryRideKeepsTheBikeOnTheGroundAndALoopingRideCarriesItAtItsOffset) {
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "ordinary");
        NewWorld();
        StartCourse(
            Text("- {use: ground, from: -20, to: 20}\n"
                 "- {use: slope, from: 20, to: 26, rise: 1}\n"
                 "- {use: ground, from: 26, to: 80, y: 1}\n",
                 kBike, ", loop: ", looping ? "true" : "false", "}\n"));
        bike = Find("Ride/Bike");
        ASSERT_TRUE(RunUntil([&] { return Droppable(); }, 5));
        ASSERT_LT(Position().x, 19);
        const Quat carried = bike->LocalRotation();

        // Halfway up the slope, the model leans with the ground in both.
        ASSERT_TRUE(RunPast(23, 2));
        EXPECT_NEAR(Tilt(Model()), kSlope, 0.5f);
        if (looping) {
            EXPECT_THAT(bike->LocalPosition(), IsNear({}));
            EXPECT_NEAR(AngleBetween(bike->LocalRotation(), carried), 0, 1e-3f);
        } else {
            EXPECT_THAT(bike->Position(), IsNear(Position(), 0.01f));
            EXPECT_NEAR(Tilt(*bike), kSlope, 0.5f);
        }
    }
}

TEST_F(BikeTest, TheZonesActEvenWhenLockedAndAnEndZoneWithoutARideDoesNothing) {
    StartWithBike(
        ", set: {Entry.BikeTrigger: {hasKey: true, keys: [Key]}, End.BikeTrigger: {hasKey: true, keys: "
        "[Key]}}}\n"
        "- {name: Key, at: [100, 0, 5], Key: {}}\n"
        "- {use: zone, name: Early, at: [1.5, 0, 0], BikeTrigger: {}");
    ASSERT_TRUE(RunUntil([&] { return Find<BikeTrigger>("Early").isTriggered(); }, 2));
    EXPECT_EQ(TimesLogged("BikeEnd"), 0);
    EXPECT_FALSE(jumps->isJumped());
    EXPECT_TRUE(Entries(EntryKind::Vibrate).empty());

    ASSERT_TRUE(RunUntil([&] { return Riding(); }, 2));
    EXPECT_EQ(std::get<std::string>(*FieldTable(Find<BikeTrigger>("Ride/Entry")).Show("isLocked")), "True");
    ASSERT_TRUE(RunUntil([&] { return !Riding(); }, 8));
    EXPECT_GT(Position().x, 32);
    EXPECT_TRUE(jumps->isJumped());
}

}  // namespace
}  // namespace game
