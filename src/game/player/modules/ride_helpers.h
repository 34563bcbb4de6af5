// What the rides do alike to the runner's body and to the props they lend it: take the body from the
// simulation for the ride and give it back, ease it onto a seat, turn it down the level, and carry a prop
// along or throw it away.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/prelude.h"

namespace game::RideHelpers {

// From now on the ride alone moves the body.
void HoldBody(RigidBody& body);
// Under gravity and forces again, awake, and with continuous detection, which it keeps.
void FreeBody(RigidBody& body);

// One step of the pull onto a seat: the body covers `share` of the way that is left (at most all of it).
void PullTowards(RigidBody& body, Vec3 seat, float share);

// Facing +x, the way every level runs.
Quat FacingPlusX();
void FacePlusX(RigidBody& body);
void FacePlusX(SceneObject& object);

// The prop becomes part of the runner: a child of its object, out of the simulation, its collider off.
void CarryProp(SceneObject& prop, SceneObject& runner);
// The prop is let loose: no parent, never to touch the runner again, under physics with the runner's level
// speed plus `drift`, spun by `spin` (a velocity change), and solid again.
void ThrowProp(SceneObject& prop, const RigidBody& runnerBody, Collider& runnerCollider, Vec3 drift,
               Vec3 spin);

}  // namespace game::RideHelpers
