// Walks its object over a navigation surface to a destination, round obstacles and other agents.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace engine {

class Walker;

// How carefully an agent steers clear of others. With None it passes through them.
enum class Avoidance { None, Low, Medium, High };

inline EnumNames NamesOf(Avoidance) {
    return {"None", "Low", "Medium", "High"};
}

// When it is enabled it steps onto the nearest surface within a few metres, if there is one. While it moves
// its object itself, an object that is put elsewhere takes the agent along if there is a surface near that
// place, or at the agent's own height under it; otherwise the object is put back.
class NavigationAgent final : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    float speed = 3.5f;        // metres per second
    float acceleration = 8;    // metres per second squared
    float angularSpeed = 120;  // degrees per second at which the object turns to face its way
    float stoppingDistance = 0;
    // Slows down in time for the destination, instead of only once it is there.
    bool autoBraking = true;
    Avoidance avoidance = Avoidance::High;
    // How far above the surface the object's origin is.
    float baseOffset = 0;
    // Without it the agent still walks and turns the object; NextPosition says where it has got to.
    bool updatePosition = true;
    // A stopped agent brakes and keeps its destination. The agent never sets or clears this itself.
    bool isStopped = false;

    // Never while it is disabled.
    bool IsOnMesh();

    // Heads for the nearest point that it can reach. Cheap enough for every frame. False, and no change, when
    // the agent is off the mesh or there is no mesh near the position.
    bool SetDestination(Vec3 position);
    // The point of the mesh that it heads for; without a destination, where it is.
    Vec3 Destination() const;

    // Puts agent and object on the mesh nearest the position, at rest and without a destination. False, and
    // no change, when there is no mesh within a few metres or the agent is disabled.
    bool Warp(Vec3 position);

    // Where the agent is, which is where its object belongs.
    Vec3 NextPosition() const;
    Vec3 Velocity() const;

    void Describe(FieldTable& table) override;

private:
    friend class Walker;

    void OnEnabled() override;
    void OnDisabled() override;

    float radius_ = 0.35f;  // the room that it keeps from other agents
    std::unique_ptr<Walker> walker_;
};

}  // namespace engine
