#include "game/player/modules/ivy_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/humanoid.h"
#include "engine/content/field_table.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

constexpr float kGrabDepth = 1.25f;  // metres: the left paw takes the vine this far below the root, or lower
constexpr float kDropSpeed = 25;     // metres per second, down to the grab height
constexpr Vec3 kGripStart{0, 1, 0};  // metres above the paw, where the grab piece starts its glide
constexpr float kGripTime = 0.25f;   // seconds of the glide into the paw
constexpr float kTopSpeedShare = 1.5f;  // of ivySpeed
constexpr float kSlideSpeed = 5;        // metres per second down the vine, towards the end point
constexpr float kTurnTime = 0.25f;      // seconds in which the released runner turns to face +x
constexpr Vec3 kSwingAxis = kForward;   // the swing is across the course
// From facing into the depth of the scene to facing along the swing, about the runner's own up.
constexpr Vec3 kQuarterTurn{0, 90, 0};  // degrees
// The body is still out of the simulation when it is given, so the leap is the jump controller's alone.
constexpr Vec3 kReleaseVelocity{0, 0, 1};  // metres per second

constexpr ParameterId kIvy{"Ivy"};

}  // namespace

void IvyController::OnIvy(Ref<SceneObject> ivyRoot, Ref<SceneObject> newHoldPoint, Ref<SceneObject> endPoint,
                          bool moveToEndPoint) {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    animator = player->Animator();
    const Ref<SceneObject> leftHand = animator->Bone(HumanoidBone::LeftHand);
    // The end of a vine swung from would stay in the paw for good.
    if (ivyHoldPoint != newHoldPoint && IsHolding()) LetGo();
    ivyHoldPoint = newHoldPoint;
    if (sequence.IsActive()) {
        sequence.Kill();
        Log("Sequence was active");
    }
    routine.Stop();
    routine = StartRoutine(SwingRoutine(ivyRoot, endPoint, moveToEndPoint, leftHand));
}

// Waits are for the next physics step. The swing never ends by itself: a tap or a revive ends it.
Routine IvyController::SwingRoutine(Ref<SceneObject> ivyRoot, Ref<SceneObject> endPoint, bool moveToEndPoint,
                                    Ref<SceneObject> leftHand) {
    RideHelpers::HoldBody(*rigidbody);
    animator->SetBool(kIvy, true);
    float currentSpeed = ivySpeed;
    float tempacc = ivyAcceleration;
    const float endPointY = Distance(ivyRoot->Position(), endPoint->Position());

    co_await DropToGrabHeight(ivyRoot, leftHand);
    Grab(*leftHand);

    // The push keeps its sign between the limits, so the runner speeds through the bottom, overshoots a
    // limit, is braked and pulled back, and swings from side to side.
    const float topSpeed = kTopSpeedShare * std::abs(ivySpeed);
    while (true) {
        const Vec3 root = ivyRoot->Position();
        const float dt = StepTime();
        const float angle = AngleBetween(root - Object().Position(), kUp);
        if (angle > angleLimit) {
            tempacc = Object().Position().x > root.x ? -ivyAcceleration : ivyAcceleration;
            Log("break");
        }
        Log(angle);
        SwingAbout(root, currentSpeed * dt);
        currentSpeed = std::clamp(currentSpeed + tempacc * dt, -topSpeed, topSpeed);
        Log(currentSpeed);
        if (moveToEndPoint) SlideDown(root, endPointY);
        co_await NextStep();
    }
}

// The paw must hang at least kGrabDepth below the root before it takes the vine.
Routine IvyController::DropToGrabHeight(Ref<SceneObject> ivyRoot, Ref<SceneObject> leftHand) {
    while (leftHand->Position().y + kGrabDepth > ivyRoot->Position().y) {
        rigidbody->MoveTo(rigidbody->Position() + kDown * kDropSpeed * StepTime());
        Log("MovingDown");
        co_await NextStep();
    }
}

// The grab piece comes down the vine into the paw, and moves with it from now on.
void IvyController::Grab(SceneObject& leftHand) {
    ivyHoldPoint->SetPosition(leftHand.Position() + kGripStart);
    ivyHoldPoint->SetParent(leftHand);
    ivyHoldPoint->SetActive(true);
    grip = TweenLocalPosition(*ivyHoldPoint, {}, kGripTime);
}

// About the root, across the course; the runner hangs with its head to the root and faces along the swing.
void IvyController::SwingAbout(Vec3 root, float degrees) {
    SceneObject& runner = Object();
    const Vec3 position = root + Quat::AroundAxis(kSwingAxis, degrees) * (runner.Position() - root);
    runner.SetPosition(position);
    runner.SetRotation(Quat::Between(kUp, Normalized(Vec3{root.x, root.y, position.z} - position)));
    runner.Turn(kQuarterTurn);
}

void IvyController::SlideDown(Vec3 root, float endPointY) {
    const Vec3 position = Object().Position();
    if (Distance(position, root) >= endPointY) return;
    Object().SetPosition(position + Normalized(position - root) * kSlideSpeed * StepTime());
}

void IvyController::OnIvyEnded() {
    routine.Stop();
    LetGo();
    animator->SetBool(kIvy, false);
    Log("IvyEndLook");
    TurnToPlusX();
    rigidbody->SetVelocity(kReleaseVelocity);
    rigidbody->SetUseGravity(true);
    RideHelpers::FreeBody(*rigidbody);
    player->OnIvyEnded();
}

void IvyController::TurnToPlusX() {
    sequence = TweenRotation(Object(), RideHelpers::FacingPlusX(), kTurnTime).OnDone([this] {
        RideHelpers::FacePlusX(Object());
        Log("looked");
    });
}

void IvyController::OnRevive() {
    ModuleController::OnRevive();
    sequence.Kill();
    if (IsHolding()) Detach();
}

bool IvyController::IsHolding() const {
    return ivyHoldPoint && ivyHoldPoint->IsWithin(Object());
}

// Switched off where it is, at the top of the scene; its vine no longer holds on to it.
void IvyController::LetGo() {
    ivyHoldPoint->SetActive(false);
    Detach();
}

void IvyController::Detach() {
    grip.Kill();
    ivyHoldPoint->SetParent(nullptr);
}

void IvyController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Required("ivySpeed", ivySpeed);
    table.Required("ivyAcceleration", ivyAcceleration);
    table.Field("angleLimit", angleLimit);
}

}  // namespace game
