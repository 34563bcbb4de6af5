/*
 * Applies one change to a rigid body and to those below it in the scene. Each function gathers the
 * group afresh through BodiesOf and keeps nothing between calls. The gravity and kinematic setters
 * differ only in the call they make on a body, so both pass it to SetFlags, which does the walking
 * and choosing.
 */
#include "game/foundation/rigidbody_extension.h"

#include "engine/scene/scene_object.h"

namespace game {
namespace {

std::vector<Ref<RigidBody>> BodiesOf(const RigidBody& original) {
    return original.Object().GetAllBelow<RigidBody>();
}

template <class SetFlag>
void SetFlags(RigidBody& original, bool value, bool value2, bool resetVelocity, SetFlag setFlag) {
    const std::string& name = original.Object().Name();
    for (const Ref<RigidBody>& body : BodiesOf(original)) {
        // Names are compared, not objects, so a lower body whose object has the same name gets
        // value2 as well. With value true and value2 false on "Hips", a "Spine" below it gets
        // true.
        setFlag(*body, body->Object().Name() == name ? value2 : value);
        // This is the linear velocity. Spin has a setter of its own, SetAngularVelocity, which is
        // not called here.
        if (resetVelocity) body->SetVelocity({});
    }
}

}  // namespace

void RigidbodyExtension::SetRigidbodyGravities(RigidBody& original, bool value, bool value2,
                                               bool resetVelocity) {
    SetFlags(original, value, value2, resetVelocity,
             [](RigidBody& body, bool on) { body.SetUseGravity(on); });
}

void RigidbodyExtension::SetRigidbodyKinematics(RigidBody& original, bool value, bool value2,
                                                bool resetVelocity) {
    SetFlags(original, value, value2, resetVelocity, [](RigidBody& body, bool on) { body.SetKinematic(on); });
}

// Adds to the motion that each body has, where SetRigidbodyVelocities replaces it.
void RigidbodyExtension::AddVelocity(RigidBody& original, Vec3 vel, VelocityMode velocityMode) {
    for (const Ref<RigidBody>& body : BodiesOf(original)) {
        if (velocityMode == VelocityMode::Velocity) {
            body->AddForce(vel, ForceMode::VelocityChange);
        } else {
            body->AddTorque(vel, ForceMode::VelocityChange);
        }
    }
}

void RigidbodyExtension::SetRigidbodyVelocities(RigidBody& original, Vec3 vel, VelocityMode velocityMode) {
    for (const Ref<RigidBody>& body : BodiesOf(original)) {
        if (velocityMode == VelocityMode::Velocity) {
            body->SetVelocity(vel);
        } else {
            body->SetAngularVelocity(vel);
        }
    }
}

// All targets are taken before anything moves, and parents come before their children, so that a parent's
// move does not shift what its children are given.
void RigidbodyExtension::SetRigidbodyPositions(RigidBody& original, SomeAxes position) {
    const std::vector<Ref<RigidBody>> bodies = BodiesOf(original);
    std::vector<Vec3> targets;
    // With only y given as 5, a body at (1, 2, 3) gets the target (1, 5, 3). The targets are in
    // the order of `bodies`, so one index serves both lists below.
    for (const Ref<RigidBody>& body : bodies)
        targets.push_back(Vector3Extensions::With(body->Position(), position));
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->Object().SetPosition(targets[i]);
}

// The caller picks the force mode here, while AddVelocity always uses VelocityChange.
void RigidbodyExtension::ApplyRotationForceToRigidbodies(RigidBody& original, Vec3 rot, ForceMode forceMode) {
    for (const Ref<RigidBody>& body : BodiesOf(original)) body->AddTorque(rot, forceMode);
}

}  // namespace game
