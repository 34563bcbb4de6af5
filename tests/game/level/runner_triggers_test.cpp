/*
 * Puts set pieces in the runner's way and checks what each does to its speed, position, state or
 * surroundings. One table drives the triggers through a locked and an unlocked run, and the later
 * tests take up single triggers in detail: forces, slide zones, trampolines and the return to the
 * starting state on a revive. Most checks wait with RunUntil or RunPast for the runner to arrive,
 * so the distances in the scene texts set the order of events. Cases that share a test each begin
 * with NewWorld, so that nothing carries over.
 */
#include <functional>

#include "engine/content/field_table.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/collider.h"
#include "game/level/triggers/force_trigger.h"
#include "game/level/triggers/obsticle_trigger.h"
#include "game/level/triggers/runner_triggers.h"
#include "game/player/ragdoll_controller.h"
#include "support/runner_test.h"

namespace game {
namespace {

// The checks use factors of this: a boost must lift the top speed above 1.3 * 0.13 = 0.169, and a
// knocked obstacle must bring it below 0.9 * 0.13 = 0.117.
constexpr float kMaxSpeed = 0.13f;  // the runner template's, metres per step

class RunnerTriggerTest : public RunnerTest {
protected:
    // The runner's current top speed.
    float TopSpeed() const {
        // The field is shown as a double, and std::get throws if it ever holds another type.
        return static_cast<float>(std::get<double>(*FieldTable(*player).Show("_currentMaxSpeed")));
    }

    // How fast it goes up within the next steps, at the most.
    float MostRise(int steps) {
        // Starting from the present speed means that a body which only falls gives back its speed
        // at the call, so one set to rest gives exactly 0.
        float most = Velocity().y;
        for (int i = 0; i < steps; ++i) {
            RunSteps(1);
            most = std::max(most, Velocity().y);
        }
        return most;
    }
};

// A set piece just ahead of the runner, and what it does to the runner. "@lock" stands where the trigger's
// fields may lock it with a key that lies out of reach.
struct SetPiece {
    const char* name;
    const char* objects;
    // True for the triggers that do their work even while their key is missing.
    bool actsWhenLocked;
    // Polled while the runner runs; it must turn true once the trigger has done its work, and stay
    // false if it has not.
    std::function<bool()> done;
};

TEST_F(RunnerTriggerTest, EachTriggerDoesItsWorkUnlessLockedOrMadeToActAnyway) {
    // The conditions capture by reference and look objects up at each call, so one table serves
    // every new world. Fall and input both mark the runner as jumped and are told apart by upward
    // speed: below 1 for a fall, above 5 for a real jump.
    const SetPiece pieces[] = {
        {"boost", "- {use: boost, at: [3, 0, 0], BoostTrigger: {@lock}}", false,
         [&] { return !Find("Boost/Look").IsActive() && TopSpeed() > 1.3f * kMaxSpeed; }},
        {"depth change",
         "- {use: zone, at: [3, 0, 0], DepthChangeTrigger: {targetDepth: 1.2, changeSpeed: 4, @lock}}", true,
         [&] { return std::abs(Position().z - 1.2f) < 1e-4f; }},
        {"fall", "- {use: zone, at: [3, 0, 0], FallTrigger: {@lock}}", false,
         [&] { return jumps->isJumped() && Velocity().y < 1; }},
        {"force", "- {use: zone, at: [3, 0, 0], ForceTrigger: {force: [0, 350, 0], @lock}}", false,
         [&] { return Velocity().y > 5; }},
        {"input", "- {use: zone, at: [3, 0, 0], InputTrigger: {@lock}}", false,
         [&] { return jumps->isJumped() && Velocity().y > 5; }},
        {"obstacle", "- {use: obstacle, at: [3, 0, 0], ObsticleTrigger: {@lock}}", false,
         [&] {
             return Find<Animator>("Obstacle").StateName() == "Fallen" &&
                    !Find<NavigationObstacle>("Obstacle").IsEnabled() && TopSpeed() < 0.9f * kMaxSpeed;
         }},
        {"slide zone",
         "- {use: zone, at: [3, 0, 0], ObsticleSlideZoneTrigger: {ObsticleTrigger: Bar, @lock}}\n"
         "- {use: obstacle, name: Bar, at: [40, 0, 0]}",
         false, [&] { return player->SlidableObsticle.Pointer() == &Find<ObsticleTrigger>("Bar"); }},
        {"ragdoll death", "- {use: zone, at: [3, 0, 0], RagdollDeadTrigger: {@lock}}", true,
         [&] { return player->IsDead && runner->Get<RagdollController>()->ConvertedToRagdoll(); }},
        {"trampoline", "- {use: trampoline, at: [3, 0, 0], TrambolineTrigger: {@lock}}", true,
         [&] { return Velocity().y > 10 && Find<Animator>("Trampoline").StateName() == "Bounce"; }},
        {"turn back", "- {use: zone, at: [3, 0, 0], TurnBackTrigger: {LookVector: [-1, 0, 0], @lock}}", true,
         [&] { return runner->Forward().x < -0.99f; }},
    };
    for (const SetPiece& piece : pieces) {
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(Text(piece.name, locked ? ", locked" : ""));
            NewWorld();
            std::string objects = piece.objects;
            // Works on a copy, so the table keeps its mark for the second run. Each piece needs
            // the mark once: only the first is replaced, and without one the position is npos and
            // replace throws.
            objects.replace(objects.find("@lock"), 5, locked ? "hasKey: true, keys: [Key]" : "hasKey: false");
            StartOnStreet(objects + "\n- {use: key, at: [0, 0, 30]}\n");
            // A locked piece that should not act has to use up the whole limit before RunUntil
            // gives false.
            EXPECT_EQ(RunUntil(piece.done, 3), !locked || piece.actsWhenLocked);
        }
    }
}

TEST_F(RunnerTriggerTest, AFallTriggerLeavesABusyRunnerAlone) {
    StartOnStreet("- {use: zone, name: Edge, at: [100, 0, 0], FallTrigger: {}}");
    player->IsBusy = true;
    // The zone lies at x 100, out of the way, and is called directly, so that being busy is the
    // only thing that differs between the two calls.
    Find<FallTrigger>("Edge").OnTrigger(*runner);
    EXPECT_FALSE(jumps->isJumped());

    player->IsBusy = false;
    Find<FallTrigger>("Edge").OnTrigger(*runner);
    EXPECT_TRUE(jumps->isJumped());
}

TEST_F(RunnerTriggerTest, AnInputTriggerForListedRunnersTapsOnlyForThem) {
    for (const char* listed : {"[]", "[Runner]"}) {
        SCOPED_TRACE(listed);
        NewWorld();
        // With SpesifiedForAI set, an empty list admits nobody rather than everybody.
        StartOnStreet(Text("- {use: zone, at: [3, 0, 0], InputTrigger: {SpesifiedForAI: true, CharacterAIS: ",
                           listed, "}}"));
        // The string_view makes this compare text; two plain char pointers would be compared by
        // address.
        EXPECT_EQ(RunUntil([&] { return Velocity().y > 5; }, 2), std::string_view(listed) != "[]");
    }
}

// The trampoline sends the runner through the zone with some speed along x. A push lasts one physics step, so
// that 350 newtons on a body of 1 kilogram add 7 metres a second, less what gravity takes in that step.
TEST_F(RunnerTriggerTest, AOneShotForcePushesOnceAndSplashesWhereTheRunnerWillBe) {
    // WaterSplash refers to this template, and its name is what Find looks for below.
    AddFile("templates/splash.yaml", "name: Splash\n");
    StartOnStreet(
        "- {use: trampoline, at: [2, 0, 0]}\n"
        "- {use: zone, at: [6, 0, 0], ForceTrigger: {force: [0, 350, 0], WaterSplash: splash}}");
    ASSERT_TRUE(RunUntil([&] { return Find<ForceTrigger>("Zone").isTriggered(); }));
    // Without some speed along x, the expected splash would lie at the runner itself and the lead
    // would go untested.
    ASSERT_GT(Velocity().x, 0.5f);
    // The splash leads by 0.2 seconds of travel: at 5 metres a second it would lie 1 metre ahead.
    EXPECT_THAT(Find("Splash").Position(), IsNear(Position() + Vec3{Velocity().x * 0.2f, 0, 0}));

    const float before = Velocity().y;
    RunSteps(1);
    EXPECT_NEAR(Velocity().y - before, 7 - 0.3f, 0.05f);
    const float pushed = Velocity().y;
    // A second step shows that the push is over, as only gravity's 0.3 is taken off.
    RunSteps(1);
    EXPECT_NEAR(Velocity().y - pushed, -0.3f, 0.05f);
}

// The fan's bounds are its collider's: 3 wide and 3 high. It is spent at the first entry, so that putting the
// runner back into it starts no new push: only the routine of that entry can lift it.
TEST_F(RunnerTriggerTest, AContinuousForcePushesWithinItsBoundsUntilItHasIdledForItsSleepTime) {
    struct Case {
        double outside;  // seconds
        bool lifted;
    };
    // The sleep time lies between these two: after 0.2 seconds outside the routine still pushes,
    // after 0.8 it has ended.
    for (const Case& test : {Case{0.2, true}, Case{0.8, false}}) {
        SCOPED_TRACE(test.outside);
        NewWorld();
        StartOnStreet("- {use: updraft, at: [5, 0, 0], ForceTrigger: {triggerOnce: true}}");
        ASSERT_TRUE(RunPast(3.5f));
        EXPECT_GT(MostRise(20), 1);
        // Waits until the runner is out of the bounds: half the width beyond x 5 is 6.5, and the
        // top is at 3.
        ASSERT_TRUE(RunUntil([&] { return Position().x > 6.5f || Position().y > 3; }));

        RunSeconds(test.outside);
        runner->SetPosition({5, 1.5f, 0});
        // At rest, the runner can show a rise above 0 only if something pushes it, since gravity
        // alone gives MostRise 0.
        body->SetVelocity({});
        EXPECT_EQ(MostRise(5) > 0, test.lifted);
    }
}

TEST_F(RunnerTriggerTest, ATapInTheSlideZoneSlidesUnderTheObstacle) {
    StartOnStreet("- {use: obstacle, name: LowBar, at: [6, 0, 0], slide: true}");
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(player->SlidableObsticle); }));
    // The tap uses up the remembered obstacle and takes its collider and navigation obstacle out
    // of the way.
    Tap();
    EXPECT_FALSE(player->SlidableObsticle);
    EXPECT_FALSE(Find<Collider>("LowBar").IsEnabled());
    EXPECT_FALSE(Find<NavigationObstacle>("LowBar").IsEnabled());

    ASSERT_TRUE(RunPast(8));
    // The runner is now beyond the bar at x 6; it still stands and the top speed has not dropped,
    // so it was never knocked.
    EXPECT_EQ(Find<Animator>("LowBar").StateName(), "Standing");
    EXPECT_GE(TopSpeed(), kMaxSpeed);
}

TEST_F(RunnerTriggerTest, LeavingTheSlideZoneForgetsTheObstacle) {
    StartOnStreet("- {use: obstacle, name: LowBar, at: [6, 0, 0], slide: true}");
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(player->SlidableObsticle); }));
    ASSERT_TRUE(RunUntil([&] { return !player->SlidableObsticle; }));
    // The zone is left before the bar is reached, so the obstacle is forgotten first and then run
    // into.
    EXPECT_LT(Position().x, 6);
    ASSERT_TRUE(RunPast(7));
    EXPECT_EQ(Find<Animator>("LowBar").StateName(), "Fallen");
}

TEST_F(RunnerTriggerTest, AReviveRestoresTheSetPieces) {
    // The lift's huge bounds and long sleep time keep its push from ending by itself, so that only
    // the revive can stop it.
    StartOnStreet(
        "- {use: boost, at: [3, 0, 0]}\n"
        "- {use: obstacle, name: LowBar, at: [12, 0, 0], slide: true}\n"
        "- {use: obstacle, name: Kept, at: [20, 0, 0], ObsticleTrigger: {DisableObsticle: false}}\n"
        "- {use: obstacle, name: Hurdle, at: [28, 0, 0]}\n"
        "- {use: zone, name: Lift, at: [36, 0, 0], ForceTrigger: {force: [0, 60, 0], applyContinious: true, "
        "minBounds: [-500, -500, -500], maxBounds: [500, 500, 500], sleepTimer: 100}}\n");
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(player->SlidableObsticle); }));
    // The slide disables LowBar's collider, which gives the revive something to restore. Kept and
    // Hurdle are run into without a tap and fall.
    Tap();
    ASSERT_TRUE(RunPast(37));
    // The push must be seen at work before the revive, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return Position().y > 1; }, 1));
    ASSERT_FALSE(Find("Boost/Look").IsActive());
    ASSERT_EQ(Find<Animator>("Hurdle").StateName(), "Fallen");
    ASSERT_EQ(Find<Animator>("Kept").StateName(), "Fallen");

    ReviveAt({});
    RunFrames(1);
    EXPECT_TRUE(Find("Boost/Look").IsActive());
    EXPECT_TRUE(Find<Collider>("LowBar").IsEnabled());
    EXPECT_TRUE(Find("LowBar/SlideZone").IsActive());
    EXPECT_TRUE(Find<NavigationObstacle>("LowBar").IsEnabled());
    EXPECT_TRUE(Find<NavigationObstacle>("Hurdle").IsEnabled());
    EXPECT_EQ(Find<Animator>("Hurdle").StateName(), "Standing");
    // An obstacle that keeps in the dogs' way is not put back when it has been knocked out of it.
    EXPECT_FALSE(Find<NavigationObstacle>("Kept").IsEnabled());
    // Its animator does go back to standing, so for Kept the two parts of the obstacle differ
    // after a revive.
    EXPECT_EQ(Find<Animator>("Kept").StateName(), "Standing");

    // The lift would carry the runner away from anywhere, had its push lived on.
    RunSeconds(0.5);
    EXPECT_LT(Position().y, 0.05f);
}

TEST_F(RunnerTriggerTest, ATrampolineShowsItsRunUpOnlyWhenAskedTo) {
    for (const bool activePrejump : {false, true}) {
        SCOPED_TRACE(activePrejump);
        NewWorld();
        StartOnStreet(
            Text("- {use: trampoline, at: [30, 0, 0], TrambolineTrigger: {trambolineTrigger: RunUp, "
                 "activePrejump: ",
                 activePrejump ? "true" : "false",
                 "}}\n- {use: zone, name: RunUp, at: [26, 0, 0], "
                 "PreTrambolineTrigger: {tramboline: Trampoline}}"));
        // The runner is not sent anywhere: the trampoline has already settled whether its run-up
        // shows by the time the street has started.
        EXPECT_EQ(Find("RunUp").IsActive(), activePrejump);
    }
}

}  // namespace
}  // namespace game
