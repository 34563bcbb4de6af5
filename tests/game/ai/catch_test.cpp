// What happens when the runner meets a dog, and the trigger that moves dogs on.
#include "engine/machine/state_machine.h"
#include "engine/machine/variable.h"
#include "engine/physics/collider.h"
#include "game/ai/ai.h"
#include "game/ai/dog_scene.h"
#include "game/player/bone_trick_controller.h"
#include "support/runner_test.h"

namespace game {
namespace {

// A dog that stands where it is put, and notes what it is told.
constexpr const char* kStandingDog =
    "{states: {Standing: {on: {GetKicked: Kicked, BoneDropped: Fetching}}, Kicked: {}, Fetching: {}}}";

class CatchTest : public RunnerTest {
protected:
    // The dog's machine shows which event has reached it, as kStandingDog has a state for each.
    StateMachine& Machine(std::string_view dog) { return Find<StateMachine>(dog); }
    BoneTrickController& Bones() { return *runner->Get<BoneTrickController>(); }
};

TEST_F(CatchTest, AKickingRunnerThrowsTheDogOffAndNeverTouchesItAgain) {
    StartOnStreet(kPaths + PlainDog("Rex", {4, 0, 0}, kStandingDog));
    // Set before the two meet, since it decides whether the touch is a kick or a catch.
    player->CanKick = true;
    // The kick is what frees the body, so this waits for the moment of contact.
    ASSERT_TRUE(RunUntil([&] { return Find<AI>("Rex").Sibling<RigidBody>()->IsKinematic() == false; }, 2));
    EXPECT_EQ(Machine("Rex").ActiveStateName(), "Kicked");
    EXPECT_GT(Find<RigidBody>("Rex").Velocity().x, 5);

    // Solid now, and faster than the runner, but they pass through each other all the same.
    Find<RigidBody>("Rex").SetVelocity({-3, 0, 0});
    player->CanKick = false;
    ASSERT_TRUE(RunPast(8, 3));
    EXPECT_FALSE(player->IsDead);
}

TEST_F(CatchTest, ABoneBuysTheRunnerOneCatchAndTheNextKillsItFaceToFaceWithTheDog) {
    StartOnStreet(kPaths + PlainDog("Rex", {3, 0, 0}, kStandingDog) +
                  "- {use: dog, name: Fang, at: [12, 0, 0], turn: [0, 90, 0]}\n");
    // Gives the runner its bone, which must be in hand before Rex is reached at x = 3. The
    // callback has nothing to do here.
    Bones().Initialize(player, [] {});
    ASSERT_TRUE(RunUntil([&] { return !Bones().HasBone(); }, 2));
    EXPECT_FALSE(player->IsDead);
    EXPECT_EQ(Machine("Rex").ActiveStateName(), "Fetching");
    // The machines find the bone through this global variable, so it must name a live object once
    // the bone is dropped.
    const Ref<SceneObject> bone = Global<Ref<SceneObject>>("DroppedBone").Get();
    ASSERT_TRUE(bone);
    EXPECT_NEAR(bone->Position().y, 1, 0.3f);

    ASSERT_TRUE(RunUntil([&] { return player->IsDead; }, 3));
    const Vec3 runnerAt = Position();
    // Fang is not left where it made the catch: it is put 2 from the runner along z, and the two
    // are turned towards each other.
    EXPECT_THAT(Find("Fang").Position(), IsNear(runnerAt + Vec3{0, 0, -2}));
    EXPECT_THAT(Find("Fang").Forward(), IsNear(kForward));
    EXPECT_THAT(runner->Forward(), IsNear(-kForward));
    EXPECT_FALSE(Find<NavigationAgent>("Fang").IsEnabled());
    EXPECT_EQ(Machine("Fang").ActiveStateName(), "Biting");
    // With its agent off, nothing may carry the dog away from the runner during the bite.
    RunSeconds(1);
    EXPECT_THAT(Find("Fang").Position(), IsNear(runnerAt + Vec3{0, 0, -2}));
}

TEST_F(CatchTest, AHarmlessDogIsASetPieceLikeAnyOther) {
    // The InputTrigger line is indented to become part of the dog, so that the runner's touch
    // makes it jump instead of dying.
    StartOnStreet(kPaths + PlainDog("Pal", {4, 0, 0}, kStandingDog, "IsHarmful: false") +
                  "  InputTrigger: {}\n");
    ASSERT_TRUE(RunUntil([&] { return jumps->isJumped(); }, 2));
    EXPECT_FALSE(player->IsDead);
}

TEST_F(CatchTest, TheTeleportTriggerMovesOnTheDogsThatAreFarEnoughFromTheRunner) {
    // The zone is at x = 3, so Near is about 7 from the runner and Far about 18. A minimum of 0
    // moves both; a minimum of 10 leaves Near behind.
    for (const float minDistance : {0.0f, 10.0f}) {
        SCOPED_TRACE(Text("at least ", minDistance, " away"));
        NewWorld();
        StartOnStreet(Text(kPaths, PlainDog("Near", {-4, 0, 0}, kStandingDog, "IsHarmful: false"),
                           PlainDog("Far", {-15, 0, 0}, kStandingDog, "IsHarmful: false"),
                           "- {name: PointA, at: [20, 0, 1]}\n- {name: PointB, at: [22, 0, -1]}\n",
                           "- {use: zone, at: [3, 0, 0], AITeleportTrigger: {aIsToTeleport: [Near, Far], ",
                           "teleportPoints: [PointA, PointB], minDistanceToTeleport: ", minDistance, "}}\n"));
        ASSERT_TRUE(RunPast(4));
        // Expected twice even when Near stays, so the message does not tell how many dogs have
        // moved; the positions below do.
        EXPECT_EQ(TimesLogged("Teleported"), 2);
        // Dogs and points are paired by their place in the lists. Far goes to PointB even when
        // Near has not used PointA.
        EXPECT_THAT(Find("Far").Position(), IsNear({22, 0.02f, -1}, 0.03f));
        if (minDistance == 0) {
            EXPECT_THAT(Find("Near").Position(), IsNear({20, 0.02f, 1}, 0.03f));
        } else {
            EXPECT_THAT(Find("Near").Position(), IsNear({-4, 0.02f, 0}, 0.03f));
        }
    }
}

}  // namespace
}  // namespace game
