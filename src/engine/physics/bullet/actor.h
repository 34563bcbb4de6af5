// A rigid body in Bullet's world. It is there only while it is dynamic: a kinematic body is no more than its
// fixtures, so that the bones of an animated model cost nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet/fixture.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// 1 along each free axis, and 0 along a frozen one.
inline btVector3 Freedom(Axes frozen) {
    return btVector3(!frozen.x, !frozen.y, !frozen.z);
}

class Actor {
public:
    explicit Actor(RigidBody& owner);
    Actor(const Actor&) = delete;

    // Null for a fixture's proxy.
    static Actor* Of(const btCollisionObject& object);

    SceneObject& Object() const { return owner_.Object(); }
    btRigidBody& Rigid() { return rigid_; }
    bool IsDynamic() const { return simulation_ && !owner_.kinematic_; }
    const std::vector<Fixture*>& Fixtures() const { return fixtures_; }
    // The fixture that a contact point's index stands for.
    Fixture& SolidAt(int index) const { return *solids_.at(solids_.size() == 1 ? 0 : index); }
    // The top bone of its ragdoll; itself if it has no joint.
    const Actor& Root() const { return tiedTo_ ? tiedTo_->Root() : *this; }

    void Enter(Simulation& simulation);
    void Leave();
    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);

    // Changes are noted, and take effect when the simulation catches up.
    void NoteMove();
    void NoteRefit();
    void CatchUp();

    void Push(Vec3 force, Vec3 torque);
    void Halt();
    // Where a move towards `target` ends.
    Vec3 Walk(Vec3 target);

    // The parts of a step, in order. Actors are shown from the top of the scene down.
    void Tie();
    void BeginStep(btScalar seconds);
    void EndStep();
    void Show();

private:
    void EnterWorld();
    void LeaveWorld();
    void Untie();
    void AssembleShape();
    void Follow();
    void CapSpin();

    RigidBody& owner_;
    Simulation* simulation_ = nullptr;  // while the owner is live
    std::vector<Fixture*> fixtures_;    // by rank

    btEmptyShape noShape_;
    std::optional<btCompoundShape> compound_;
    std::vector<Fixture*> solids_;
    btRigidBody rigid_;
    btTransform massCenter_ = btTransform::getIdentity();  // relative to the object
    Pose shown_;                                           // the object's pose when the two last agreed

    std::unique_ptr<btConeTwistConstraint> joint_;
    Actor* tiedTo_ = nullptr;

    // For the coming step.
    Vec3 force_;
    Vec3 torque_;
    std::optional<btVector3> groundNormal_;

    btVector3 stepStart_{0, 0, 0};
    bool stepped_ = false;
    bool noted_ = false;
};

}  // namespace engine
