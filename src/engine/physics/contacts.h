// How a component hears of what its object touches.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A component that also derives from this is told of the contacts of the colliders on its object and, if the
// object has a body, of all the colliders that belong to that body. It is told while its object is active,
// even if the component itself is disabled.
//
// Each pair of colliders reports to both sides, after the simulation of a physics step: first all the ends,
// then all the beginnings, each in the order in which the colliders woke. An overlap needs a
// trigger and a body of either kind; a collision needs two solid colliders and a dynamic body.
//
// An overlap ends only by the two moving apart: if a collider is disabled or deactivated it is forgotten, and
// begins anew when the collider is back. A collision ends however it was broken off. Neither reports an end
// once a collider is destroyed, so `other` is always there to be looked at. A callback may do any of these
// things; a beginning that it makes untrue is not reported any further.
class ContactListener {
public:
    virtual void OnOverlapBegan(Collider& /*other*/) {}
    virtual void OnOverlapEnded(Collider& /*other*/) {}
    // The normal points away from the other collider.
    virtual void OnCollisionBegan(Collider& /*other*/, Vec3 /*normal*/) {}
    virtual void OnCollisionEnded(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
