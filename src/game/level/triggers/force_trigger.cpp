/*
 * An admitted entry collects the bodies to push, spawns a splash if a template is set, and then
 * pushes either once or in a routine that runs step by step. The routine works on the body list
 * and bounds held by the trigger, so both must be filled in before it starts. It ends by itself
 * after sleepTimer seconds without a body in bounds, or at a revive.
 */
#include "game/level/triggers/force_trigger.h"

#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "game/player/ragdoll_controller.h"

namespace game {
namespace {

constexpr float kSplashLead = 10;  // physics steps of the entrant's travel

}  // namespace

void ForceTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    CollectBodies(entrant);
    if (WaterSplash) Splash(entrant);
    if (applyContinious) {
        KeepPushing();
    } else {
        ApplyForce();
    }
}

void ForceTrigger::CollectBodies(const SceneObject& entrant) {
    if (applyToRagdoll) {
        rigidbodies = entrant.Get<RagdollController>()->Rigidbodies();
    } else {
        rigidbodies = {entrant.Get<RigidBody>()};
    }
}

void ForceTrigger::Splash(const SceneObject& entrant) const {
    // At a speed of 5 and a step of 0.02 s the lead is 5 * 0.02 * 10 = 1, so the splash appears
    // one unit ahead of the entrant. Movement towards negative x gives a negative lead.
    const float lead = entrant.Get<RigidBody>()->Velocity().x * StepTime() * kSplashLead;
    WaterSplash->Instantiate(entrant.Position() + kRight * lead);
}

void ForceTrigger::ApplyForce() {
    for (const Ref<RigidBody>& body : rigidbodies) body->AddForce(force);
}

void ForceTrigger::KeepPushing() {
    // The collider's box overwrites the bounds from the field table at every entry, so a trigger
    // that has moved pushes where it is now.
    if (useColliderBounds) {
        const Bounds bounds = Sibling<Collider>()->WorldBounds();
        minBounds = bounds.min;
        maxBounds = bounds.max;
    }
    // A second entry must end the earlier routine first, or two of them would push the same bodies
    // at once.
    routine.Stop();
    routine = StartRoutine(ForceRoutine());
}

Routine ForceTrigger::ForceRoutine() {
    float idleTime = 0;
    while (true) {
        if (PushThoseInBounds()) {
            idleTime = 0;
        } else {
            idleTime += StepTime();
            // With a step of 0.02 s and a sleepTimer of 0.05, the third empty step in a row ends
            // the routine (0.06). A sleepTimer of 0 ends it at the first empty step.
            if (idleTime >= sleepTimer) co_return;
        }
        co_await NextStep();
    }
}

bool ForceTrigger::PushThoseInBounds() {
    bool pushed = false;
    for (const Ref<RigidBody>& body : rigidbodies) {
        if (!CheckBoundings(minBounds, maxBounds, body->Position())) continue;
        body->AddForce(force);
        pushed = true;
    }
    return pushed;
}

void ForceTrigger::OnRevive() {
    Trigger::OnRevive();
    StopAllRoutines();
}

void ForceTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("force", force);
    table.Field("applyToRagdoll", applyToRagdoll);
    table.Field("applyContinious", applyContinious);
    table.Field("useColliderBounds", useColliderBounds);
    table.Field("minBounds", minBounds);
    table.Field("maxBounds", maxBounds);
    table.Field("sleepTimer", sleepTimer);
    table.Field("WaterSplash", WaterSplash);
}

}  // namespace game
