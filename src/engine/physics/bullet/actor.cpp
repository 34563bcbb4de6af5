/*
 * Keeps a Bullet body in step with a scene object and its fixtures. A change of pose or fixtures
 * only notes the actor; CatchUp later puts the body into the world or moves it to where the object
 * is. BeginStep and EndStep enclose Bullet's step, and Show then writes the outcome to the object.
 * Bullet places a body by its centre of mass, so massCenter_ converts between that and the
 * object's origin. The pose last exchanged is kept in shown_, and an object that differs from it
 * has been moved by somebody else.
 */
#include "engine/physics/bullet/actor.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/physics/bullet/sweep.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr btScalar kMaxSpin = 7;        // radians per second
constexpr btScalar kSleepSpeed = 0.15;  // metres per second
constexpr btScalar kSleepSpin = 0.4;    // radians per second
// Thin bones would spin so easily that their joints could not hold them.
constexpr btScalar kLeastInertia = 0.02;  // square metres, times the mass
// A shorter step cannot take a body through anything.
constexpr btScalar kSafeTravel = 0.05;  // metres

// Where a coordinate is frozen, it is that of `from`.
Vec3 WithinFreedom(Vec3 from, Vec3 to, Axes frozen) {
    return {frozen.x ? from.x : to.x, frozen.y ? from.y : to.y, frozen.z ? from.z : to.z};
}

// Weighs each fixture by the volume of its bounding box: volumes of 1 and 3 at x = 0 and x = 4
// give x = 3. The list must not be empty, or the total would be zero.
btVector3 CenterOfMass(const std::vector<Fixture*>& solids) {
    btVector3 sum(0, 0, 0);
    btScalar total = 0;
    for (const Fixture* solid : solids) {
        const Extent extent = Extent::Of(solid->Shape(), btTransform::getIdentity());
        const btVector3 size = extent.max - extent.min;
        const btScalar volume = size.x() * size.y() * size.z();
        sum += solid->PlaceInBody().getOrigin() * volume;
        total += volume;
    }
    return sum / total;
}

}  // namespace

Actor::Actor(RigidBody& owner) : owner_(owner), rigid_(1, nullptr, &noShape_) {
    rigid_.setUserPointer(this);
    rigid_.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    // Makes Bullet call the global contact-added callback for this body's contacts.
    rigid_.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Reacting to what is not yet touched would make a sliding body hop at each seam of the ground.
    rigid_.setContactProcessingThreshold(kTouchingGap);
}

Actor* Actor::Of(const btCollisionObject& object) {
    // The user pointer is read as an Actor only for rigid bodies; other collision objects give
    // null.
    return btRigidBody::upcast(&object) ? static_cast<Actor*>(object.getUserPointer()) : nullptr;
}

void Actor::Enter(Simulation& simulation) {
    simulation_ = &simulation;
    NoteMove();
}

void Actor::Leave() {
    if (!simulation_) return;
    // Ends only because LeaveActor takes the fixture out of the list.
    while (!fixtures_.empty()) {
        fixtures_.back()->NoteRefit();
        fixtures_.back()->LeaveActor();
    }
    LeaveWorld();
    // Detaching a fixture notes the actor again, so this has to come after the loop, and before
    // the simulation is forgotten.
    if (std::exchange(noted_, false)) std::erase(simulation_->notedActors_, this);
    simulation_ = nullptr;
}

void Actor::Attach(Fixture& fixture) {
    fixtures_.push_back(&fixture);
    SortByRank(fixtures_);
    NoteRefit();
}

void Actor::Detach(Fixture& fixture) {
    std::erase(fixtures_, &fixture);
    NoteRefit();
}

void Actor::NoteMove() {
    // The flag keeps an actor from being listed twice.
    if (IsDynamic() && !std::exchange(noted_, true)) simulation_->notedActors_.push_back(this);
}

void Actor::NoteRefit() {
    // Shape, centre of mass and inertia are worked out only on entering the world, so the body
    // leaves now and CatchUp brings it back.
    LeaveWorld();
    NoteMove();
}

void Actor::CatchUp() {
    noted_ = false;
    if (!IsDynamic()) return;
    const Pose& pose = Object().WorldPose();
    if (!rigid_.isInWorld()) {
        EnterWorld();
    } else if (pose.position != shown_.position || pose.rotation != shown_.rotation) {
        Follow();
        // Otherwise the broadphase would go on finding the body at its old place until the next
        // step.
        simulation_->world_.updateSingleAabb(&rigid_);
    }
}

void Actor::Push(Vec3 force, Vec3 torque) {
    // Pushes add up until the next BeginStep, which uses them once and clears them.
    force_ += force;
    torque_ += torque;
    rigid_.activate();
}

void Actor::Halt() {
    force_ = torque_ = {};
    groundNormal_.reset();
    rigid_.setLinearVelocity({0, 0, 0});
    rigid_.setAngularVelocity({0, 0, 0});
}

// Answers how far the body gets on its way to the target, without moving the object. The ground
// found here shapes gravity in the next step only.
Vec3 Actor::Walk(Vec3 target) {
    simulation_->CatchUp();
    rigid_.activate();
    const Axes frozen = owner_.constraints_.frozenPosition;
    const Vec3 start = Object().Position();
    const Sweep sweep(*simulation_, solids_, Freedom(frozen));

    btVector3 move = sweep.Slide(ToBullet(target) - ToBullet(start), Sweep::Ground::Passes);
    groundNormal_ = sweep.StandOnGround(move);
    return FromBullet(ToBullet(start) + move);
}

void Actor::Tie() {
    const Ref<RagdollJoint> settings = owner_.Sibling<RagdollJoint>();
    // Does nothing if already tied, and gives up while the body above is not in the world, so it
    // can be called again later.
    if (joint_ || !settings || !Object().Parent()) return;
    const Ref<RigidBody> above = Object().Parent()->GetAbove<RigidBody>();
    if (!above || !above->actor_->rigid_.isInWorld()) return;
    tiedTo_ = above->actor_.get();

    // Bullet's cone opens along the x axis of the joint's frame.
    const Quat alongBone = Quat::Between(kRight, settings->axis_);
    // Both frames sit at this object's position, each seen from its own body. The upper one takes
    // the rest rotation and not the present one, so that the limits count from the rest pose even
    // if the bone is bent now.
    const auto frameIn = [&](const Actor& actor, Quat boneRotation) {
        return actor.rigid_.getWorldTransform().inverseTimes(
            ToBullet(Pose{Object().Position(), boneRotation * alongBone}));
    };
    joint_ = std::make_unique<btConeTwistConstraint>(
        tiedTo_->rigid_, rigid_, frameIn(*tiedTo_, above->Rotation() * settings->restRotation_),
        frameIn(*this, Object().Rotation()));
    joint_->setLimit(Radians(settings->swing_), Radians(settings->swing_), Radians(settings->twist_));
    simulation_->world_.addConstraint(joint_.get());
}

void Actor::BeginStep(btScalar seconds) {
    rigid_.setLinearFactor(Freedom(owner_.constraints_.frozenPosition));
    rigid_.setAngularFactor(Freedom(owner_.constraints_.frozenRotation));
    // At 0.02 s a drag of 2 keeps 0.96 of the speed. A drag of 60 would give -0.2 and turn the
    // body round, hence the zero.
    const auto kept = [seconds](float drag) { return std::max<btScalar>(0, 1 - drag * seconds); };
    rigid_.setLinearVelocity(rigid_.getLinearVelocity() * kept(owner_.drag_));
    rigid_.setAngularVelocity(rigid_.getAngularVelocity() * kept(owner_.angularDrag_));
    CapSpin();

    // Pulled straight into the ground, a body keeps its friction but does not slip downhill.
    btVector3 gravity = ToBullet(owner_.useGravity_ ? kGravity : Vec3{});
    // Keeps only the part along the normal: gravity of (0, -10, 0) on a slope with the normal
    // (0.6, 0.8, 0) becomes (-4.8, -6.4, 0), which has no downhill part.
    if (groundNormal_) gravity = *groundNormal_ * gravity.dot(*groundNormal_);
    groundNormal_.reset();
    rigid_.clearForces();
    rigid_.applyCentralForce(gravity * owner_.mass_ + ToBullet(std::exchange(force_, {})));
    rigid_.applyTorque(ToBullet(std::exchange(torque_, {})));

    stepStart_ = rigid_.getWorldTransform().getOrigin();
    // Asked again in EndStep, so that a body that falls asleep or wakes during the step is still
    // shown.
    stepped_ = rigid_.isActive();
}

// The fixtures are still where the step began.
void Actor::EndStep() {
    stepped_ = stepped_ || rigid_.isActive();
    CapSpin();
    btVector3& position = rigid_.getWorldTransform().getOrigin();
    if (owner_.detection_ == Detection::Continuous && position.distance(stepStart_) > kSafeTravel) {
        const Sweep sweep(*simulation_, solids_, rigid_.getLinearFactor());
        // Goes the same way again as a sweep from the start of the step, so that it meets whatever
        // the step jumped over.
        position = stepStart_ + sweep.Slide(position - stepStart_, Sweep::Ground::Stops);
    }
}

void Actor::Show() {
    // One that is asleep must still be put back if a body above it has just carried it along.
    if (!stepped_ && !noted_) return;
    // Undoes what Follow does, to get from the centre of mass back to the object's origin.
    const btTransform pose = rigid_.getWorldTransform() * massCenter_.inverse();
    const auto [frozenPosition, frozenRotation] = owner_.constraints_;
    // A frozen coordinate comes from the last shown pose, so that small errors of the solver
    // cannot add up in it.
    Object().SetPosition(WithinFreedom(shown_.position, FromBullet(pose.getOrigin()), frozenPosition));
    if (frozenRotation != kAllAxes) Object().SetRotation(FromBullet(pose.getRotation()));
    // Read back from the object, so that CatchUp does not take this write for a move from outside.
    shown_ = Object().WorldPose();
}

void Actor::EnterWorld() {
    AssembleShape();
    btVector3 inertia(0, 0, 0);
    if (!solids_.empty()) rigid_.getCollisionShape()->calculateLocalInertia(owner_.mass_, inertia);
    // A floor for each axis: a body of mass 10 gets at least 0.2, and so does one without solids,
    // whose inertia is zero until here.
    inertia.setMax(btVector3(1, 1, 1) * (kLeastInertia * owner_.mass_));
    rigid_.setMassProps(owner_.mass_, inertia);
    // Needs the centre of mass from AssembleShape, and comes after the mass because Bullet works
    // out the inertia in world space when the transform is set.
    Follow();

    simulation_->world_.addRigidBody(&rigid_);
    simulation_->actors_.push_back(this);
    simulation_->hasNewActors_ = true;
}

void Actor::LeaveWorld() {
    if (!rigid_.isInWorld()) return;
    for (Actor* actor : simulation_->actors_) {
        // Joints go first, both its own and those of bodies tied to it, as none may refer to a
        // body that is no longer in the world.
        if (actor == this || actor->tiedTo_ == this) actor->Untie();
    }
    // Before the removal, which takes the body's contacts with it.
    simulation_->WakeAround(rigid_);
    simulation_->world_.removeRigidBody(&rigid_);
    std::erase(simulation_->actors_, this);
}

void Actor::Untie() {
    if (!std::exchange(tiedTo_, nullptr)) return;
    // The world holds a bare pointer to the joint, so it must let go before the joint is
    // destroyed.
    simulation_->world_.removeConstraint(joint_.get());
    joint_.reset();
}

void Actor::AssembleShape() {
    solids_ = fixtures_;
    // Triggers neither collide as part of the body nor count in its centre of mass.
    std::erase_if(solids_, [](const Fixture* fixture) { return fixture->Owner().IsTrigger(); });

    if (solids_.empty()) {
        massCenter_.setIdentity();
        rigid_.setCollisionShape(&noShape_);
    } else if (solids_.size() == 1) {
        // A single shape needs no compound: the body's frame is put where the shape is.
        massCenter_ = solids_.front()->PlaceInBody();
        rigid_.setCollisionShape(&solids_.front()->Shape());
    } else {
        massCenter_ = At(CenterOfMass(solids_));
        compound_.emplace(/*enableDynamicAabbTree=*/false);
        for (const Fixture* solid : solids_) {
            // Children are placed relative to the centre of mass, since Bullet takes the
            // compound's origin for it.
            compound_->addChildShape(massCenter_.inverseTimes(solid->PlaceInBody()), &solid->Shape());
        }
        rigid_.setCollisionShape(&*compound_);
    }
}

void Actor::Follow() {
    shown_ = Object().WorldPose();
    rigid_.setCenterOfMassTransform(ToBullet(shown_) * massCenter_);
    rigid_.activate();
}

void Actor::CapSpin() {
    const btScalar spin = rigid_.getAngularVelocity().length();
    // Scales all axes alike, so the axis of the spin stays: 14 radians per second are halved.
    if (spin > kMaxSpin) rigid_.setAngularVelocity(rigid_.getAngularVelocity() * (kMaxSpin / spin));
}

}  // namespace engine
