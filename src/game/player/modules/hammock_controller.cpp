#include "game/player/modules/hammock_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

// The swing
constexpr float kSeatBack = -0.175f;         // metres along the seat's forward, where the ride begins
constexpr float kSeatReach = 0.1f;           // metres from the seat at which the runner sits down
constexpr float kSeatPull = 15;              // share of the way to the seat, per second
constexpr float kSwingEnd = 40;              // degrees either way: beyond them the swing is turned back
constexpr float kTopSpeedShare = 1.5f;       // of swingSpeed
constexpr float kHammockSettleTime = 0.25f;  // seconds in which a hammock left behind hangs straight again

// The rocking hammocks
constexpr float kStepOnReach = 0.15f;  // metres from the first hammock at which the runner stands on it
constexpr float kStepOnPull = 10;      // share of the way, per second
constexpr float kHopRange = 2.5f;      // metres: a hammock as far as this is out of reach
constexpr float kHopReach = 0.05f;     // metres from the next hammock at which a hop ends
constexpr float kHopPull = 5;          // share of the way and of the turn, per second

constexpr ParameterId kUseHammock{"UseHammock"};
constexpr ParameterId kHammockPlatform{"HammockPlatform"};
constexpr ParameterId kEnd{"End"};  // set at each end of the swing
constexpr ParameterId kJump{"Jump"};

}  // namespace

// --- The swing

void HammockController::OnSwing(Ref<SceneObject> newHammock, Ref<SceneObject> hammockSitPos) {
    player->CanKick = true;
    hammock = newHammock;
    Activate();
    isSwinging = true;
    routine.Stop();
    routine = StartRoutine(SwingRoutine(hammockSitPos));
}

// Waits are for the next physics step. A tap latched for the rocking hammocks ends the swing where it is, and
// leaves the runner seated until the tap that jumps off.
Routine HammockController::SwingRoutine(Ref<SceneObject> sitPos) {
    RideHelpers::HoldBody(*rigidbody);
    player->Animator()->ResetTrigger(kEnd);
    player->Animator()->SetTrigger(kUseHammock);
    float currentSpeed = swingSpeed;
    float tempacc = swingAcceleration;
    float offset = kSeatBack;
    co_await SitDown(sitPos, offset);

    // Between the ends the swing speeds up to its top speed; beyond either end it is slowed and turned back,
    // and the runner slides along the seat, forward at the front and back at the back.
    const float topSpeed = kTopSpeedShare * std::abs(swingSpeed);
    float angle = 0;
    bool movingForward = true;
    while (!hasInput) {
        const float dt = StepTime();
        if (angle > kSwingEnd) {
            if (movingForward) {
                movingForward = false;
                player->Animator()->SetTrigger(kEnd);
            }
            offset = MoveTowards(offset, 0, dt);
            tempacc = -swingAcceleration;
        } else if (angle < -kSwingEnd) {
            tempacc = swingAcceleration;
            if (!movingForward) {
                movingForward = true;
                player->Animator()->SetTrigger(kEnd);
            }
            offset = MoveTowards(offset, kSeatBack, dt);
        }
        angle += currentSpeed * dt;
        hammock->Turn({-currentSpeed * dt, 0, 0});
        currentSpeed = std::clamp(currentSpeed + tempacc * dt, -topSpeed, topSpeed);
        PlaceOn(*sitPos, sitPos->Forward() * offset);
        co_await NextStep();
    }
}

// Drawn to a point `offset` along the world's x from the seat, and then put on the seat itself.
Routine HammockController::SitDown(Ref<SceneObject> sitPos, float offset) {
    while (true) {
        const Vec3 target = sitPos->Position() + kRight * offset;
        if (Distance(rigidbody->Position(), target) <= kSeatReach) break;
        RideHelpers::PullTowards(*rigidbody, target, StepTime() * kSeatPull);
        co_await NextStep();
    }
    rigidbody->MoveTo(sitPos->Position());
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

void HammockController::JumpOffSwing() {
    routine.Stop();
    RideHelpers::FreeBody(*rigidbody);
    RideHelpers::FacePlusX(*rigidbody);
    Deactivate(true);
    player->Animator()->ResetTrigger(kEnd);
    Sibling<JumpController>()->AirJump(true, 1);
    isSwinging = false;
    TweenLocalRotation(*hammock, Quat{}, kHammockSettleTime);
    player->CanKick = false;
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

// --- The rocking hammocks

void HammockController::OnHammockPlatform(std::vector<Ref<SceneObject>> hammocks) {
    Activate();
    VibrationController::Vibrate(VibrationType::ImpactLight);
    RideHelpers::HoldBody(*rigidbody);
    hammockPlatform = true;
    routine.Stop();
    routine = StartRoutine(PlatformRoutine(std::move(hammocks)));
}

// Waits are for the next physics step. A tap is latched until the next step, which hops on if it can; taps
// during a hop, or while the runner steps on, are dropped.
Routine HammockController::PlatformRoutine(std::vector<Ref<SceneObject>> hammocks) {
    player->Animator()->SetTrigger(kHammockPlatform);
    size_t index = 0;
    co_await StepOn(hammocks[index]);
    hasInput = false;

    while (true) {
        if (hasInput && index + 1 >= hammocks.size()) {
            hasInput = false;
            VibrationController::Vibrate(VibrationType::ImpactLight);
        } else if (hasInput) {
            const float distance = Distance(rigidbody->Position(), hammocks[index + 1]->Position());
            Log(" distance : ", distance);
            const double started = Time().Now();
            if (distance < kHopRange) {
                ++index;
                player->Animator()->SetTrigger(kJump);
                co_await Hop(hammocks[index], started);
            } else {
                hasInput = false;
                VibrationController::Vibrate(VibrationType::ImpactLight);
            }
        }
        PlaceOn(*hammocks[index]);
        co_await NextStep();
    }
}

Routine HammockController::StepOn(Ref<SceneObject> sitPoint) {
    while (Distance(rigidbody->Position(), sitPoint->Position()) > kStepOnReach) {
        RideHelpers::PullTowards(*rigidbody, sitPoint->Position(), StepTime() * kStepOnPull);
        rigidbody->SetRotation(sitPoint->Rotation());
        co_await NextStep();
    }
}

// `started` is the moment of the tap's step, for the log.
Routine HammockController::Hop(Ref<SceneObject> sitPoint, double started) {
    while (Distance(rigidbody->Position(), sitPoint->Position()) > kHopReach) {
        const float fraction = StepTime() * kHopPull;
        RideHelpers::PullTowards(*rigidbody, sitPoint->Position(), fraction);
        rigidbody->SetRotation(Slerp(rigidbody->Rotation(), sitPoint->Rotation(), fraction));
        co_await NextStep();
    }
    Log("Move time : ", Time().Now() - started);
    rigidbody->MoveTo(sitPoint->Position());
    hasInput = false;
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

// --- Both

void HammockController::PlaceOn(const SceneObject& sitPoint, Vec3 offset) {
    rigidbody->MoveTo(sitPoint.Position() + offset);
    rigidbody->SetRotation(sitPoint.Rotation());
}

void HammockController::OnInput() {
    if (isSwinging) {
        JumpOffSwing();
    } else if (hammockPlatform) {
        hasInput = true;
    }
}

// A tap latched before the revive is dropped as well: it would stop the next swing as soon as it began.
void HammockController::OnRevive() {
    ModuleController::OnRevive();
    isSwinging = false;
    hammockPlatform = false;
    hasInput = false;
}

void HammockController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Required("swingSpeed", swingSpeed);
    table.Required("swingAcceleration", swingAcceleration);
    table.State("isSwinging", isSwinging);
    table.State("hammockPlatform", hammockPlatform);
    table.State("hasInput", hasInput);
}

}  // namespace game
