/*
 * Keeps an animated model's bones under the animator, and on demand hands them over to physics.
 * Initialize gathers the bodies and colliders below the model into two lists, and ConvertToRagdoll
 * walks the same lists, so it needs Initialize first. The flag that bars a second conversion is
 * cleared when a new model is taken.
 */
#include "game/player/ragdoll_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"

namespace game {

void RagdollController::Initialize(Animator& newAnimator) {
    animator = newAnimator;
    convertedToRagdoll_ = false;

    const SceneObject& model = animator->Object();
    rigidbodies_ = model.GetAllBelow<RigidBody>();
    colliders = model.GetAllBelow<Collider>();
    // Kinematic bodies ignore forces, so the bones follow the animation; with their colliders off
    // they touch nothing until the conversion.
    for (const Ref<RigidBody>& bone : rigidbodies_) bone->SetKinematic(true);
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(false);
    RagdollTransform = model.GetBelow<RigidBody>()->Object();

    if (!IsPlayer) return;
    Global<Ref<SceneObject>>("RagdollBody").Set(RagdollTransform);
    if (ragdollCamera) AimCamera();
}

void RagdollController::AimCamera() const {
    // Looks at the model's direct children only. Each child with a body replaces the one before
    // it, so the last such child is followed.
    for (const Ref<SceneObject>& child : animator->Object().Children()) {
        if (!child->Get<RigidBody>()) continue;
        ragdollCamera->follow = child;
        ragdollCamera->lookAt = child;
    }
}

void RagdollController::ConvertToRagdoll(float movementSpeed) {
    // Tests and sets the flag in one step, so a second call leaves the tumbling bones alone.
    if (std::exchange(convertedToRagdoll_, true)) return;
    animator->SetEnabled(false);
    Sibling<Collider>()->SetEnabled(false);

    RigidBody& owner = *Sibling<RigidBody>();
    for (const Ref<RigidBody>& bone : rigidbodies_) {
        bone->SetKinematic(false);
        // An owner moving at (4, -2, 0) with a movementSpeed of 3 gives each bone (7, -2, 0).
        bone->SetVelocity(owner.Velocity() + kRight * movementSpeed);
    }
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(true);
    // Comes after the loop, which still reads the owner's velocity for each bone.
    owner.SetKinematic(true);
}

void RagdollController::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("ragdollCamera", ragdollCamera);
    table.Field("IsPlayer", IsPlayer);
    table.State("ConvertedToRagdoll", convertedToRagdoll_);
}

}  // namespace game
