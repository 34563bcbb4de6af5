/*
 * Drives a dog through its navigation agent until a kick hands it over to physics. SetDestination
 * starts the walk, and with MoveInFixedUpdate set OnStep pulls the object after the agent until it
 * arrives. GetKicked sets isDead, after which the calls that move or stop the agent return early.
 * OnStart has to run before speeds and distances mean anything, since it reads the authored
 * values.
 */
#include "game/ai/ai.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "game/foundation/vibration_controller.h"

namespace game {
namespace {

// A step of 0.02 seconds covers 0.02 * 25 = half of the remaining way; from 0.04 seconds on it
// covers all of it.
constexpr float kFollowRate = 25;       // of the way to the agent per second of physics step, at most all
constexpr float kKickLift = 1;          // metres per second upwards, whatever the force
constexpr float kShortestKick = 1e-5f;  // metres; a kick from nearer than this throws only upwards
constexpr float kKickedLifetime = 2;    // seconds before a kicked dog is gone

}  // namespace

void AI::OnWake() {
    agent = Sibling<NavigationAgent>();
}

void AI::OnStart() {
    // Leaves the object to OnStep, or the agent and the step would both move it.
    if (MoveInFixedUpdate) agent->updatePosition = false;
    // Squared once here so that arrival can be tested without a root: a distance of 0.5 is kept as
    // 0.25.
    stopDist = agent->stoppingDistance * agent->stoppingDistance;
    initialSpeed = agent->speed;
}

void AI::OnStep() {
    if (!MoveInFixedUpdate || !started || isDead || !agent->IsOnMesh() || agent->isStopped) return;
    const Vec3 position = Object().Position();
    // Measured from the dog and not from the agent, which runs ahead of it. Once stopped, the dog
    // stays until the next SetDestination.
    if (LengthSquared(position - agent->Destination()) < stopDist) {
        agent->isStopped = true;
        return;
    }
    const float share = Clamp01(StepTime() * kFollowRate);
    Object().SetPosition(position + (agent->NextPosition() - position) * share);
}

void AI::SetDestination(Vec3 pos) {
    if (isDead) return;
    // Set before the mesh check, so a request made off the mesh is still noted.
    started = true;
    if (!agent->IsOnMesh()) return;
    if (agent->isStopped) agent->isStopped = false;

    // A target already within the stopping distance is not passed to the agent, which is stopped
    // instead.
    if (LengthSquared(Object().Position() - pos) > stopDist) {
        agent->SetDestination(pos);
    } else if (!agent->isStopped) {
        Log("Should stop2");
        agent->isStopped = true;
    }
}

void AI::Stop() {
    if (!isDead && agent->IsOnMesh() && !agent->isStopped) agent->isStopped = true;
}

void AI::OnPlayerDead() {
    if (isDead) return;
    agent->isStopped = true;
    // isDead stays false, as the dog was not kicked.
    agent->SetEnabled(false);
}

void AI::OnAIPlayerDead() {
    if (isDead) return;
    agent->isStopped = true;
    agent->SetEnabled(false);
}

void AI::DisableObsticleAvoidance() {
    agent->avoidance = Avoidance::None;
}

void AI::SetStopDistance(float value) {
    agent->stoppingDistance = value;
}

void AI::Teleport(Vec3 pos) {
    if (isDead) return;
    // The agent is null until OnWake, so a teleport before that looks it up here.
    if (!agent) {
        Log("Nasıl null lo");
        agent = Sibling<NavigationAgent>();
    }
    const Vec3 before = Object().Position();
    if (!agent->Warp(pos)) {
        // Warps back to the old place, so that the dog and its agent stay together.
        agent->Warp(before);
        Log("Teleport fail from warp");
    }
    if (!agent->IsOnMesh()) Log("Teleport failed: ", Object().Name(), " has no navigation mesh under it");
}

void AI::SetSpeed(float multiplier) {
    // Calls do not add up: 0.5 followed by 2 gives twice the authored speed.
    agent->speed = initialSpeed * multiplier;
}

void AI::GetKicked(Vec3 from, float force) {
    if (isDead) return;
    VibrationController::Vibrate(VibrationType::ImpactLight);
    // Switched off before the body takes over, so the agent no longer steers the object that
    // physics is about to throw.
    agent->SetEnabled(false);
    rigidbody = Sibling<RigidBody>();
    if (!rigidbody) rigidbody = Object().Add<RigidBody>();
    rigidbody->SetKinematic(false);
    // The throw starts from rest, whatever the body was doing.
    rigidbody->SetVelocity({});
    isDead = true;
    // As a trigger it would pass through things; now it collides with them.
    Sibling<Collider>()->SetTrigger(false);

    // Only ever along the course, away from the runner.
    Vec3 away = Object().Position() - from;
    away = {away.x, 0, 0};
    // A direction this short cannot be normalized reliably. A dog at x = 5 kicked from x = 2 with
    // force 6 gets a change of velocity of (6, 1, 0).
    away = Length(away) > kShortestKick ? Normalized(away) : Vec3{};
    rigidbody->AddForce(away * force + kUp * kKickLift, ForceMode::VelocityChange);

    // Sent after isDead is set, so a state that answers with SetDestination or Stop has no effect
    // on the agent.
    Sibling<StateMachine>()->SendEvent("GetKicked");
    StartRoutine(VanishAfterKick());
}

Routine AI::VanishAfterKick() {
    co_await Seconds(kKickedLifetime);
    // Switches the object off and does not destroy it.
    Object().SetActive(false);
}

void AI::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("MoveInFixedUpdate", MoveInFixedUpdate);
    table.Field("IsHarmful", IsHarmful);
    table.State("initialSpeed", initialSpeed);
    table.State("started", started);
    table.State("isDead", isDead);
    // Unlike the accessors of the same names, these allow for an agent not found yet and then give
    // false and 0.
    table.Computed("IsStopped", [this] { return agent && agent->isStopped; });
    table.Computed("MaxSpeed", [this] { return agent ? agent->speed : 0.0f; });
}

}  // namespace game
