// Lets the bones of an animated model go, so that it tumbles.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

// The model is a child of this object, and its bones carry their own bodies and colliders.
class RagdollController final : public Component {
public:
    // The runner's ragdoll is made known to the machines and followed by a camera; a rival's is not.
    bool IsPlayer = true;

    const std::vector<Ref<RigidBody>>& Rigidbodies() const { return rigidbodies_; }
    bool ConvertedToRagdoll() const { return convertedToRagdoll_; }

    // Takes a new model, and leaves its bones to its animator.
    void Initialize(Animator& animator);
    // Once per model. The bones fly on with the owner's velocity, plus that speed along +x.
    void ConvertToRagdoll(float movementSpeed);

    void Describe(FieldTable& table) override;

private:
    void AimCamera() const;

    Ref<VirtualCamera> ragdollCamera;

    Ref<Animator> animator;
    Ref<SceneObject> RagdollTransform;  // the root bone
    std::vector<Ref<RigidBody>> rigidbodies_;
    std::vector<Ref<Collider>> colliders;
    bool convertedToRagdoll_ = false;
};

}  // namespace game
