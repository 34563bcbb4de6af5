/*
 * Puts dogs on small streets and yards, lets state machine actions steer them, and checks where
 * they head, how fast they go and when their machines move on. Each group of tests has a fixture
 * whose start method writes the scene around the action under test. A test then moves a target,
 * the runner or the dog, or sends the machine an event, runs some frames, and reads the navigation
 * agent, the AI and the active state. Several checks follow an event with no frame between, so
 * those actions must take effect while the event is being handled.
 */
#include "game/ai/steering_actions.h"

#include "engine/animation/animator.h"
#include "engine/machine/state_machine.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "game/ai/ai.h"
#include "game/ai/dog_scene.h"
#include "support/runner_test.h"

namespace game {
namespace {

class SteeringTest : public RunnerTest {
protected:
    AI& Dog(std::string_view name = "Dog") { return Find<AI>(name); }
    NavigationAgent& Agent(std::string_view name = "Dog") { return Find<NavigationAgent>(name); }
    StateMachine& Machine(std::string_view name = "Dog") { return Find<StateMachine>(name); }
    Vec3 Where(std::string_view name = "Dog") { return Find(name).Position(); }
    bool Finished(std::string_view name = "Dog") { return Machine(name).ActiveStateName() == "Done"; }
};

// A dog after a target that the test moves about, on a street without a runner.
class ChaseTest : public SteeringTest {
protected:
    // The action text is the parameter map of AISetDestination. Gap starts false and Fast true,
    // ready to be bound to IgnoreHeight and AdaptiveSpeed by the tests that need them. One frame
    // is run so that the chase has begun and a first destination is set before a test moves the
    // target.
    void StartChase(std::string_view action, Vec3 target = {10, 0, 0}) {
        LoadScene(Text(kDogStreet, "- {name: Target, at: [", target.x, ", ", target.y, ", ", target.z, "]}\n",
                       PlainDog("Dog", {},
                                Text("{variables: {Target: {object: Target}, Gap: {bool: false}, Fast: "
                                     "{bool: true}}, states: {Chasing: {do: [AISetDestination: ",
                                     action, "], then: Done}, Done: {}}}"))));
        RunFrames(1);
    }
    void MoveTarget(Vec3 to) { Find("Target").SetPosition(to); }
};

TEST_F(ChaseTest, WithNoThresholdTheDogRepathsInEveryFrame) {
    StartChase("{moveToCharacter: true, Target: {var: Target}}");
    for (int frame = 0; frame < 5; ++frame) {
        // The goal shifts by 0.1 a frame, more than the tolerance of 0.03, so a destination left
        // over from the frame before would fail.
        const Vec3 goal{12.0f + frame * 0.1f, 0, 0};
        MoveTarget(goal);
        RunFrames(1);
        EXPECT_THAT(Agent().Destination(), IsNear(goal, 0.03f)) << "frame " << frame;
    }
}

TEST_F(ChaseTest, AFarDogRepathsOnlyOnceItsTargetHasMovedTheThresholdAndANearOneAlways) {
    StartChase("{moveToCharacter: true, Target: {var: Target}, RecalculateTreshold: 2}", {20, 0, 0});
    // The target is now about 1.8 from the destination (1.5 along x and 1 along z), just under the
    // threshold of 2, so the old destination must stand.
    MoveTarget({21.5f, 0, 1});
    RunFrames(1);
    EXPECT_THAT(Agent().Destination(), IsNear({20, 0, 0}, 0.03f));
    // This is 2 from the destination but only about 1.12 from the target's previous place. The
    // threshold is therefore measured from where the dog is heading, and reaching it exactly is
    // enough.
    MoveTarget({22, 0, 0});
    RunFrames(1);
    EXPECT_THAT(Agent().Destination(), IsNear({22, 0, 0}, 0.03f));

    // Within three times the threshold, a small step counts.
    Dog().Teleport({18, 0, 0});
    // The dog is 4.3 from the target, inside three times 2, so a step of 0.3 repaths although it
    // is below the threshold.
    MoveTarget({22.3f, 0, 0});
    RunFrames(1);
    EXPECT_THAT(Agent().Destination(), IsNear({22.3f, 0, 0}, 0.03f));
}

TEST_F(ChaseTest, ATargetThatHasClimbedOutOfReachIsWaitedForWhereItWasLastSeen) {
    StartChase("{moveToCharacter: true, Target: {var: Target}, IgnoreHeight: {var: Gap}}");
    MoveTarget({14, 3.6f, 0});
    RunFrames(1);
    EXPECT_THAT(Agent().Destination(), IsNear({10, 0, 0}, 0.03f));
    for (int frame = 0; frame < 120; ++frame) {
        // Over the 120 frames the raised target runs from x = 15 to 38.8, so a dog that followed
        // it along the ground would be far from x = 10.
        MoveTarget({15.0f + frame * 0.2f, 3.6f, 0});
        RunFrames(1);
    }
    EXPECT_THAT(Agent().Destination(), IsNear({10, 0, 0}, 0.03f));
    // The agent stops up to 1 short of its destination; the rest is tolerance.
    EXPECT_LT(Distance(Where(), {10, 0, 0}), 1.05f);

    // Back at ground level the target can be reached again, and the chase resumes in the next
    // frame.
    MoveTarget({30, 0, 0});
    RunFrames(1);
    EXPECT_THAT(Agent().Destination(), IsNear({30, 0, 0}, 0.03f));

    // Left unset, the gap is ignored.
    NewWorld();
    StartChase("{moveToCharacter: true, Target: {var: Target}}");
    // The same climb as above, but now the destination follows the target along x and is put on
    // the ground below it.
    MoveTarget({14, 3.6f, 0});
    RunFrames(1);
    EXPECT_THAT(Agent().Destination(), IsNear({14, 0, 0}, 0.03f));
}

TEST_F(ChaseTest, AnAdaptiveDogRunsFasterWhileFarBehindAndACatchFinishesWhenAsked) {
    StartChase(
        "{moveToCharacter: true, Target: {var: Target}, AdaptiveSpeed: {var: Fast}, FinishOnCatch: true}");
    // The target is 10 away, which counts as far, so the dog's speed of 6 is raised to 8.1.
    EXPECT_FLOAT_EQ(Dog().MaxSpeed(), 6 * 1.35f);
    ASSERT_TRUE(RunUntil([&] { return Distance(Where(), {10, 0, 0}) <= 4; }, 3));
    // One more frame lets the action see that the distance has fallen to 4 and take the extra
    // speed back.
    RunFrames(1);
    EXPECT_FLOAT_EQ(Dog().MaxSpeed(), 6);
    EXPECT_TRUE(RunUntil([&] { return Finished(); }, 3));
    EXPECT_TRUE(Dog().IsStopped());
}

TEST_F(ChaseTest, AFixedDestinationFinishesAtOnceOrOnArrival) {
    StartChase("{Destination: [8, 0, 0]}");
    // Without FinishOnEnd the action only hands over the destination: the machine is in Done after
    // the first frame while the dog still has its whole way to go.
    EXPECT_TRUE(Finished());
    RunSeconds(3);
    EXPECT_LT(Distance(Where(), {8, 0, 0}), 1.05f);

    NewWorld();
    // The point hangs 5 above the street. Arrival has to be judged by the place on the ground
    // under it, or the machine would never finish.
    StartChase("{Destination: [8, 5, 0], FinishOnEnd: true}");
    EXPECT_FALSE(Finished());
    EXPECT_TRUE(RunUntil([&] { return Finished(); }, 3));
    EXPECT_LT(Distance(Where(), {8, 0, 0}), 1.05f);
}

// A harmless dog right behind the runner, chasing it with a threshold of 1.
class RunnerChaseTest : public SteeringTest {};

TEST_F(RunnerChaseTest, NearARunnerInATimelineTheDogStopsAndChasesAgainWhenItEnds) {
    StartOnStreet(kPaths +
                  PlainDog("Dog", {-1.5f, 0, 0},
                           "{states: {Chasing: {do: [AISetDestination: {moveToCharacter: true, Target: "
                           "Runner, TargetIsPlayer: true, RecalculateTreshold: 1}]}}}",
                           "IsHarmful: false"));
    player->OnTimelineStarted();
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        EXPECT_TRUE(Dog().IsStopped()) << "frame " << frame;
    }
    player->OnTimelineEnded();
    RunFrames(1);
    EXPECT_FALSE(Dog().IsStopped());
    EXPECT_THAT(Agent().Destination(), IsNear(Position(), 0.2f));
}

// An escort that starts to guard the runner when told "Go", and a chaser that it may stop.
class EscortTest : public SteeringTest {
protected:
    // Both dogs wait for an event, so a test can arrange the scene before either acts. Zero
    // acceleration keeps the runner from speeding up. The chaser starts far back at x = -30 and
    // reaches Caught only through a Catch event, which shows from outside that it was stopped.
    void StartEscort(float escortX, float runnerSpeed = 0.06f) {
        StartOnStreet(
            PlainDog(
                "Escort", {escortX, 0, 0},
                "{states: {Waiting: {on: {Go: Guarding}}, Guarding: {do: [ProtectPlayer: {Player: Runner, "
                "RecalculateTreshold: 0.5}], then: Done}, Done: {}}}",
                "IsHarmful: false") +
                PlainDog("Chaser", {-30, 0, 0},
                         "{states: {Waiting: {on: {Chase: Chasing}}, Chasing: {do: [AISetDestination: "
                         "{moveToCharacter: true, Target: Runner}], on: {Catch: Caught}}, Caught: {}}}") +
                kPaths,
            Text("Player: {maxSpeed: ", runnerSpeed, ", acceleration: 0}"));
    }
};

TEST_F(EscortTest, TheEscortWarpsBehindARunnerFarAheadAndWaitsWhileTheRunnerFlies) {
    StartEscort(-20, 0.13f);
    RunSeconds(1);
    Machine("Escort").SendEvent("Go");
    // Read straight after the event: the warp from far behind happens as the state is entered, not
    // in a later frame.
    EXPECT_THAT(Where("Escort"), IsNear(Position() + Vec3{-1.5f, 0.02f, -1.5f}, 0.05f));
    EXPECT_EQ(TimesLogged("AdaptiveSpeed Turn ON!"), 1);

    Tap();
    ASSERT_GT(Velocity().y, 4);
    const Vec3 heading = Agent("Escort").Destination();
    // While the runner rises at 4 or faster the escort's destination must not change. The check
    // stands before the frame, so the frame in which the speed drops below 4 is left out, since
    // the escort may repath in it.
    while (Velocity().y >= 4) {
        EXPECT_EQ(Agent("Escort").Destination(), heading);
        RunFrames(1);
    }
    RunFrames(6);
    EXPECT_GT(Agent("Escort").Destination().x, heading.x + 1);
}

TEST_F(EscortTest, TheEscortGuardsWithItsColliderOnlyWhenCloseAndStopsTheFirstDogThatItTouches) {
    StartEscort(-1);
    Machine("Escort").SendEvent("Go");
    RunSeconds(2);
    EXPECT_TRUE(Find<Collider>("Escort").IsEnabled());
    // Equal counts mean that each speed-up was followed by a return to normal, so the escort is
    // not left running fast beside the runner.
    EXPECT_EQ(TimesLogged("AdaptiveSpeed Turn OFF!"), TimesLogged("AdaptiveSpeed Turn ON!"));

    // While a module rides the runner, the escort stays where it is; then it leaves its collider off until it
    // is close again.
    player->HasActiveModule = true;
    const Vec3 before = Where("Escort");
    RunSeconds(1);
    EXPECT_LT(Distance(Where("Escort"), before), 1.5f);
    player->HasActiveModule = false;
    RunFrames(3);
    EXPECT_FALSE(Find<Collider>("Escort").IsEnabled());
    RunSeconds(2);
    EXPECT_TRUE(Find<Collider>("Escort").IsEnabled());

    // The chaser is set 3 behind the escort and heads for the runner, so the escort is in its way.
    // Their contact must end the guarding and send the chaser its Catch before the runner is
    // reached.
    Dog("Chaser").Teleport(Where("Escort") - Vec3{3, 0, 0});
    Machine("Chaser").SendEvent("Chase");
    EXPECT_TRUE(RunUntil([&] { return Finished("Escort"); }, 3));
    EXPECT_EQ(Machine("Chaser").ActiveStateName(), "Caught");
    EXPECT_FALSE(player->IsDead);
}

// The runner at x = 20 and a dog that is told to come on towards a point.
class TeleportAITest : public SteeringTest {};

TEST_F(TeleportAITest, ADogNearEnoughIsHurriedOnAndOneFartherStillIsWarpedBehindThePointFirst) {
    const struct {
        Vec3 dog;
        // The limit is exclusive: a dog 9 away is hurried on under a limit of 12 but left alone
        // under a limit of 9. The third dog, 15 away, is within its limit of 30 and also far
        // enough to be warped.
        float deadMinDistance;
        bool acts;
        bool warps;
    } cases[] = {
        {{11, 0, 2}, 12, true, false},  // 9 along the course from the point
        {{11, 0, 2}, 9, false, false},
        {{5, 0, 0}, 30, true, true},
    };
    for (const auto& [at, deadMinDistance, acts, warps] : cases) {
        SCOPED_TRACE(Text("a dog at ", at, ", dead within ", deadMinDistance));
        NewWorld();
        LoadScene(Text(
            "- {use: ground, from: -20, to: 200, depth: 30}\n", kPaths, "- {name: Point, at: [20, 0, 0]}\n",
            PlainDog("Dog", at,
                     Text("{states: {Coming: {do: [TeleportAI: {TeleportPoint: Point, DeadMinDistance: ",
                          deadMinDistance, "}], then: Done}, Done: {}}}"))));
        RunFrames(1);
        EXPECT_TRUE(Finished());
        EXPECT_EQ(TimesLogged("Distance : "), 1);
        // These settings change together or not at all. The machine finishes in either case, so
        // only the agent and the speed show whether the action did anything.
        EXPECT_EQ(Agent().autoBraking && Agent().acceleration == 50, acts);
        EXPECT_EQ(Agent().stoppingDistance, acts ? 0.25f : 1);
        EXPECT_EQ(Dog().MaxSpeed(), acts ? 6 * 1.25f : 6);
        EXPECT_EQ(Agent().avoidance, acts ? Avoidance::None : Avoidance::High);
        if (acts) {
            // The tolerance leaves room for a spread of 1 along x, whereas z has to be exactly 2
            // to the side of the point.
            EXPECT_NEAR(Agent().Destination().x, 20, 1.01f);
            EXPECT_NEAR(Agent().Destination().z, -2, 0.01f);
        }
        if (warps) {
            EXPECT_LT(Distance(Where(), {20, 0, -12}), 2.5f);  // the nearest point of the street
        } else {
            EXPECT_LT(Distance(Where(), at), 0.5f);
        }
    }
}

// A dog that is sent back to its fence at x = 0 when the runner is within 30.
class FenceTest : public SteeringTest {
protected:
    // The machine file must be added before the scene that uses it is loaded. The dog stays in
    // Running until Terminate is sent, which gives a test time to place the runner or set the dog
    // moving first.
    void StartGoingHome(float dogX) {
        AddFile("machines/home.yaml", R"(
variables: {Fence: {vector: [0, 0, 0]}, Near: {float: 30}}
states:
  Running: {on: {Terminate: Home}}
  Home:
    do: [MoveAIToBelongFences: {MovePoint: {var: Fence}, Character: Runner, MinDistance: {var: Near}, AnimatorInstance: Model}]
    then: Done
  Done: {}
)");
        StartOnStreet(kPaths + PlainDog("Dog", {dogX, 0, 0}, "{use: home}", "MoveInFixedUpdate: true") +
                          "  children: [{name: Model, Animator: {controller: {parameters: {isRunning: true, "
                          "isBarking: true}, "
                          "states: {Idle: {}}}}}]\n",
                      "Player: {acceleration: 0}");
    }
};

TEST_F(FenceTest, ANearDogRunsToItsFenceAndLeavesAndAFarOneOnlyStops) {
    StartGoingHome(8);
    Machine().SendEvent("Terminate");
    EXPECT_FALSE(Find<Collider>("Dog").IsEnabled());
    EXPECT_EQ(Agent().avoidance, Avoidance::None);
    EXPECT_FLOAT_EQ(Agent().acceleration, 240);
    ASSERT_TRUE(RunUntil([&] { return !Find("Dog").IsActive(); }, 4));
    EXPECT_LT(Distance(Where(), {}), 1);

    NewWorld();
    StartGoingHome(40);
    // Gives the dog somewhere to go, so that the stop checked below is a real change.
    Dog().SetDestination({60, 0, 0});
    RunFrames(1);
    Machine().SendEvent("Terminate");
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(Dog().IsStopped());
    EXPECT_TRUE(Find<Collider>("Dog").IsEnabled());
}

TEST_F(FenceTest, ADogThatTheRunnerHasLeftBehindStartsHomeFromFurtherBack) {
    StartGoingHome(-2);
    ASSERT_TRUE(RunPast(12));
    Machine().SendEvent("Terminate");
    // Instead of starting from x = -2, the dog is moved to about 15 behind its fence, give or take
    // 1.
    EXPECT_NEAR(Where().x, -15, 1.01f);
    // The same offset is used on both axes: a dog put at x = -14.4 has to be at z = 0.6.
    EXPECT_NEAR(Where().z, Where().x + 15, 0.01f);
}

// A yard dog among the points that the yard gives it.
class YardTest : public SteeringTest {
protected:
    void StartInYard(std::string points) {
        LoadScene(Text(
            kDogStreet, points,
            PlainDog("Dog", {}, "{states: {Wandering: {do: [DGMoveToRandomPoints: {}]}}}"),
            "  children: [{name: Model, Animator: {controller: {parameters: {isWalking: bool, "
            "isRunning: bool, AngrySound: true, Speed: 0}, states: {Idle: {}, Walk: {}, Run: {}}}}}]\n"));
    }
    // The list of points is static and shared by all yards, so it is cleared before it is filled.
    // The scene must be loaded first, because the points are looked up in it by name.
    void FillYard(std::initializer_list<std::string_view> names) {
        DGMoveToRandomPoints::randomPoints->clear();
        for (const std::string_view name : names) DGMoveToRandomPoints::randomPoints->push_back(Find(name));
    }
};

TEST_F(YardTest, AYardOfOnePointIsChosenAgainInEveryFrameOnceTheDogIsThere) {
    StartInYard("- {name: Bowl, at: [0.5, 0, 0]}\n");
    FillYard({"Bowl"});
    RunFrames(3);
    // Near the point it walks; the walk is slow, and it is picked again and again.
    const Animator& model = Find<Animator>("Model");
    EXPECT_TRUE(model.GetBool("isWalking"));
    EXPECT_FALSE(model.GetBool("isRunning"));
    EXPECT_EQ(model.StateName(), "Walk");
    EXPECT_FLOAT_EQ(Agent().speed, 1.25f);
    EXPECT_LT(Where().y, 0.03f);  // lifted to 500 and put back on the mesh
    EXPECT_THAT(Agent().Destination(), IsNear({0.5f, 0, 0}, 0.03f));
    // Overwritten by hand so that a fresh choice can be seen: only choosing the point again brings
    // the speed back to 1.25.
    Agent().speed = 3;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Agent().speed, 1.25f);
}

TEST_F(YardTest, TheDogWandersBetweenThePointsMostlyRunning) {
    StartInYard("- {name: A, at: [-8, 0, 2]}\n- {name: B, at: [8, 0, -2]}\n");
    FillYard({"A", "B"});
    int runs = 0, walks = 0;
    Vec3 last = Agent().Destination();
    for (int frame = 0; frame < 60 * 40; ++frame) {
        RunFrames(1);
        // A new destination is the only sign of a new choice, so picking the same point twice in a
        // row is not counted.
        if (Agent().Destination() == last) continue;
        last = Agent().Destination();
        (Agent().speed == 5 ? runs : walks) += 1;
        EXPECT_EQ(Find<Animator>("Model").GetBool("isRunning"), Agent().speed == 5);
    }
    EXPECT_GT(runs, 4);
    EXPECT_GT(runs, walks);
    EXPECT_FALSE(Find<Animator>("Model").GetBool("AngrySound"));
}

}  // namespace
}  // namespace game
