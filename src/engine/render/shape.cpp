/*
 * Works out where a shape lies in the world, as a stretched basis and an upright box around all
 * its copies. PlacedAt does the sums for both the actual pose and the drawn one. Drawn keeps its
 * result until the object moves or the shape is enabled again, so a later change of size, at or
 * copies does not reach a settled shape.
 */
#include "engine/render/shape.h"

#include "engine/content/field_table.h"

namespace engine {
namespace {

Vec3 Absolute(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

}  // namespace

void Material::Describe(FieldTable& table) {
    table.Required("color", color);
    table.Field("glow", glow);
}

Bounds Shape::WorldBounds() const {
    return PlacedAt(Object().WorldPose()).bounds;
}

const Shape::Placement& Shape::Drawn() {
    if (settled_) return drawn_;
    const Pose shown = Object().DrawnPose();
    const Pose& actual = Object().WorldPose();
    // Between two physics steps the drawn pose goes on changing although the object does not move.
    settled_ = shown.position == actual.position && shown.rotation == actual.rotation;
    return drawn_ = PlacedAt(shown);
}

void Shape::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("kind", kind);
    table.Field("size", size);
    table.Field("at", at);
    table.Field("turn", turn);
    table.Field("rounding", rounding);
    table.Field("copies", copies);
    table.Field("spacing", spacing);
    table.Field("color", color);
    table.Field("glow", glow);
    table.Field("material", material);
    table.Field("castsShadow", castsShadow);
    table.State("lightmapIndex", lightmapIndex);
    table.Operation("SetColor", this, &Shape::SetColor);
}

void Shape::OnLoaded() {
    if (std::min({size.x, size.y, size.z}) < 0) throw ContentError("a shape's size cannot be negative");
    for (const float count : {copies.x, copies.y, copies.z}) {
        if (count < 0 || count != std::floor(count)) throw ContentError("copies must be whole numbers");
    }
}

void Shape::OnEnabled() {
    ListedComponent::OnEnabled();
    settled_ = false;
}

Shape::Placement Shape::PlacedAt(const Pose& pose) const {
    Basis basis{pose.ToWorld(at)};
    // The shape's own turn comes first, then the object's scale, then its rotation. An uneven
    // scale can therefore leave the axes slanted.
    for (Vec3& axis : basis.axes) axis = pose.rotation * Scaled(pose.scale, turn * axis);

    // Three copies of size 1 at a spacing of 2 reach 0.5 + 2 = 2.5 from the middle. Absolute is
    // there because a negative spacing is allowed.
    const Vec3 half = size / 2 + Absolute(HalfGrid());
    // Per world axis, the sum of what each own axis adds. A box with halves of 1, turned by 45
    // degrees about y, reaches 0.71 + 0.71 = 1.41 along x.
    const Vec3 reach = Absolute(basis.axes[0]) * half.x + Absolute(basis.axes[1]) * half.y +
                       Absolute(basis.axes[2]) * half.z;
    return {basis, {basis.origin - reach, basis.origin + reach}};
}

void BlobShadow::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("radius", radius);
}

}  // namespace engine
