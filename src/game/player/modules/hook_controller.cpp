#include "game/player/modules/hook_controller.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/render/markers.h"
#include "engine/render/shape.h"
#include "game/player/animation/on_animator_ik_proxy.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

constexpr float kRopeThickness = 0.05f;  // metres
constexpr float kHandCatchUp = 25;       // the share of the way to its target that the paw closes, per second
constexpr float kPawMarkerRadius = 0.2f;  // metres

constexpr ParameterId kHook{"Hook"};

}  // namespace

void HookController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
    blockJump = true;
    blockMovement = false;
}

void HookController::OnHookZone(Ref<SceneObject> newHookPosition, Ref<SceneObject> newHookDropPosition) {
    Log("HookZone");
    Activate();
    inHookZone = true;
    hookPosition = newHookPosition;
    hookDropPosition = newHookDropPosition;
    if (levelManager) levelManager->SendEvent("TapScreen");
}

void HookController::OnHookZoneExit() {
    inHookZone = false;
    Deactivate(true);
}

void HookController::OnInput() {
    Log("Hook Input");
    if (!inHookZone) return;
    Log("Hook Input in zone");
    const Vec3 body = rigidbody->Position(), drop = hookDropPosition->Position();
    if (body.y >= drop.y || body.x >= drop.x) return;

    hookRoutine.Stop();
    PutRopeAway();
    OnHook(hookPosition->Position(), drop);
    inHookZone = false;
    if (levelManager) levelManager->SendEvent("EndTutorial");
}

void HookController::OnHook(Vec3 newHookPosition, Vec3 newHookDropPosition) {
    hookRoutine = StartRoutine(HookRoutine(newHookPosition, newHookDropPosition));
}

Routine HookController::HookRoutine(Vec3 hook, Vec3 drop) {
    usingHook = true;
    const Ref<SceneObject> hand = player->Animator()->Bone(HumanoidBone::LeftHand);
    MakeRope(hand->Position(), hook);
    handIKRoutine = StartRoutine(HandIKRoutine());

    // The throw, once a frame: the rope grows from the paw until it is longer than the way to the hook.
    for (float length = 0;;) {
        const float shown = length;
        length += FrameTime() * hookThrowSpeed;
        LayRope(hand->Position() + Normalized(hook - hand->Position()) * length * 0.5f, shown, hook);
        if (length > Distance(hand->Position(), hook)) break;
        co_await NextFrame();
    }

    // The pull, once a physics step, until the runner is above the drop point or beyond it.
    float pullSpeed = StartPull();
    for (;;) {
        const Vec3 direction = PullStep(hand->Position(), hook, pullSpeed);
        const Vec3 body = rigidbody->Position();
        if (body.y > drop.y || body.x > drop.x) {
            LetGo(direction * pullSpeed + Vec3{player->Speed(), 0, 0});
            break;
        }
        co_await NextStep();
    }

    while (jumpController->isJumped()) co_await NextFrame();
    usingHook = false;
    player->IsBusy = false;
}

// Once a frame until it is stopped: the left paw closes on a point ahead of the runner's head.
Routine HookController::HandIKRoutine() {
    const Ref<Animator> animator = player->Animator();
    Ref<OnAnimatorIKProxy> relay = animator->Sibling<OnAnimatorIKProxy>();
    if (!relay) relay = animator->Object().Add<OnAnimatorIKProxy>();
    for (;;) {
        const Vec3 target = Object().Position() + hookIKOffset;
        const Vec3 from = animator->IKPosition(IKGoal::LeftHand);
        relay->PlaceIK(IKGoal::LeftHand, Lerp(from, target, FrameTime() * kHandCatchUp));
        co_await NextFrame();
    }
}

// A thin box that touches nothing, along its own forward axis.
void HookController::MakeRope(Vec3 hand, Vec3 hook) {
    rope = SceneObject::Create("HookRope");
    rope->Add<Shape>().material = blackMaterial;
    rope->SetPosition(hand);
    rope->LookAt(hook);
}

void HookController::LayRope(Vec3 centre, float length, Vec3 hook) {
    rope->SetLocalScale({kRopeThickness, kRopeThickness, length});
    rope->SetPosition(centre);
    rope->LookAt(hook);
}

// The pull begins at the runner's own speed, which is little on the ground, since its drive places the body.
float HookController::StartPull() {
    handIKRoutine.Stop();
    const float pullSpeed = Length(rigidbody->Velocity());
    RideHelpers::HoldBody(*rigidbody);
    player->IsBusy = true;
    player->Animator()->SetTrigger(kHook);
    return pullSpeed;
}

// The run speed rides along as it is, a step's worth, on top of the pull. The rope is as long as the way from
// the runner's feet to the hook.
Vec3 HookController::PullStep(Vec3 hand, Vec3 hook, float& pullSpeed) {
    const Vec3 body = rigidbody->Position();
    const Vec3 direction = Normalized(hook - body);
    rigidbody->MoveTo(body + (direction * pullSpeed + Vec3{player->Speed(), 0, 0}) * StepTime());
    if (pullSpeed < maxHookMoveSpeed) pullSpeed += hookMoveAcceleration * StepTime();
    LayRope((hand + hook) / 2, Distance(body, hook), hook);
    return direction;
}

void HookController::LetGo(Vec3 velocity) {
    PutRopeAway();
    RideHelpers::FreeBody(*rigidbody);
    rigidbody->SetVelocity(velocity);
    jumpController->OnFall(true);
}

void HookController::PutRopeAway() {
    handIKRoutine.Stop();
    if (rope) rope->Destroy();
    rope = nullptr;
}

void HookController::OnRevive() {
    ModuleController::OnRevive();
    PutRopeAway();
    usingHook = false;
}

void HookController::DrawMarkers(Markers& markers) const {
    markers.WireSphere(Object().Position() + hookIKOffset, kPawMarkerRadius, Color{});
}

void HookController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("maxHookMoveSpeed", maxHookMoveSpeed);
    table.Field("hookMoveAcceleration", hookMoveAcceleration);
    table.Field("hookThrowSpeed", hookThrowSpeed);
    table.Field("hookIKOffset", hookIKOffset);
    table.Required("blackMaterial", blackMaterial);
    table.Field("levelManager", levelManager);
    table.State("inHookZone", inHookZone);
    table.State("usingHook", usingHook);
}

}  // namespace game
