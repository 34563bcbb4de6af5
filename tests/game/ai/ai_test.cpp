/*
 * Tests the AI component itself: kicks, destinations, speed, teleports and the catch, then what a
 * level dog sets up at its start and the stored table of dog points. PlainDog gives a bare AI with
 * an authored speed of 6 and a stopping distance of 1, while the dog template gives a level dog
 * with its own machine. AI and NavigationAgent sit on the same object, and several tests command
 * one and watch the other. Calls such as SetDestination change the dog's state at once, but
 * movement needs frames or physics steps.
 */
#include "game/ai/ai.h"

#include "engine/content/content.h"
#include "engine/machine/state_machine.h"
#include "engine/physics/collider.h"
#include "game/ai/ai_dog.h"
#include "game/ai/ai_vector3_dictionary.h"
#include "game/ai/dog_ab_test_manager.h"
#include "game/ai/dog_scene.h"
#include "game/foundation/static_context.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Away from the origin, so that a kick can come from either side along x.
constexpr Vec3 kStart{5, 0, 0};

class AITest : public WorldTest {
protected:
    // One dog at kStart on the street, after its first frame.
    void StartDog(std::string_view fields = "", std::string_view machine = kIdleMachine) {
        LoadScene(kDogStreet + PlainDog("Dog", kStart, machine, fields));
        RunFrames(1);
    }

    AI& Dog() { return Find<AI>("Dog"); }
    NavigationAgent& Agent() { return Find<NavigationAgent>("Dog"); }
    Vec3 Where() { return Find("Dog").Position(); }
};

TEST_F(AITest, AKickThrowsTheDogAlongTheCourseAwayFromTheRunnerOnceAndItIsGoneTwoSecondsLater) {
    const struct {
        // Only the sign of the dog's x less the kicker's x counts: 5 - 1 gives +10, 5 - 9 gives
        // -10 and 5 - 5 gives 0. The upward part is 1 each time.
        Vec3 from;
        Vec3 velocity;
    } cases[] = {
        {{1, 3, -2}, {10, 1, 0}},  // from behind, whatever the height and the depth
        {{9, 0, 0}, {-10, 1, 0}},
        {{5, 2, 4}, {0, 1, 0}},  // from straight above or across: only up
    };
    for (const auto& [from, velocity] : cases) {
        SCOPED_TRACE(Text("from ", from));
        NewWorld();
        StartDog();
        Dog().GetKicked(from, 10);
        const Ref<RigidBody> body = Find("Dog").Get<RigidBody>();
        ASSERT_TRUE(body);
        // Until the kick the agent moves a kinematic trigger. Now physics has to carry the dog, so
        // the body is freed, the collider made solid and the agent switched off.
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_THAT(body->Velocity(), IsNear(velocity));
        EXPECT_FALSE(Find<Collider>("Dog").IsTrigger());
        EXPECT_FALSE(Agent().IsEnabled());
        EXPECT_EQ(Find<StateMachine>("Dog").ActiveStateName(), "Kicked");

        // Nothing reaches a kicked dog any more.
        Dog().GetKicked({-20, 0, 0}, 50);
        EXPECT_THAT(body->Velocity(), IsNear(velocity));
        const Vec3 thrown = Where();
        Dog().Teleport({20, 0, 0});
        Dog().SetDestination({30, 0, 0});
        // No frame has run since the position was noted, so it must match exactly; a change could
        // only come from the two calls.
        EXPECT_EQ(Where(), thrown);

        // The two waits stand on either side of the two seconds: 1.9 and 2.1.
        RunSeconds(1.9);
        EXPECT_TRUE(Find("Dog").IsActive());
        RunSeconds(0.2);
        EXPECT_FALSE(Find("Dog").IsActive());
    }
}

TEST_F(AITest, ADestinationWithinTheStoppingDistanceStopsTheDogAndOneBeyondItGoesOn) {
    StartDog();
    Dog().SetDestination({15, 0, 0});
    RunSeconds(0.5);
    EXPECT_GT(Dog().CurrentVelocity().x, 3);
    EXPECT_FALSE(Dog().IsStopped());

    // The point is about 0.71 away, inside the stopping distance of 1, so the call stops the dog
    // instead of sending it.
    Dog().SetDestination(Where() + Vec3{0.5f, 0, 0.5f});
    EXPECT_TRUE(Dog().IsStopped());
    EXPECT_EQ(TimesLogged("Should stop2"), 1);
    RunSeconds(0.5);
    EXPECT_THAT(Dog().CurrentVelocity(), IsNear({}, 0.01f));

    Dog().SetDestination({15, 0, 0});
    EXPECT_FALSE(Dog().IsStopped());
    RunSeconds(0.5);
    EXPECT_GT(Dog().CurrentVelocity().x, 3);
    // Still one: the message belongs to the stop, and a far destination does not log it.
    EXPECT_EQ(TimesLogged("Should stop2"), 1);
}

TEST_F(AITest, ADogThatFollowsInThePhysicsStepWaitsForItsFirstDestinationAndArrivesByTheAuthoredDistance) {
    StartDog("MoveInFixedUpdate: true");
    // Given to the agent directly, past the AI. The agent walks on ahead, but the dog does not
    // follow until its own SetDestination has been called.
    Agent().SetDestination({15, 0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(Where(), kStart);
    EXPECT_GT(Agent().NextPosition().x, 6);

    // The agent brakes for a quarter of a metre, but the dog is stopped a metre short, as authored.
    Dog().SetStopDistance(0.25f);
    Dog().SetDestination({15, 0, 0});
    // One step is enough to see movement, since the agent is already more than a metre ahead.
    RunSteps(1);
    EXPECT_GT(Where().x, kStart.x);
    ASSERT_TRUE(RunUntil([&] { return Dog().IsStopped(); }, 4));
    // With the agent's 0.25 the dog would come much closer. It stops in the first step that finds
    // it within the authored metre, so it ends just short of 1.
    EXPECT_GT(Distance(Where(), {15, 0, 0}), 0.8f);
    EXPECT_LT(Distance(Where(), {15, 0, 0}), 1);
    RunSeconds(1);
    EXPECT_LT(Distance(Where(), {15, 0, 0}), 1);
}

TEST_F(AITest, SpeedIsAlwaysAShareOfTheAuthoredOne) {
    StartDog();
    Dog().SetSpeed(1.35f);
    Dog().SetSpeed(1.35f);
    // Setting 1.35 twice gives 8.1. Were the share taken of the current speed, it would give
    // 10.935.
    EXPECT_FLOAT_EQ(Dog().MaxSpeed(), 6 * 1.35f);
    Dog().SetSpeed(1);
    EXPECT_FLOAT_EQ(Dog().MaxSpeed(), 6);
}

TEST_F(AITest, ATeleportOffTheMeshLeavesTheDogWhereItWas) {
    StartDog();
    Dog().Teleport({20, 1, 1});
    // The point is 1 above the ground, and the dog is set down on the mesh beneath it.
    EXPECT_THAT(Where(), IsNear({20, 0, 1}, 0.05f));

    // The street is only 6 deep, so there is no mesh near z = -30. The warp fails with a message,
    // and the agent must stay usable where it was.
    Dog().Teleport({20, 0, -30});
    EXPECT_THAT(Where(), IsNear({20, 0, 1}, 0.05f));
    EXPECT_EQ(TimesLogged("Teleport fail from warp"), 1);
    EXPECT_TRUE(Agent().IsOnMesh());
}

TEST_F(AITest, ACatchStopsTheDogWithItsAgentOffAndALevelDogTellsItsMachine) {
    LoadScene(kDogStreet + PlainDog("Dog", kStart, kIdleMachine) +
              "- {use: dog, name: Rex, at: [8, 0, 0], target: Paths}\n");
    RunFrames(1);
    for (const char* name : {"Dog", "Rex"}) {
        AI& dog = Find<AI>(name);
        dog.SetDestination({30, 0, 0});
        dog.OnPlayerDead();
        EXPECT_FALSE(Find<NavigationAgent>(name).IsEnabled()) << name;
        EXPECT_TRUE(dog.IsStopped()) << name;
    }
    // Both dogs stop, but only the level dog's machine moves on; the plain one stays in its first
    // state.
    EXPECT_EQ(Find<StateMachine>("Rex").ActiveStateName(), "Biting");
    EXPECT_EQ(Find<StateMachine>("Dog").ActiveStateName(), "Waiting");
}

TEST_F(AITest, ALevelDogStartsWithAKinematicBodyItsMovePointAndLessAvoidanceOnAWeakDevice) {
    const struct {
        bool powerful;
        const char* authored;
        Avoidance started;
    } cases[] = {
        {false, "High", Avoidance::Low},
        {false, "Medium", Avoidance::Medium},
        {true, "High", Avoidance::High},
    };
    for (const auto& [powerful, authored, started] : cases) {
        SCOPED_TRACE(Text(authored, powerful ? " on a powerful device" : " on a weak device"));
        NewWorld();
        // Has to be set before the dog's first frame, in which the avoidance is chosen. On a weak
        // device High drops to Low, while Medium is left alone.
        StaticContext::AndroidPowerfulDevice = powerful;
        LoadScene(Text(kDogStreet, "- {use: dog, name: Rex, target: Paths, NavigationAgent: {avoidance: ",
                       authored, "}, AI_Dog: {hasMovePoint: true, movePoint: [3, 0, 1]}}\n"));
        // The template has no body of its own; it is added at the start, which comes with the
        // first frame.
        EXPECT_FALSE(Find("Rex").Get<RigidBody>());
        RunFrames(1);
        const Ref<RigidBody> body = Find("Rex").Get<RigidBody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(Find<NavigationAgent>("Rex").avoidance, started);
        // The authored movePoint is handed to the machine as its MovePosition variable.
        EXPECT_EQ(Find<StateMachine>("Rex").Local<Vec3>("MovePosition").Get(), (Vec3{3, 0, 1}));
    }
}

TEST_F(AITest, TheTestDogsAreInTheLevelOnlyWhenTheRemoteValuesAskForThem) {
    for (const bool extraDogs : {false, true}) {
        NewWorld();
        StaticContext::ExtraDogs = extraDogs;
        // The empty entry between the dogs must not keep Fang from being switched.
        LoadScene(Text(kDogStreet, "- {use: dog, name: Rex, target: Paths}\n",
                       "- {use: dog, name: Fang, at: [3, 0, 0], target: Paths}\n",
                       "- {name: Test, DogABTestManager: {TestingDogs: [Rex, none, Fang]}}\n"));
        RunFrames(1);
        EXPECT_EQ(Find("Rex").IsSwitchedOn(), extraDogs);
        EXPECT_EQ(Find("Fang").IsSwitchedOn(), extraDogs);
    }
}

TEST_F(AITest, DogPointsAreFilledWhileTheGameRunsAndStoredAsTwoLists) {
    AddFile("data/dog-points.yaml", "type: AIVector3DictionaryData\nSerializedData: {}");
    LoadScene(kDogStreet + PlainDog("Dog", kStart, kIdleMachine) +
              PlainDog("Other", {9, 0, 0}, kIdleMachine));
    auto& points = Use<Content>().Load<AIVector3DictionaryData>("dog-points").Data();
    EXPECT_TRUE(points.empty());
    points.Set(Dog(), {{1, 0, 0}});
    points.Set(Find<AI>("Other"), {{2, 0, 0}, {3, 0, 0}});
    // A second Set for the same dog replaces its points but keeps its place, so Dog is still first
    // in the lists below.
    points.Set(Dog(), {{4, 0, 0}});
    // Fills keyData and valueData, in which the same index belongs to the same dog.
    points.OnBeforeStoring();
    ASSERT_EQ(points.keyData.size(), 2u);
    EXPECT_EQ(points.keyData[0].Pointer(), &Dog());
    EXPECT_THAT(points.valueData[0], ElementsAre(Vec3{4, 0, 0}));
    EXPECT_EQ(points.valueData[1].size(), 2u);

    AddFile("data/named.yaml", "type: AIVector3DictionaryData\nSerializedData: {Dog: [[1, 0, 0]]}");
    // Caught by hand rather than with EXPECT_THROW, so that the message can be checked too.
    try {
        Use<Content>().Load<AIVector3DictionaryData>("named");
        ADD_FAILURE() << "an asset named a scene object";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("an asset cannot refer to a scene object"));
    }
}

}  // namespace
}  // namespace game
