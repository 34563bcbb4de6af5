/*
 * Carries one agent through walking, leaping over links and landing, and writes the result to its
 * object. In each frame Steer picks up moves made by others, plans a route if one is due and tells
 * the crowd how to move it. Once the crowd has moved, Advance reads the feet back, or moves them
 * itself during a leap. StandNear is the one way onto a mesh, be it at the start, after a warp, on
 * landing or when blocked. Whenever member_ is set, mesh_ is set too, and Member counts on that.
 */
#include "engine/navigation/detour/walker.h"

#include "engine/navigation/detour/navigation.h"

namespace engine {
namespace {

constexpr Vec3 kStandingReach{2, 3, 2};       // metres to the mesh, from where an agent is put
constexpr Vec3 kDestinationReach{8, 20, 8};   // and from a destination, which may be high over a gap
constexpr float kBodyHeight = 1;              // metres; agents farther apart in height ignore each other
constexpr float kNeighbourRange = 5;          // radii
constexpr float kShortcutRange = 12;          // metres
constexpr float kArrivalSlack = 0.02f;        // metres
constexpr float kSlowestTurningSpeed = 0.1f;  // metres per second
constexpr float kSlowestLeap = 1;             // metres per second
constexpr float kArcPerLength = 0.15f;        // how far a leap rises above the straight line
constexpr float kArcPerRise = 0.35f;          // more for a ledge, to clear its edge

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

Walker::Walker(NavigationAgent& agent, Navigation& navigation) : agent_(agent), navigation_(navigation) {
    navigation_.Add(*this);
    LookForMesh();
}

Walker::~Walker() {
    LeaveMesh();
    navigation_.Remove(*this);
}

Vec3 Walker::Position() const {
    return mesh_ ? feet_ + Lift() : agent_.Object().Position();
}

Vec3 Walker::Destination() const {
    if (!goal_) return Position();
    // While a new route is due, the corridor still ends at the old target, so the goal itself is
    // the answer. Afterwards the corridor's end is, which may lie short of a goal that cannot be
    // reached.
    const bool isRouted = member_ && !needsRoute_;
    return (isRouted ? FromFloats(Member().corridor.getTarget()) : goal_->point) + Lift();
}

bool Walker::FollowObject() {
    const Vec3 position = agent_.Object().Position();
    if (position == seenAt_) return IsOnMesh();
    if (!mesh_) {
        LookForMesh();
    } else if (agent_.updatePosition) {
        // The second try keeps the old height of the feet, for an object that was put too far
        // above or below the mesh. If both fail, the feet have not moved and ShowPosition puts the
        // object back.
        if (!StandNear(position - Lift())) StandNear({position.x, feet_.y, position.z});
        ShowPosition();
    }
    return IsOnMesh();
}

void Walker::LookForMesh() {
    if (mesh_) return;
    // Noted even if no mesh is near, so that FollowObject does not search again until the object
    // moves.
    seenAt_ = agent_.Object().Position();
    StandNear(seenAt_ - Lift());
}

bool Walker::Warp(Vec3 position) {
    if (!StandNear(position - Lift())) return false;
    goal_.reset();
    velocity_ = {};
    // StandNear has just given the old velocity to the new member, so it must be cleared there as
    // well.
    std::ranges::fill(Member().vel, 0);
    ShowPosition();
    return true;
}

bool Walker::HeadFor(Vec3 position) {
    // Needs a mesh. If nothing is in reach, the old goal stays.
    const std::optional<Footing> goal = mesh_->Nearest(position - Lift(), kDestinationReach);
    if (!goal) return false;
    goal_ = goal;
    Replan();
    return true;
}

void Walker::LeaveMesh() {
    LeaveCrowd();
    mesh_ = nullptr;
    leap_.reset();
    goal_.reset();
    velocity_ = {};
}

void Walker::Steer() {
    FollowObject();
    if (!member_) return;
    if (needsRoute_) needsRoute_ = goal_ && !mesh_->Route(Member(), *goal_);
    // This must come before TakeOff, which measures its range by the member's radius, and that is
    // zero in a member just added.
    SetManner();
    if (const std::optional<Vec3> landing = mesh_->TakeOff(Member())) {
        leap_ = Leap{feet_, *landing};
        LeaveCrowd();
    }
}

void Walker::Advance(float seconds) {
    if (member_) {
        Walk();
    } else if (leap_) {
        Fly(seconds);
    }
    if (!mesh_) return;
    Turn(seconds);
    if (agent_.updatePosition) ShowPosition();
}

// Keeps its velocity and, on the same mesh, its destination.
bool Walker::StandNear(Vec3 feet) {
    const auto [mesh, footing] = navigation_.Nearest(feet, kStandingReach);
    if (!mesh) return false;
    const dtCrowdAgentParams unset{};
    // The new member joins before the old one leaves, so a full crowd, which answers with a
    // negative index, leaves the walker as it was.
    const int member = mesh->Crowd().addAgent(Floats(footing.point), &unset);
    if (member < 0) return false;

    // A goal names a polygon of its own mesh, so it is dropped with the mesh.
    mesh == mesh_ ? LeaveCrowd() : LeaveMesh();
    mesh_ = mesh;
    member_ = member;
    leap_.reset();
    feet_ = footing.point;
    // A leap leaves some vertical speed behind, which is of no use on the ground.
    velocity_ = Level(velocity_);
    std::copy_n(Floats(velocity_), 3, Member().vel);
    Replan();
    return true;
}

void Walker::LeaveCrowd() {
    if (member_) mesh_->Crowd().removeAgent(*std::exchange(member_, {}));
}

void Walker::SetManner() {
    dtCrowdAgent& member = Member();
    const bool avoids = agent_.avoidance != Avoidance::None;
    dtCrowdAgentParams& manner = member.params;
    manner.radius = agent_.radius_;
    manner.height = kBodyHeight;
    manner.maxSpeed = WantedSpeed();
    manner.maxAcceleration = agent_.acceleration;
    manner.collisionQueryRange = avoids ? agent_.radius_ * kNeighbourRange : 0;
    manner.pathOptimizationRange = kShortcutRange;
    manner.obstacleAvoidanceType = static_cast<unsigned char>(agent_.avoidance);
    manner.updateFlags = DT_CROWD_OPTIMIZE_VIS;
    // Alone, its path already keeps it clear of everything.
    if (avoids && member.nneis > 0 && manner.maxSpeed > 0) manner.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

float Walker::WantedSpeed() const {
    if (!goal_ || agent_.isStopped) return 0;
    const float left = Distance(Position(), Destination()) - agent_.stoppingDistance;
    // It aims a little inside the stopping distance, so as to get there.
    if (left <= (agent_.stoppingDistance > 2 * kArrivalSlack ? -kArrivalSlack : kArrivalSlack)) return 0;
    // The speed from which it can still brake in time: with an acceleration of 8 and 0.98 m left,
    // the root of 2 * 8 * 1, which is 4 m/s. What is left exceeds -kArrivalSlack here, so the sum
    // is positive.
    const float brakeable = std::sqrt(2 * agent_.acceleration * (left + kArrivalSlack));
    return std::max(0.0f, agent_.autoBraking ? std::min(agent_.speed, brakeable) : agent_.speed);
}

void Walker::Walk() {
    const dtCrowdAgent& member = Member();
    if (member.state == DT_CROWDAGENT_STATE_INVALID) {
        // An obstacle has come up around it. If it is a wide one, the agent waits for it to go.
        velocity_ = {};
        // If this finds no place, the old member stays and the next frame tries again.
        StandNear(feet_);
    } else {
        feet_ = FromFloats(member.npos);
        velocity_ = FromFloats(member.vel);
    }
}

void Walker::Fly(float seconds) {
    const Vec3 way = leap_->to - leap_->from;
    // The lower bound keeps a leap of no length from dividing by zero.
    const float length = std::max(Length(way), kArrivalSlack);
    const float speed = std::max(agent_.speed, kSlowestLeap);
    const float covered = leap_->covered = Clamp01(leap_->covered + speed * seconds / length);
    const float arc = kArcPerLength * length + kArcPerRise * std::abs(way.y);
    // The last term is zero at both ends and equals the arc halfway: a level leap of 4 m rises 0.6
    // m.
    feet_ = leap_->from + way * covered + kUp * (4 * arc * covered * (1 - covered));
    velocity_ = way * (speed / length);
    // If there is no place to land, the leap stays at its end and tries again in the next frame.
    if (covered == 1) StandNear(feet_);
}

void Walker::Turn(float seconds) {
    // At a crawl the direction is mostly noise, and at rest there is none to normalize.
    if (Length(Level(velocity_)) < kSlowestTurningSpeed) return;
    SceneObject& object = agent_.Object();
    const Quat ahead = Quat::Facing(Normalized(Level(velocity_)));
    const float angle = AngleBetween(object.Rotation(), ahead);
    if (angle > 0) object.SetRotation(Slerp(object.Rotation(), ahead, agent_.angularSpeed * seconds / angle));
}

void Walker::ShowPosition() {
    agent_.Object().SetPosition(Position());
    // Read back, not copied from what was set, because FollowObject compares exactly and would
    // take any rounding for a move by somebody else.
    seenAt_ = agent_.Object().Position();
}

}  // namespace engine
