// The shapes that things collide with, that rays hit and that triggers are made of.
//
// A collider belongs to the nearest body at or above its object; without one it is static, though it may
// still be moved. It follows its object's pose, scale and layer, and exists only while it is live.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace engine {

class Fixture;
class RigidBody;

// A collider as it stands in the world: a box swollen by a radius. A sphere has no box, a capsule has a box
// that is a line along the local y axis, and a box has no radius.
struct Solid {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    // A box that is given in the space of `pose`.
    static Solid Box(const Pose& pose, Vec3 center, Vec3 size);
    Bounds Enclosure() const;
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger stops nothing, and reports what overlaps it.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    // In the object's own space.
    Vec3 Center() const { return center_; }

    // Both also work while it is disabled.
    virtual Solid WorldSolid() const = 0;
    Bounds WorldBounds() const { return WorldSolid().Enclosure(); }

    // The body that it belongs to; empty for a static collider.
    Ref<RigidBody> Body() const;

    // Its place in the order in which the world's colliders woke.
    uint64_t Rank() const { return rank_; }

    void Describe(FieldTable& table) override;

protected:
    // For any change but a move.
    void Refit();

private:
    friend class Fixture;
    friend class Physics;
    friend class RigidBody;

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnRearranged() override;

    Vec3 center_;
    bool isTrigger_ = false;
    // Two colliders in contact use the lower of their frictions and the higher of their bounces.
    float friction_ = 0.6f;
    float bounce_ = 0;

    uint64_t rank_ = 0;
    std::vector<Ref<Collider>> ignored_;
    std::unique_ptr<Fixture> fixture_;  // while live
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    Solid WorldSolid() const override;
    void Describe(FieldTable& table) override;

private:
    Vec3 size_ = kOne;
};

// Its radius grows with the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    Solid WorldSolid() const override;
    void Describe(FieldTable& table) override;

private:
    float radius_ = 0.5f;
};

enum class Axis { X, Y, Z };

inline EnumNames NamesOf(Axis) {
    return {"x", "y", "z"};
}

class CapsuleCollider final : public Collider {
public:
    // Before scaling.
    float Radius() const { return radius_; }

    Solid WorldSolid() const override;
    void Describe(FieldTable& table) override;

private:
    float radius_ = 0.5f;
    float height_ = 2;  // from tip to tip
    Axis axis_ = Axis::Y;
};

}  // namespace engine
