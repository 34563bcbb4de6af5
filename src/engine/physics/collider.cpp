/*
 * Turns a collider's own measures and its object's pose into a world-space solid, and tells the
 * live collider's Fixture what has changed. The fixture exists from OnEnabled to OnDisabled, so
 * notifications check for it first, while WorldSolid works from the object alone. Moves are noted
 * separately from refits, which cover changes such as a new size or trigger state.
 */
#include "engine/physics/collider.h"

#include "engine/content/field_table.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

}  // namespace

Solid Solid::Box(const Pose& pose, Vec3 center, Vec3 size) {
    // A negative scale mirrors the box; the absolute value keeps its half sizes positive.
    return {pose.ToWorld(center), pose.rotation, Abs(Scaled(size, pose.scale)) / 2};
}

Bounds Solid::Enclosure() const {
    // Sums how far each rotated half axis reaches along the world's axes. A box with half sizes of
    // 1, turned 45 degrees about z, reaches about 1.41 in x and y.
    const Vec3 reach = Abs(rotation * kRight) * halfSize.x + Abs(rotation * kUp) * halfSize.y +
                       Abs(rotation * kForward) * halfSize.z + kOne * radius;
    return {center - reach, center + reach};
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(isTrigger_, isTrigger) != isTrigger) Refit();
}

Ref<RigidBody> Collider::Body() const {
    // A disabled body is passed over, and the search goes on to those above it.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        if (const Ref<RigidBody> body = object->Get<RigidBody>(); body && body->IsEnabled()) return body;
    }
    return {};
}

void Collider::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("center", center_);
    table.Field("isTrigger", isTrigger_);
    table.Field("friction", friction_);
    table.Field("bounce", bounce_);
    table.Operation("SetTrigger", this, &Collider::SetTrigger);
}

void Collider::Refit() {
    if (fixture_) fixture_->NoteRefit();
}

void Collider::OnWake() {
    rank_ = Simulation::Current().NextRank();
}

void Collider::OnEnabled() {
    fixture_ = std::make_unique<Fixture>(*this, Simulation::Current());
}

void Collider::OnDisabled() {
    fixture_.reset();
}

void Collider::OnMoved() {
    if (fixture_) fixture_->NoteMove();
}

void Collider::OnRearranged() {
    Refit();
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Refit();
}

Solid BoxCollider::WorldSolid() const {
    return Solid::Box(Object().WorldPose(), Center(), size_);
}

void BoxCollider::Describe(FieldTable& table) {
    Collider::Describe(table);
    table.Field("size", size_);
}

Solid SphereCollider::WorldSolid() const {
    const Pose& pose = Object().WorldPose();
    const Vec3 scale = Abs(pose.scale);
    return {pose.ToWorld(Center()), pose.rotation, {}, radius_ * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::Describe(FieldTable& table) {
    Collider::Describe(table);
    table.Field("radius", radius_);
}

Solid CapsuleCollider::WorldSolid() const {
    const Pose& pose = Object().WorldPose();
    const Vec3 along = axis_ == Axis::X ? kRight : axis_ == Axis::Y ? kUp : kForward;
    const Vec3 scale = Abs(pose.scale);
    // Blanks the scale along the axis, so that stretching a capsule lengthens it without
    // thickening it.
    const Vec3 across = Scaled(scale, kOne - along);
    const float radius = radius_ * std::max({across.x, across.y, across.z});
    // Height 2 and radius 0.5 under a scale of 3 along the axis give 2 * 3 / 2 - 0.5 = 2.5. A
    // capsule shorter than its two caps becomes a sphere, with 0 here.
    const float halfLine = std::max(0.0f, height_ * Dot(scale, along) / 2 - radius);
    // The line lies on local y, so the other axes need an extra turn.
    const Quat rotation = axis_ == Axis::Y ? pose.rotation : pose.rotation * Quat::Between(kUp, along);
    return {pose.ToWorld(Center()), rotation, kUp * halfLine, radius};
}

void CapsuleCollider::Describe(FieldTable& table) {
    Collider::Describe(table);
    table.Field("radius", radius_);
    table.Field("height", height_);
    table.Field("axis", axis_);
}

}  // namespace engine
