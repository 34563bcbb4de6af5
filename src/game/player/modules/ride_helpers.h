// What the rides do alike to the runner's body: take it from the simulation for the ride, and give it back.
#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game::RideHelpers {

// From now on the ride alone moves the body.
void HoldBody(RigidBody& body);
// Under gravity and forces again, awake, and with continuous detection, which it keeps.
void FreeBody(RigidBody& body);

}  // namespace game::RideHelpers
