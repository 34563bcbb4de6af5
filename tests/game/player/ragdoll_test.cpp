/*
 * Checks who moves the runner's bones: the animator, with the bones kinematic and their colliders
 * off, or the physics, once the runner is converted to a ragdoll. OnDead without a position
 * converts it, as does ConvertToRagdoll called directly, and a revive brings a new model whose
 * bones are back with the animator. The hips come first among the bones and are published in the
 * global "RagdollBody", which therefore has to change with the model.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/machine/variable.h"
#include "game/player/ragdoll_controller.h"
#include "support/runner_test.h"

namespace game {
namespace {

using RagdollTest = RunnerTest;

// Reads the global anew at each call, since a revive points it at another model's hips. It is null
// when the ragdoll is not the player's.
Ref<SceneObject> RagdollBody() {
    return Global<Ref<SceneObject>>("RagdollBody").Get();
}

TEST_F(RagdollTest, AModelStartsWithItsBonesLeftToTheAnimator) {
    StartOnStreet();
    const RagdollController& ragdoll = *runner->Get<RagdollController>();
    EXPECT_FALSE(ragdoll.ConvertedToRagdoll());
    // The dog's hips, chest, head and the two bones of each limb.
    ASSERT_EQ(ragdoll.Rigidbodies().size(), 11u);
    for (const Ref<RigidBody>& bone : ragdoll.Rigidbodies()) {
        EXPECT_TRUE(bone->IsKinematic()) << bone->Object().Name();
        for (const Ref<Collider>& collider : bone->Object().GetAll<Collider>()) {
            EXPECT_FALSE(collider->IsEnabled()) << bone->Object().Name();
        }
    }
    const RigidBody& hips = *ragdoll.Rigidbodies()[0];
    EXPECT_EQ(hips.Object().Name(), "Hips");
    EXPECT_EQ(RagdollBody(), Ref<SceneObject>(hips.Object()));
}

TEST_F(RagdollTest, ARagdollDeathThrowsTheBonesOnOnceAndLeavesTheBodyWhereItIs) {
    StartOnStreet("", "Player: {acceleration: 0}");
    ASSERT_TRUE(RunPast(3));
    const RagdollController& ragdoll = *runner->Get<RagdollController>();
    const RigidBody& hips = *ragdoll.Rigidbodies()[0];
    // Taken before the death, which makes the body kinematic. On the ground the runner is moved by
    // its position and this is close to zero, so nearly all of the throw comes from the top speed
    // added below.
    const Vec3 velocity = Velocity();

    ASSERT_TRUE(player->OnDead());
    EXPECT_TRUE(ragdoll.ConvertedToRagdoll());
    EXPECT_FALSE(player->Animator()->IsEnabled());
    EXPECT_FALSE(runner->Get<Collider>()->IsEnabled());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(hips.IsKinematic());
    EXPECT_TRUE(hips.Sibling<Collider>()->IsEnabled());
    // The runner's top speed, as a velocity.
    const Vec3 thrown = velocity + Vec3{player->Speed() * kStepsPerSecond, 0, 0};
    EXPECT_THAT(hips.Velocity(), IsNear(thrown));

    // A second conversion changes nothing.
    runner->Get<RagdollController>()->ConvertToRagdoll(100);
    EXPECT_THAT(hips.Velocity(), IsNear(thrown));

    // The runner's own object stays here, kinematic, while the hips travel more than 1 further
    // along x; code that wants the fallen body has to follow the hips.
    const Vec3 diedAt = Position();
    RunSeconds(2);
    EXPECT_THAT(Position(), IsNear(diedAt));
    EXPECT_GT(hips.Object().Position().x, diedAt.x + 1);
    EXPECT_NEAR(hips.Object().Position().y, 0.16f, 0.05f);  // lying on the street, on its pelvis
}

TEST_F(RagdollTest, ARunnerKilledAtRestCollapsesWhereItStands) {
    // The runner never sets off, so it still stands at the origin, and the lengths below measure
    // how far each bone has strayed from its feet.
    StartOnStreet();
    player->IsDead = true;  // so that the runner stays put, as after a death
    runner->Get<RagdollController>()->ConvertToRagdoll(0);
    RunSeconds(2);
    // The dog, whose hips stood 0.56 above its feet, folds up and lies on the street within a body's length.
    for (const Ref<RigidBody>& bone : runner->Get<RagdollController>()->Rigidbodies()) {
        const Vec3 at = bone->Object().Position();
        EXPECT_LT(at.y, 0.25f) << bone->Object().Name();
        EXPECT_GT(at.y, 0.02f) << bone->Object().Name() << " sank into the street";
        EXPECT_LT(Length(Vec3{at.x, 0, at.z}), 1.2f) << bone->Object().Name();
    }
    EXPECT_LT(Length(RagdollBody()->Position() - Vec3{0, 0.16f, 0}), 0.6f);
}

TEST_F(RagdollTest, OnlyTheRunnersRagdollIsPublishedAndFollowed) {
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer);
        NewWorld();
        StartOnStreet("- {name: RagdollCamera, VirtualCamera: {}}\n",
                      Text("RagdollController: {ragdollCamera: RagdollCamera, IsPlayer: ",
                           isPlayer ? "true" : "false", "}"));
        const VirtualCamera& camera = Find<VirtualCamera>("RagdollCamera");
        const Ref<SceneObject> hips = runner->Get<RagdollController>()->Rigidbodies()[0]->Object();
        // With IsPlayer false, the global and both of the camera's targets have to stay null, even
        // though the settings name the camera.
        const Ref<SceneObject> published = isPlayer ? hips : nullptr;
        EXPECT_EQ(RagdollBody(), published);
        EXPECT_EQ(camera.follow, published);
        EXPECT_EQ(camera.lookAt, published);
    }
}

TEST_F(RagdollTest, AReviveRebuildsTheRunnerWithANewModel) {
    StartOnStreet("", "Player: {acceleration: 0}");
    ASSERT_TRUE(RunPast(3));
    ASSERT_TRUE(player->OnDead());
    RunSeconds(1);
    // Held across the revive: the reference turns false once its object is destroyed, which shows
    // that the model was replaced and not repaired.
    const Ref<SceneObject> oldModel = player->Animator()->Object();

    ReviveAt({1, 0, 0});
    RunFrames(1);
    EXPECT_FALSE(oldModel);
    const RagdollController& ragdoll = *runner->Get<RagdollController>();
    EXPECT_FALSE(ragdoll.ConvertedToRagdoll());
    // Fetched after the revive, because the earlier bones went with the old model.
    const RigidBody& hips = *ragdoll.Rigidbodies().at(0);
    EXPECT_TRUE(hips.IsKinematic());
    EXPECT_FALSE(hips.Sibling<Collider>()->IsEnabled());
    EXPECT_EQ(RagdollBody(), Ref<SceneObject>(hips.Object()));
    EXPECT_TRUE(runner->Get<Collider>()->IsEnabled());
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(player->Animator()->IsEnabled());
    EXPECT_TRUE(RunPast(6));

    // And it can fall apart again.
    ASSERT_TRUE(player->OnDead());
    // A second conversion is ignored while the first one stands, so this passes only if the revive
    // has cleared that state and the new bones are the ones released.
    EXPECT_TRUE(ragdoll.ConvertedToRagdoll());
    EXPECT_FALSE(hips.IsKinematic());
}

}  // namespace
}  // namespace game
