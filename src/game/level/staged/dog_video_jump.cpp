/*
 * Two paths run side by side from the start: a routine that swaps the attack clip after a short
 * wait, and a test on each frame for the jump point. The leap hands the dog over from its
 * navigation agent to the physics body, and happens once.
 */
#include "game/level/staged/dog_video_jump.h"

#include <string>

#include "engine/content/field_table.h"
#include "engine/physics/rigid_body.h"
#include "game/ai/ai.h"

namespace game {
namespace {

constexpr Vec3 kLeapVelocity{6.5f, 6.5f, 0};  // metres per second: forwards and up

}  // namespace

void DogVideoJump::OnStart() {
    StartRoutine(Routine());
}

engine::Routine DogVideoJump::Routine() {
    co_await NextFrame();
    co_await NextFrame();
    animator = Object().GetBelow<Animator>();
    animatorOverrideController = std::make_unique<AnimatorOverrideController>(*animator->Controller());
    for (const engine::AnimationClip* clip : animatorOverrideController->Clips()) {
        if (clip->Name().find("Attack") == std::string::npos) continue;
        animatorOverrideController->Override(*clip, *AnimationClip);
        break;
    }
    animator->SetController(*animatorOverrideController);
}

void DogVideoJump::OnFrame() {
    // Passing is judged along x alone and must be strict: a dog exactly level with the point does
    // not leap yet.
    if (triggered || Object().Position().x <= jumpPoint->Position().x) return;
    Leap();
}

void DogVideoJump::Leap() {
    AI& dog = *Sibling<AI>();
    dog.Stop();
    // The agent is switched off before the body is made dynamic, so that the two do not both move
    // the dog.
    dog.agent->SetEnabled(false);

    Ref<RigidBody> body = Sibling<RigidBody>();
    if (!body) body = Object().Add<RigidBody>();
    // A dog that leaps before its animator has been looked for attacks with the clip that it already has.
    (animator ? animator : Object().GetBelow<Animator>())->SetTrigger("Attack");
    body->SetKinematic(false);
    body->SetVelocity(kLeapVelocity);
    triggered = true;
}

void DogVideoJump::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("AnimationClip", AnimationClip);
    table.Field("jumpPoint", jumpPoint);
    table.State("triggered", triggered);
}

}  // namespace game
