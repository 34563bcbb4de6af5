// Ties a ragdoll's bone to another: a ball joint at the object's origin, with limits.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

// It acts only while one of the two bodies is dynamic, and costs nothing before. The limits count from the
// pose in which the object woke. The two bodies do not collide with each other.
class RagdollJoint final : public Component {
public:
    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    friend class Simulation;

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<RigidBody> connectedBody_;  // unless content names one, the nearest above
    Vec3 axis_ = kUp;               // along the bone, in the object's own space
    float swing_ = 45;              // degrees away from the axis
    float twist_ = 20;              // degrees about it, either way
    Quat restRotation_;             // relative to the connected body
};

}  // namespace engine
