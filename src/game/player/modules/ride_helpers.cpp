#include "game/player/modules/ride_helpers.h"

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

}  // namespace game::RideHelpers
