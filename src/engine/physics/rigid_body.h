// Makes an object move under gravity, forces and collisions, with the colliders at and below it as its shape.
//
// The body and its object are always in the same place: a move shows in both at once, and placing the object
// places the body, without a sweep and with its velocity kept.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace engine {

class Actor;

enum class ForceMode {
    Plain,           // acts during the next physics step, and depends on the mass
    VelocityChange,  // acts at once, whatever the mass
};

// Continuous detection keeps a fast body from passing through thin things.
enum class Detection { Discrete, Continuous };

inline EnumNames NamesOf(Detection) {
    return {"Discrete", "Continuous"};
}

// A choice among the world's axes. Content writes the letters: `xz`, `xyz` or `none`.
struct Axes {
    bool x = false, y = false, z = false;

    friend constexpr bool operator==(Axes, Axes) = default;
};

inline constexpr Axes kAllAxes{true, true, true};

// The axes along and about which the simulation leaves a body alone.
struct Constraints {
    Axes frozenPosition;
    Axes frozenRotation;
};

class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const { return mass_; }

    // A kinematic body goes only where it is put. It pushes dynamic bodies and fires triggers; its velocities
    // read as zero, and velocities and forces given to it are dropped.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    Detection CollisionDetection() const { return detection_; }
    void SetCollisionDetection(Detection detection);
    Constraints GetConstraints() const { return constraints_; }
    void SetConstraints(Constraints constraints);

    Vec3 Position() const;
    Quat Rotation() const;
    void SetRotation(Quat rotation);

    // Moves it at once, leaving its velocity and any frozen coordinate of a dynamic body as they are. A
    // kinematic body arrives whatever is in the way. A dynamic one slides along the static and kinematic
    // things that it meets, touching them in the next step, and walks up ground that is less steep than 45
    // degrees. Put down on such ground, it rests there for that step instead of slipping downhill.
    void MoveTo(Vec3 position);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about the world's axes; a step caps it at 7.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Plain);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Plain);

    // A body that has come to rest falls asleep and costs nothing. Whatever is done to it wakes it.
    bool IsSleeping() const;
    void WakeUp();

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    friend class Actor;
    friend class Fixture;
    friend class Simulation;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnRearranged() override;
    void RefitColliders();

    float mass_ = 1;
    float drag_ = 0;  // the share of its velocity that it loses per second
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    Detection detection_ = Detection::Discrete;
    Constraints constraints_;

    std::unique_ptr<Actor> actor_;
};

}  // namespace engine
