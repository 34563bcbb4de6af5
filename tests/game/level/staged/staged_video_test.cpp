// Characters that act out a chase by themselves: a runner that runs until a dog catches it, and a dog that
// leaps at a fixed point with an attack clip of its own.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/navigation/agent.h"
#include "engine/physics/rigid_body.h"
#include "game/ai/dog_scene.h"
#include "game/player/player.h"
#include "game/player/ragdoll_controller.h"
#include "support/world_test.h"

namespace game {
namespace {

// The fixture adds this text as animation/pounce.yaml, which is what the field "AnimationClip:
// pounce" in LeapingDog refers to.
constexpr const char* kPounce = "length: 0.6\nkeys: {0: {}, 1: {}}\n";

// A dog with a model that plays `controller`, its jump point at x = 0 and its clip "pounce".
std::string LeapingDog(float x, std::string_view controller = "dog", std::string_view body = "") {
    // The pieces are joined into one YAML entry, so `body` has to be whole lines, indented by two
    // spaces and closed by a newline. The turn of 90 degrees makes the dog face along +x, towards
    // and past the jump point.
    return Text(
        "- {name: JumpPoint, at: [0, 0, 0]}\n"
        "- name: Rex\n  layer: $dogLayer\n  at: [",
        x,
        ", 0, 0]\n  turn: [0, 90, 0]\n"
        "  NavigationAgent: {speed: 6, acceleration: 30, angularSpeed: 540, stoppingDistance: 1}\n"
        "  BoxCollider: {size: [0.5, 0.8, 1.2], center: [0, 0.45, 0.15], isTrigger: true}\n",
        body, "  AI: {}\n  DogVideoJump: {AnimationClip: pounce, jumpPoint: JumpPoint}\n",
        "  children: [{use: sheepdog, name: Model, Animator: {controller: ", controller, "}}]\n");
}

class StagedVideoTest : public WorldTest {
protected:
    // This runs once for each test, in its first world; a test that calls NewWorld adds the clip
    // again before it loads a scene.
    StagedVideoTest() { AddPounce(); }
    void AddPounce() { AddFile("animation/pounce.yaml", kPounce); }
    Animator& DogAnimator() { return Find<Animator>("Rex/Model"); }
};

TEST_F(StagedVideoTest, AStagedRunnerRunsByItselfUntilCaughtAndThenOnlyTumbles) {
    // The dog stands idle at x = 8, so it is the runner that has to cover the distance between
    // them.
    LoadScene(Text("- {use: runner, VideoAI: {}}\n", kDogStreet, PlainDog("Rex", {8, 0, 0}, kIdleMachine)));
    RunFrames(1);
    SceneObject& runner = Find("Runner");
    Player& player = *runner.Get<Player>();
    // No input has been given: one frame is enough for the staged runner to start its own game and
    // command itself along +x.
    EXPECT_TRUE(player.GameStarted);
    EXPECT_TRUE(player.Animator());  // its model is on
    EXPECT_GT(player.MovementCommand.x, 0);

    ASSERT_TRUE(RunUntil([&] { return player.IsDead; }, 3));
    // Past x = 6 the runner is close to the dog at 8, so it was caught there and did not fall
    // earlier on the way.
    EXPECT_GT(runner.Position().x, 6);
    EXPECT_TRUE(runner.Get<RagdollController>()->ConvertedToRagdoll());
    // Not a death of the runner's own: no death scene, and the dog is not set face to face with it.
    EXPECT_EQ(TimesLogged("DEAD!!!!"), 0);
    EXPECT_THAT(Find("Rex").Position(), IsNear({8, 0, 0}, 0.05f));
    EXPECT_FALSE(Find<NavigationAgent>("Rex").IsEnabled());

    // The command is looked at after every frame, not just at the end, because a runner that still
    // steered itself would write it anew in some frame.
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        EXPECT_EQ(player.MovementCommand, Vec3{});
    }
}

TEST_F(StagedVideoTest, ADogLeapsOnceWhenItIsPastItsJumpPointOnABodyOfItsOwnOrANewOne) {
    struct Case {
        float x;
        const char* body;
        bool leaps;
    };
    constexpr const char* kKinematic = "  RigidBody: {kinematic: true}\n";
    // The jump point is at x = 0 and the comparison is strict: a dog at -1 or exactly at 0 stays
    // on its agent, while one at 0.5 leaps. The last two cases differ only in whether the scene
    // already gives the dog a body.
    for (const Case& test : {Case{-1, kKinematic, false}, Case{0, kKinematic, false},
                             Case{0.5f, kKinematic, true}, Case{0.5f, "", true}}) {
        SCOPED_TRACE(Text("dog at ", test.x, test.body));
        NewWorld();
        AddPounce();
        LoadScene(Text(kDogStreet, LeapingDog(test.x, "dog", test.body)));
        RunFrames(1);
        NavigationAgent& agent = Find<NavigationAgent>("Rex");
        // The leap switches the agent off, so that it no longer steers a dog which physics now
        // moves.
        EXPECT_EQ(agent.IsEnabled(), !test.leaps);
        if (!test.leaps) {
            EXPECT_TRUE(Find<RigidBody>("Rex").IsKinematic());
            continue;
        }
        // In the case without a RigidBody in the scene, this lookup depends on the leap having
        // added one.
        const RigidBody& body = Find<RigidBody>("Rex");
        EXPECT_FALSE(body.IsKinematic());
        // Equal parts forward and up: the dog faces +x, so the forward share falls on x and none
        // on z.
        EXPECT_THAT(body.Velocity(), IsNear({6.5f, 6.5f, 0}));

        // Once only: it is left alone as it flies on.
        agent.SetEnabled(true);
        // The agent was switched on by hand just before, and a second leap would switch it off
        // again within these frames.
        RunFrames(5);
        EXPECT_TRUE(agent.IsEnabled());
        EXPECT_GT(Find("Rex").Position().x, test.x + 0.3f);
    }
}

TEST_F(StagedVideoTest, ADogThatStartsPastItsJumpPointAttacksWithTheClipThatItAlreadyHas) {
    // At x = 1 the dog is past the jump point from its first frame, so it leaps before its clip is
    // swapped. The controller is compared by identity: a copy with equal states would count as a
    // change.
    LoadScene(Text(kDogStreet, LeapingDog(1)));
    const Ref<AnimatorController> original = DogAnimator().Controller();
    RunFrames(2);
    EXPECT_FALSE(Find<NavigationAgent>("Rex").IsEnabled());
    EXPECT_EQ(DogAnimator().Controller(), original);
    EXPECT_EQ(DogAnimator().StateName(), "Attack");
}

TEST_F(StagedVideoTest, TheFirstClipNamedAsAnAttackIsSwappedForTheDogsOwnTwoFramesAfterItStarts) {
    struct Case {
        const char* controller;
        const char* swapped;  // the state whose clip is replaced
    };
    // The match is on part of the name and takes the first state in order: "lunges" has
    // BigAttackLeap before Attack, so only the former gets the new clip. In "calm" neither Idle
    // nor Run matches.
    for (const Case& test : {Case{"dog", "Attack"}, Case{"lunges", "BigAttackLeap"}, Case{"calm", ""}}) {
        SCOPED_TRACE(test.controller);
        NewWorld();
        AddPounce();
        AddFile("animation/lunges.yaml",
                "states: {Idle: {}, BigAttackLeap: {length: 0.5}, Attack: {length: 0.4}}\n");
        AddFile("animation/calm.yaml", "states: {Idle: {}, Run: {length: 0.5}}\n");
        // Five metres short of the jump point, the dog cannot reach it in the three frames run
        // here, so the leap does not interfere with the swap.
        LoadScene(Text(kDogStreet, LeapingDog(-5, test.controller)));
        const Ref<AnimatorController> original = DogAnimator().Controller();
        RunFrames(2);
        EXPECT_EQ(DogAnimator().Controller(), original);
        RunFrames(1);
        // A new controller is expected for "calm" too, although all its clips stay as they were.
        ASSERT_NE(DogAnimator().Controller(), original);

        const StateGraph& before = original->Graph();
        const StateGraph& after = DogAnimator().Controller()->Graph();
        ASSERT_EQ(after.states.size(), before.states.size());
        // Every state is compared, not only the swapped one, so a swap that also touched the later
        // Attack state of "lunges" would fail here.
        for (size_t i = 0; i < after.states.size(); ++i) {
            const StateGraph::State& state = before.states[i];
            const bool swapped = state.name == test.swapped;
            EXPECT_EQ(after.states[i].clip->Name(), swapped ? "pounce" : state.clip->Name()) << state.name;
        }
    }
}

}  // namespace
}  // namespace game
