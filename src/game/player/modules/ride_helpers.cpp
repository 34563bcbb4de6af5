/*
 * Switches bodies and props between being moved by a ride and being moved by physics. HoldBody and
 * FreeBody are opposites, as are CarryProp and ThrowProp; no state is kept here, so the caller
 * must pair them.
 */
#include "game/player/modules/ride_helpers.h"

#include "engine/physics/physics.h"
#include "game/foundation/vector_extensions.h"

namespace game::RideHelpers {

void HoldBody(RigidBody& body) {
    body.SetCollisionDetection(Detection::Discrete);
    body.SetKinematic(true);
}

void FreeBody(RigidBody& body) {
    body.SetKinematic(false);
    if (body.IsSleeping()) body.WakeUp();
    body.SetCollisionDetection(Detection::Continuous);
}

void PullTowards(RigidBody& body, Vec3 seat, float share) {
    // The way left shrinks by a fixed ratio: at a share of 0.3, 1 m becomes 0.7 m, then 0.49 m, so
    // callers need a tolerance to stop at.
    body.MoveTo(Lerp(body.Position(), seat, share));
}

Quat FacingPlusX() {
    return Quat::Facing(kRight);
}

void FacePlusX(RigidBody& body) {
    body.SetRotation(FacingPlusX());
}

void FacePlusX(SceneObject& object) {
    object.SetRotation(FacingPlusX());
}

void CarryProp(SceneObject& prop, SceneObject& runner) {
    prop.SetParent(runner);
    if (const Ref<Collider> collider = prop.Get<Collider>()) collider->SetEnabled(false);
    if (const Ref<RigidBody> body = prop.Get<RigidBody>()) body->SetKinematic(true);
}

void ThrowProp(SceneObject& prop, const RigidBody& runnerBody, Collider& runnerCollider, Vec3 drift,
               Vec3 spin) {
    prop.SetParent(nullptr);
    const Ref<Collider> collider = prop.Get<Collider>();
    // Set before the collider is enabled below, since the prop may still overlap the runner.
    if (collider) Use<Physics>().IgnorePair(*collider, runnerCollider);
    if (const Ref<RigidBody> body = prop.Get<RigidBody>()) {
        body->SetKinematic(false);
        // Runner velocity (6, -3, 0) with drift (0, 0, 10) gives (6, 0, 10): a fall or rise is not
        // passed on.
        body->SetVelocity(Vector3Extensions::With(runnerBody.Velocity(), {.y = 0}) + drift);
        body->AddTorque(spin, ForceMode::VelocityChange);
    }
    if (collider) collider->SetEnabled(true);
}

}  // namespace game::RideHelpers
