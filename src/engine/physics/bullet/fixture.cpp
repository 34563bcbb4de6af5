/*
 * Keeps a collider's proxy in Bullet's world in line with the scene, and decides whom it may meet.
 * Changes merely set flags and queue the fixture once; CatchUp does the work later. A refit takes
 * the proxy out of the world, joins the actor of the body that the collider now has, and puts the
 * proxy back, while a plain move updates its transform and box. If a solid part of a dynamic body
 * has shifted or changed size, its actor is noted in turn.
 */
#include "engine/physics/bullet/fixture.h"

#include "engine/physics/bullet/simulation.h"

namespace engine {
namespace {

// Bullet rounds a box's edges by its margin; any more would put a groove between two abutting boxes.
constexpr float kBoxMargin = 0.001f;  // metres
// How far a collider may shift within its body before the body's shape is put together anew.
constexpr btScalar kPlay = 0.002;  // metres, and radians

bool IsAbout(const btTransform& a, const btTransform& b) {
    const btTransform difference = a.inverseTimes(b);
    return difference.getOrigin().length() < kPlay && difference.getRotation().getAngleShortestPath() < kPlay;
}

}  // namespace

bool IsDoomed(const Collider& collider) {
    return collider.IsDestroyed() || collider.Object().IsDestroyed();
}

Fixture::Fixture(Collider& owner, Simulation& simulation) : owner_(owner), simulation_(simulation) {
    proxy_.setUserPointer(this);
    // A sleeping proxy is passed over when Bullet refreshes the boxes of active objects, so
    // CatchUp has to refresh the box itself.
    proxy_.setActivationState(ISLAND_SLEEPING);
    NoteRefit();
}

Fixture::~Fixture() {
    LeaveActor();
    LeaveWorld();
    // The queue holds bare pointers, so a fixture that goes while noted must be struck from it.
    if (noted_) std::erase(simulation_.notedFixtures_, this);
    simulation_.Contacts().ForgetOverlapsOf(owner_);
}

Fixture* Fixture::Of(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? nullptr : static_cast<Fixture*>(object.getUserPointer());
}

Fixture* Fixture::Of(const btCollisionShape& shape) {
    return static_cast<Fixture*>(shape.getUserPointer());
}

bool Fixture::IsObstacle() const {
    return !owner_.isTrigger_ && !(actor_ && actor_->IsDynamic());
}

// Fixtures without a body share the null actor, so two of them never meet, just like two parts of
// one body. An ignored pair counts whichever of the two colliders lists the other.
bool Fixture::MayTouch(const Fixture& other) const {
    const auto ignores = [](const Collider& one, Collider& another) {
        return std::ranges::count(one.ignored_, Ref<Collider>(another)) > 0;
    };
    return actor_ != other.actor_ &&
           (simulation_.layers_[owner_.Object().Layer()] & MaskOf(other.owner_.Object().Layer())) &&
           !ignores(owner_, other.owner_) && !ignores(other.owner_, owner_);
}

bool Fixture::MayOverlap(const Fixture& other) const {
    return (owner_.isTrigger_ || other.owner_.isTrigger_) && MayTouch(other);
}

void Fixture::SetMaterial(btManifoldPoint& point, const Fixture& other) const {
    // The more slippery surface and the bouncier one win: frictions of 0.2 and 0.8 give 0.2,
    // bounces of 0 and 0.5 give 0.5.
    point.m_combinedFriction = std::min(owner_.friction_, other.owner_.friction_);
    point.m_combinedRestitution = std::max(owner_.bounce_, other.owner_.bounce_);
}

void Fixture::NoteMove() {
    if (!std::exchange(noted_, true)) simulation_.notedFixtures_.push_back(this);
}

void Fixture::NoteRefit() {
    needsRefit_ = true;
    NoteMove();
}

void Fixture::CatchUp() {
    noted_ = false;
    // Entering the world anew is what makes Bullet ask again whom it may touch.
    const bool refit = std::exchange(needsRefit_, false);
    if (refit) {
        LeaveWorld();
        LeaveActor();
        JoinActor();
    } else if (IsObstacle()) {
        // Wakes the neighbours at the old place, before the box moves; the call at the end does so
        // at the new one. Without the first, a body resting on this obstacle would sleep on in the
        // air when it is taken away.
        simulation_.WakeAround(proxy_);
    }

    const bool resized = Follow();
    if (actor_ && actor_->IsDynamic() && !owner_.isTrigger_) FollowWithinBody(resized || refit);

    // Bullet works out the box on entry, so the shape and the transform must be set by now.
    if (refit) simulation_.world_.addCollisionObject(&proxy_);
    simulation_.world_.updateSingleAabb(&proxy_);
    if (IsObstacle()) simulation_.WakeAround(proxy_);
}

void Fixture::LeaveActor() {
    if (actor_) std::exchange(actor_, nullptr)->Detach(*this);
}

void Fixture::JoinActor() {
    const Ref<RigidBody> body = owner_.Body();
    if (!body || !body->IsLive()) return;
    actor_ = body->actor_.get();
    actor_->Attach(*this);
}

void Fixture::LeaveWorld() {
    // No handle means that the proxy is not in the world, as before the first CatchUp.
    if (!proxy_.getBroadphaseHandle()) return;
    simulation_.WakeAround(proxy_);
    simulation_.world_.removeCollisionObject(&proxy_);
}

// The transform is set each time, but the shape is replaced only when the size differs from the
// one it was made for.
bool Fixture::Follow() {
    const Solid solid = owner_.WorldSolid();
    proxy_.setWorldTransform(ToBullet(Pose{solid.center, solid.rotation}));
    if (shape_ && solid.halfSize == shaped_.halfSize && solid.radius == shaped_.radius) return false;
    MakeShape(solid);
    return true;
}

// The kind of shape never changes, since Bullet keeps what it has chosen for each pair.
void Fixture::MakeShape(const Solid& solid) {
    const btScalar radius = std::max(solid.radius, kBoxMargin);
    if (dynamic_cast<BoxCollider*>(&owner_)) {
        btVector3 halfSize = ToBullet(solid.halfSize);
        // Each half size is at least 0.002, so a box of no thickness becomes 4 mm thick and has
        // room for its margin.
        halfSize.setMax(ToBullet(kOne * (2 * kBoxMargin)));
        shape_ = &shapes_.emplace<Padded<btBoxShape>>(halfSize);
        shape_->setMargin(kBoxMargin);
    } else if (dynamic_cast<SphereCollider*>(&owner_)) {
        shape_ = &shapes_.emplace<Padded<btSphereShape>>(radius);
    } else {
        // Bullet wants the length between the centres of the two caps: a halfSize.y of 0.5 and a
        // radius of 0.25 make a capsule 1.5 tall.
        shape_ = &shapes_.emplace<Padded<btCapsuleShape>>(radius, 2 * solid.halfSize.y);
    }
    shaped_ = solid;
    shape_->setUserPointer(this);
    // Emplacing destroyed the former shape, so the proxy must be given the new one. The actor's
    // shape is noted for a refit for the same reason, even if the place is unchanged.
    proxy_.setCollisionShape(shape_);
}

void Fixture::FollowWithinBody(bool resized) {
    const btTransform place = ToBullet(actor_->Object().WorldPose()).inverseTimes(Transform());
    // The place is compared with the one last handed on, not with that of the last call, so slow
    // drift adds up. Of two shifts of 1.5 mm the first is ignored, and the second, 3 mm in all,
    // brings a refit.
    if (!resized && IsAbout(place, placeInBody_)) return;
    placeInBody_ = place;
    actor_->NoteRefit();
}

}  // namespace engine
