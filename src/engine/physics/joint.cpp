/*
 * Reads a joint's limits, insists on a body at both ends, and records on waking how the bone is
 * turned relative to the body above.
 */
#include "engine/physics/joint.h"

#include "engine/content/field_table.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

Ref<RigidBody> BodyAbove(const SceneObject& bone) {
    // Starting from the parent leaves out the bone's own body.
    return bone.Parent() ? bone.Parent()->GetAbove<RigidBody>() : nullptr;
}

}  // namespace

void RagdollJoint::Describe(FieldTable& table) {
    table.Field("axis", axis_);
    table.Field("swing", swing_);
    table.Field("twist", twist_);
}

void RagdollJoint::OnLoaded() {
    if (!Sibling<RigidBody>() || !BodyAbove(Object())) {
        throw ContentError("expected a RigidBody on a joint's object and another above it");
    }
    if (Normalized(axis_) == Vec3{}) throw ContentError("expected an axis with a direction");
}

void RagdollJoint::OnWake() {
    // Turning both bodies together leaves this unchanged.
    restRotation_ = Inverse(BodyAbove(Object())->Rotation()) * Object().Rotation();
}

}  // namespace engine
