// Ties a ragdoll's bone to the nearest body above it: a ball joint at the object's origin, with limits.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// It acts only while both bodies are dynamic, and costs nothing before. The limits count from the pose in
// which the object woke. The bones of one ragdoll do not collide with each other.
class RagdollJoint final : public Component {
public:
    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    friend class Actor;

    void OnWake() override;

    Vec3 axis_ = kUp;    // along the bone, in the object's own space
    float swing_ = 45;   // degrees away from the axis
    float twist_ = 20;   // degrees about it, either way
    Quat restRotation_;  // relative to the body above
};

}  // namespace engine
