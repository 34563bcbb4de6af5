// Acts on a group of rigid bodies at once: the given body and every body below it, such as a ragdoll's.
#pragma once

#include "engine/physics/rigid_body.h"
#include "game/foundation/vector_extensions.h"

namespace game {

namespace RigidbodyExtension {

enum class VelocityMode { Velocity, AngularVelocity };

// Gravity, or the kinematic flag, becomes value2 for the bodies whose object is named as the given body's
// object, and value for the others.
void SetRigidbodyGravities(RigidBody& original, bool value, bool value2, bool resetVelocity);
void SetRigidbodyKinematics(RigidBody& original, bool value, bool value2, bool resetVelocity);
// An instant change of velocity, or of angular velocity.
void AddVelocity(RigidBody& original, Vec3 vel, VelocityMode velocityMode);
void SetRigidbodyVelocities(RigidBody& original, Vec3 vel, VelocityMode velocityMode);
// Places each body, without a sweep, where it is with the given components replaced.
void SetRigidbodyPositions(RigidBody& original, SomeAxes position);
void ApplyRotationForceToRigidbodies(RigidBody& original, Vec3 rot, ForceMode forceMode);

}  // namespace RigidbodyExtension

}  // namespace game
