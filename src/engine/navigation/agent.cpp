/*
 * Passes an agent's calls on to a walker that exists while the component is enabled. Without one,
 * commands fail, positions fall back to the object's own and the velocity is zero.
 */
#include "engine/navigation/agent.h"

#include "engine/content/field_table.h"
#include "engine/navigation/detour/navigation.h"

namespace engine {

// Both are defined here because the unique_ptr needs the complete Walker to destroy it, and the
// header just declares that class.
NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

bool NavigationAgent::IsOnMesh() {
    return walker_ && walker_->FollowObject();
}

bool NavigationAgent::SetDestination(Vec3 position) {
    // The walker catches up with its object before it is given a new destination.
    return IsOnMesh() && walker_->HeadFor(position);
}

Vec3 NavigationAgent::Destination() const {
    return walker_ ? walker_->Destination() : Object().Position();
}

bool NavigationAgent::Warp(Vec3 position) {
    return walker_ && walker_->Warp(position);
}

Vec3 NavigationAgent::NextPosition() const {
    return walker_ ? walker_->Position() : Object().Position();
}

Vec3 NavigationAgent::Velocity() const {
    return walker_ ? walker_->Velocity() : Vec3{};
}

void NavigationAgent::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("speed", speed);
    table.Field("acceleration", acceleration);
    table.Field("angularSpeed", angularSpeed);
    table.Field("stoppingDistance", stoppingDistance);
    table.Field("autoBraking", autoBraking);
    table.Field("avoidance", avoidance);
    table.Field("baseOffset", baseOffset);
    table.Field("radius", radius_);
    table.State("isStopped", isStopped);
    // Asks the walker directly, because the agent's own IsOnMesh would also make it follow the
    // object.
    table.Computed("isOnMesh", [this] { return walker_ && walker_->IsOnMesh(); });
    table.Computed("destination", [this] { return Destination(); });
    table.Computed("velocity", [this] { return Velocity(); });
}

void NavigationAgent::OnEnabled() {
    // Each enabling starts with a new walker, so nothing of the last one carries over.
    walker_ = std::make_unique<Walker>(*this, Use<Navigation>());
}

void NavigationAgent::OnDisabled() {
    walker_.reset();
}

}  // namespace engine
