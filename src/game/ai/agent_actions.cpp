/*
 * Small machine actions that pass settings to the dog's AI, animator or collider. StopAI,
 * SetAISpeed and MoveToBone act on entry and finish at once, AISetAnimatorSpeed works every frame,
 * and CheckAIsInDistance does either, depending on its period. Those that undo something on
 * leaving keep the component they found on entry and use it again in OnLeave.
 */
#include "game/ai/agent_actions.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/physics/physics.h"
#include "game/ai/ai.h"
#include "game/foundation/layers.h"

namespace game {

// --- StopAI

void StopAI::OnEnter() {
    Owner().Get<AI>()->Stop();
    Finish();
}

// --- SetAISpeed

void SetAISpeed::OnEnter() {
    myAI = Owner().Get<AI>();
    // A variable that holds 0 counts as not given, so Multiplier applies.
    const bool hasValue = MultiplierAsValue.IsSet() && MultiplierAsValue.Get() != 0;
    myAI->SetSpeed(hasValue ? MultiplierAsValue.Get() : Multiplier);
    Finish();
}

void SetAISpeed::OnLeave() {
    // Returns to the authored speed, not to whatever was set before this action.
    if (ResetOnExit) myAI->SetSpeed(1);
}

void SetAISpeed::Describe(FieldTable& table) {
    table.Field("Multiplier", Multiplier);
    table.Field("MultiplierAsValue", MultiplierAsValue);
    table.Field("ResetOnExit", ResetOnExit);
}

// --- AISetAnimatorSpeed

void AISetAnimatorSpeed::OnEnter() {
    myAI = Owner().Get<AI>();
    hash = Parameter;
    animator = (Instance.Get() ? *Instance.Get() : Owner()).Get<Animator>();
}

// An agent that may not move at all stands still.
void AISetAnimatorSpeed::OnFrame() {
    const float speed = myAI->MaxSpeed();
    // A velocity of length 3 with a speed of 4 writes 0.75. The test for 0 also avoids the
    // division.
    animator->SetFloat(hash, speed == 0 ? 0 : Length(myAI->CurrentVelocity()) / speed);
}

void AISetAnimatorSpeed::OnLeave() {
    if (ResetParameterOnExit) animator->SetFloat(hash, 0);
}

void AISetAnimatorSpeed::Describe(FieldTable& table) {
    table.Field("Instance", Instance);
    table.Field("Parameter", Parameter);
    table.Field("ResetParameterOnExit", ResetParameterOnExit);
}

// --- CheckAIsInDistance

void CheckAIsInDistance::OnWake() {
    transform = Owner();
}

void CheckAIsInDistance::OnEnter() {
    // Looks at once on entry, without waiting for a period to pass.
    Check();
    if (CheckPeriod == 0) Finish();
}

void CheckAIsInDistance::OnFrame() {
    // The timer is not cleared on entry, so the first repeat may come sooner than a full period.
    timer += FrameTime();
    if (timer < CheckPeriod) return;
    timer = 0;
    Check();
}

void CheckAIsInDistance::Check() {
    const std::vector<Ref<Collider>> found =
        Use<Physics>().OverlapSphere(transform->Position(), Radius, kDogMask);
    if (found.empty()) {
        // A repeated check that finds nothing sends no event, and StoredAIs keeps its earlier
        // list.
        if (CheckPeriod == 0) Send(AINotFoundEvent);
        return;
    }
    std::vector<Ref<SceneObject>> dogs;
    // One entry per collider, so an object with two of them in range is listed twice.
    for (const Ref<Collider>& collider : found) dogs.push_back(collider->Object());
    // Stored before the event goes out, so whoever answers it reads the new list.
    StoredAIs.Set(dogs);
    Send(AIFoundEvent);
}

void CheckAIsInDistance::Describe(FieldTable& table) {
    table.Required("Radius", Radius);
    table.Field("AIFoundEvent", AIFoundEvent);
    table.Field("AINotFoundEvent", AINotFoundEvent);
    table.Field("CheckPeriod", CheckPeriod);
    table.Field("StoredAIs", StoredAIs);
}

// --- MoveToBone

void MoveToBone::OnEnter() {
    collider = Owner().Get<Collider>();
    // Finishing does not switch it back on; that is left to OnLeave.
    collider->SetEnabled(false);
    Finish();
}

// Also as the dog leaves the scene, when its collider can no longer be looked up.
void MoveToBone::OnLeave() {
    collider->SetEnabled(true);
}

void MoveToBone::Describe(FieldTable& table) {
    table.Field("DroppedBone", DroppedBone);
}

}  // namespace game
