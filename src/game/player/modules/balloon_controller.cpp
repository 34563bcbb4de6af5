#include "game/player/modules/balloon_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "engine/physics/physics.h"
#include "game/foundation/layers.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/jump_controller.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kGroundProbe = 0.2f;  // metres below the feet at which the ride ends
constexpr float kReturnTime = 0.5f;   // seconds for a balloon let go to float back to its height

constexpr ParameterId kFall{"Fall"};
constexpr ParameterId kBalloon{"Balloon"};
constexpr ParameterId kEnd{"End"};

}  // namespace

void BalloonController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

// The runner is thrown forward at its run speed, on top of whatever it had.
void BalloonController::OnBaloon(Ref<SceneObject> newBaloon, float verticalSpeed, float horizontalSpeed) {
    const float speedX = rigidbody->Velocity().x;
    Activate();
    rigidbody->SetVelocity(With(rigidbody->Velocity(), {.x = speedX + player->Speed() * kStepsPerSecond}));
    VibrationController::Vibrate(VibrationType::ImpactLight);
    baloon = newBaloon;
    routine.Stop();
    routine = StartRoutine(BalloonRoutine(verticalSpeed, horizontalSpeed));
}

// Its first pass runs at once, and the others after each physics step.
Routine BalloonController::BalloonRoutine(float verticalSpeed, float horizontalSpeed) {
    TakeBalloon();
    while (!player->IsDead) {
        BringBalloonAlong();
        Damp(verticalSpeed, horizontalSpeed);
        if (IsOverGround()) {
            Land();
            co_return;
        }
        co_await NextStep();
    }
    baloon->SetParent(nullptr);
}

void BalloonController::TakeBalloon() {
    baloon->SetParent(Object());
    player->Animator()->ResetTrigger(kFall);
    player->Animator()->SetTrigger(kBalloon);
    firstY = baloon->Position().y;
}

void BalloonController::BringBalloonAlong() {
    const Vec3 from = baloon->Position();
    const Vec3 to = Object().Position() + offset;
    baloon->SetPosition(from + (to - from) * Clamp01(StepTime() * lerpSpeed));
}

// Gravity acts between two steps, so a factor below 1 gives the fall a top speed.
void BalloonController::Damp(float verticalSpeed, float horizontalSpeed) {
    const auto [x, y, z] = rigidbody->Velocity();
    rigidbody->SetVelocity({x * horizontalSpeed, y * verticalSpeed, z});
}

bool BalloonController::IsOverGround() const {
    return Use<Physics>().CastRay(Object().Position(), kDown, kGroundProbe, kGroundMask).has_value();
}

// The runner simply runs on from where it touches down.
void BalloonController::Land() {
    Deactivate(true);
    baloon->SetParent(nullptr);
    player->Animator()->SetTrigger(kEnd);
    TweenHeight(*baloon, firstY, kReturnTime);
}

// Heard after a death too, which leaves the module active: the balloon is let go, but without a leap.
void BalloonController::OnInput() {
    routine.Stop();
    baloon->SetParent(nullptr);
    TweenPosition(*baloon, With(baloon->Position(), {.y = firstY}), kReturnTime);
    VibrationController::Vibrate(VibrationType::ImpactLight);
    Deactivate(true);
    if (!player->IsDead) jumpController->AirJump(true, 1);
}

void BalloonController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("offset", offset);
    table.Field("lerpSpeed", lerpSpeed);
    table.State("firstY", firstY);
}

}  // namespace game
