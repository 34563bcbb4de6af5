// A live collider in Bullet's world.
//
// Every fixture has a proxy of its own there, which rays, sweeps and triggers see. Dynamic bodies also bump
// into that proxy, unless the fixture is part of a dynamic body: then its actor does the colliding.
#pragma once

#include <variant>

#include "engine/physics/bullet/geometry.h"
#include "engine/physics/collider.h"

namespace engine {

class Actor;
class Simulation;

// Bullet drops the contacts of a compound's part as soon as its box is clear of the other's, which for a
// resting body would be every other step. So shapes claim a slightly larger box.
template <class Shape>
struct Padded : Shape {
    using Shape::Shape;

    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override {
        const btVector3 padding(0.005, 0.005, 0.005);
        Shape::getAabb(transform, min, max);
        min -= padding;
        max += padding;
    }
};

class Fixture {
public:
    Fixture(Collider& owner, Simulation& simulation);
    Fixture(const Fixture&) = delete;
    ~Fixture();

    // Null for an actor's body, and for a compound shape.
    static Fixture* Of(const btCollisionObject& object);
    static Fixture* Of(const btCollisionShape& shape);

    Collider& Owner() const { return owner_; }
    btCollisionObject& Proxy() { return proxy_; }
    btConvexShape& Shape() const { return *shape_; }
    const btTransform& Transform() const { return proxy_.getWorldTransform(); }
    // Its pose relative to its body, when the body's shape was last put together.
    const btTransform& PlaceInBody() const { return placeInBody_; }

    // Solid, and not to be pushed aside.
    bool IsObstacle() const;
    // Whether bodies, layers and ignored pairs let the two meet.
    bool MayTouch(const Fixture& other) const;
    bool MayOverlap(const Fixture& other) const;
    void SetMaterial(btManifoldPoint& point, const Fixture& other) const;

    // Changes are noted, and take effect when the simulation catches up.
    void NoteMove();
    void NoteRefit();
    void CatchUp();

    // For a body that goes away.
    void LeaveActor();

private:
    void JoinActor();
    void LeaveWorld();
    // True if the size has changed.
    bool Follow();
    void MakeShape(const Solid& solid);
    void FollowWithinBody(bool resized);

    Collider& owner_;
    Simulation& simulation_;
    Actor* actor_ = nullptr;

    btCollisionObject proxy_;
    std::variant<std::monostate, Padded<btBoxShape>, Padded<btSphereShape>, Padded<btCapsuleShape>> shapes_;
    btConvexShape* shape_ = nullptr;
    Solid shaped_;
    btTransform placeInBody_ = btTransform::getIdentity();

    bool noted_ = false;
    bool needsRefit_ = false;
};

// Destroyed, though still there until the end of the frame.
bool IsDoomed(const Collider& collider);

}  // namespace engine
