// How a component hears of what its object touches.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A component that also derives from this is told of the contacts of the colliders on its object and, if the
// object has a body, of all the colliders that belong to that body. It is told while its object is active,
// even if the component itself is disabled.
//
// Each pair of colliders reports to both sides, after the simulation of a physics step: first all the ends,
// then all the beginnings, each in the order in which the colliders first came alive. An overlap needs a
// trigger and a body of either kind; a collision needs two solid colliders and a dynamic body.
//
// A contact whose collider is disabled, deactivated or destroyed, or whose pair becomes ignored, is forgotten
// without an end: `other` is always there to be looked at. Enabled again, it begins anew. A callback may do
// any of these things, and then the pair's remaining reports are dropped. A body that becomes kinematic or
// dynamic keeps its overlaps.
class ContactListener {
public:
    virtual void OnOverlapBegan(Collider& /*other*/) {}
    virtual void OnOverlapEnded(Collider& /*other*/) {}
    virtual void OnCollisionBegan(Collider& /*other*/) {}
    virtual void OnCollisionEnded(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
