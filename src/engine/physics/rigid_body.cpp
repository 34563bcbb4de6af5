/*
 * Passes a body's settings, velocities and forces on to its Actor, which holds the Bullet body.
 * Velocities are given through SetVelocity and SetAngularVelocity, which zero the frozen axes,
 * ignore the call for a kinematic body and wake a sleeping one. Position and rotation are read
 * from and written to the scene object, and OnMoved notes its moves on the actor.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/field_table.h"
#include "engine/physics/bullet/simulation.h"

namespace engine {

template <>
struct Codec<Axes> {
    static void Read(Axes& axes, const Node& node, Reader&) {
        // Clears any earlier value first, so that none means no axes at all.
        axes = {};
        if (SaysNone(node)) return;
        constexpr std::string_view kExpected = "some of the letters xyz, or none";
        const std::string& letters = node.Scalar(kExpected);
        // Order and repeats do not matter: zx and xzx both give x and z.
        if (letters.find_first_not_of("xyz") != letters.npos) node.FailExpecting(kExpected);
        const auto has = [&letters](char letter) { return letters.find(letter) != letters.npos; };
        axes = {has('x'), has('y'), has('z')};
    }
};

RigidBody::RigidBody() : actor_(std::make_unique<Actor>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the present value again returns before Halt, and so does not stop a moving body.
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    actor_->Halt();
    actor_->NoteRefit();
    // The fixtures keep their own note of a refit, so they have to be told as well as the actor.
    for (Fixture* fixture : actor_->Fixtures()) fixture->NoteRefit();
}

void RigidBody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    // A sleeping body is not simulated, and would otherwise hang where it is when gravity is
    // turned on.
    WakeUp();
}

void RigidBody::SetCollisionDetection(Detection detection) {
    detection_ = detection;
}

void RigidBody::SetConstraints(Constraints constraints) {
    constraints_ = constraints;
    // Setting the velocities anew strips what the new constraints freeze: (3, 0, 4) with x frozen
    // becomes (0, 0, 4).
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
}

Vec3 RigidBody::Position() const {
    return Object().Position();
}

Quat RigidBody::Rotation() const {
    return Object().Rotation();
}

void RigidBody::SetRotation(Quat rotation) {
    Object().SetRotation(rotation);
}

void RigidBody::MoveTo(Vec3 position) {
    // Walk answers where a dynamic body gets to, which may be short of the position asked for.
    Object().SetPosition(actor_->IsDynamic() ? actor_->Walk(position) : position);
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(actor_->Rigid().getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (kinematic_) return;
    actor_->Rigid().setLinearVelocity(ToBullet(velocity) * Freedom(constraints_.frozenPosition));
    WakeUp();
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(actor_->Rigid().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (kinematic_) return;
    actor_->Rigid().setAngularVelocity(ToBullet(velocity) * Freedom(constraints_.frozenRotation));
    WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (mode == ForceMode::VelocityChange) {
        SetVelocity(Velocity() + force);
    } else if (!kinematic_) {
        actor_->Push(force, {});
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (mode == ForceMode::VelocityChange) {
        SetAngularVelocity(AngularVelocity() + torque);
    } else if (!kinematic_) {
        actor_->Push({}, torque);
    }
}

bool RigidBody::IsSleeping() const {
    // A kinematic body does not count as asleep, whatever Bullet's activation state says.
    return !kinematic_ && !actor_->Rigid().isActive();
}

void RigidBody::WakeUp() {
    // True forces the activation, which Bullet otherwise refuses to static and kinematic bodies.
    actor_->Rigid().activate(true);
}

void RigidBody::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("mass", mass_);
    table.Field("drag", drag_);
    table.Field("angularDrag", angularDrag_);
    table.Field("kinematic", kinematic_);
    table.Field("useGravity", useGravity_);
    table.Field("detection", detection_);
    table.Field("frozenPosition", constraints_.frozenPosition);
    table.Field("frozenRotation", constraints_.frozenRotation);
    table.Computed("velocity", [this] { return Velocity(); });
    table.Computed("sleeping", [this] { return IsSleeping(); });
    table.Operation("SetKinematic", this, &RigidBody::SetKinematic);
    table.Operation("SetVelocity", this, &RigidBody::SetVelocity);
}

void RigidBody::OnLoaded() {
    if (mass_ <= 0) throw ContentError("expected a mass above 0");
}

void RigidBody::OnEnabled() {
    actor_->Enter(Simulation::Current());
    RefitColliders();
}

void RigidBody::OnDisabled() {
    actor_->Leave();
}

void RigidBody::OnMoved() {
    actor_->NoteMove();
}

void RigidBody::OnRearranged() {
    actor_->NoteRefit();
}

// Those that were there first have been static, or part of a body further up.
void RigidBody::RefitColliders() {
    for (const Ref<Collider>& collider : Object().GetAllBelow<Collider>()) collider->Refit();
}

}  // namespace engine
