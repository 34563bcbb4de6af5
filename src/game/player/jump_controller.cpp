/*
 * Launches the runner by changing its velocity and firing an animator trigger, then watches for
 * the landing with a short ray cast downwards. One handle holds the watch, so a new take-off
 * replaces the last one's, and ResetJump ends it without reporting a landing. CheckLanded clears
 * isJumped_ and tells the listeners. Exits of rides join the same watch, some after a delay, while
 * the zipline and glider flags are cleared by routines that poll CheckLanded themselves.
 */
#include "game/player/jump_controller.h"

#include "engine/content/field_table.h"
#include "engine/physics/physics.h"
#include "game/foundation/layers.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/player.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kGroundRayHeight = 1;            // metres above the feet
// Cast from 1 metre up, the ray reaches 0.1 metres below the feet.
constexpr float kGroundRayLength = 1.1f;         // metres
constexpr float kWallRayHeights[] = {1, 0.25f};  // metres above the feet
constexpr float kWallRayLength = 0.48f;          // metres
constexpr float kTakeOffTime = 0.3f;             // seconds in which the ground just left is no landing

constexpr float kTrampolineShare = 1.5f;  // of jumpForce
constexpr float kTrampolineDrift = 1;     // metres per second along +x
constexpr float kIvyLeapDelay = 0.1f;     // seconds
constexpr float kIvyLeapShare = 0.75f;    // of jumpForce
constexpr float kPlatformShare = 0.75f;   // of jumpForce
constexpr float kAutoJumpDelay = 0.25f;   // seconds
constexpr Vec3 kWaterMillBias{0.2f, 0.2f, 0};

constexpr ParameterId kJump{"Jump"};
constexpr ParameterId kFastJump{"FastJump"};
constexpr ParameterId kSmallJump{"SmallJump"};
constexpr ParameterId kFall{"Fall"};
constexpr ParameterId kLand{"Land"};
constexpr ParameterId kUsingZipline{"UsingZipline"};
constexpr ParameterId kUsingGlider{"UsingGlider"};

}  // namespace

void JumpController::OnStart() {
    rigidbody = Sibling<RigidBody>();
    player = Sibling<Player>();
    animator = player->Animator();
}

void JumpController::Initialize(Animator& newAnimator) {
    // Ends the watch, and also any delayed leap or flag routine still waiting from before the
    // revive.
    StopAllRoutines();
    isJumped_ = false;
    OnJumpListeners.Clear();
    OnLandListeners.Clear();
    animator = newAnimator;
}

// --- Take-offs

bool JumpController::Jump(bool force, float forceMultiplier) {
    return JumpOrBounce(force, forceMultiplier, force ? kFastJump : kJump);
}

bool JumpController::SmallJump(bool force, float forceMultiplier) {
    return JumpOrBounce(force, forceMultiplier, kSmallJump);
}

bool JumpController::JumpOrBounce(bool force, float forceMultiplier, ParameterId trigger) {
    if (force || (!isJumped_ && HasUnderfoot(kGroundMask))) {
        // With horizontalSpeed 0.5, jumpForce 8 and a multiplier of 1 this adds {4, 8, 0} to the
        // present velocity.
        const Vec3 leap = Vec3{horizontalSpeed, 1, 0} * jumpForce * forceMultiplier;
        rigidbody->AddForce(leap, ForceMode::VelocityChange);
        TakeOff(trigger);
        OnJumpListeners.Invoke();
        return false;
    }
    // Tried in mid-air or when the ground is missing. The bounce ignores the caller's multiplier
    // and trigger, and false can mean either a ground jump or nothing at all.
    if (!HasWallAhead()) return false;
    AirJump(false, 1);
    return true;
}

void JumpController::TakeOff(ParameterId trigger) {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    animator->SetTrigger(trigger);
    BecomeAirborne();
}

void JumpController::AirJump(bool force, float power) {
    // Without force, a runner already in the air keeps its present watch, so the take-off time is
    // not renewed.
    if (!isJumped_ || force) BecomeAirborne();
    // Sets the speed instead of adding to it, so a bounce is as strong in a fall as in a climb.
    if (power != 0) SetVerticalVelocity(jumpForce * wallJumpForce * power);
    animator->SetTrigger(kJump);
    Log("Ula bu çarpıyir");
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

void JumpController::OnFall(bool force) {
    if (isJumped_ && !force) return;
    animator->SetTrigger(kFall);
    BecomeAirborne();
}

void JumpController::OnTramboline(float force) {
    // Cancels the fall first; otherwise its speed would be taken off the bounce. With jumpForce 8
    // and force 1 the runner leaves at 12 upwards.
    SetVerticalVelocity(0);
    Log("Velocity before tramboline : ", rigidbody->Velocity());
    animator->SetTrigger(kFastJump);
    rigidbody->AddForce({kTrampolineDrift, jumpForce * force * kTrampolineShare, 0},
                        ForceMode::VelocityChange);
    BecomeAirborne();
}

bool JumpController::HasUnderfoot(LayerMask mask) const {
    const Vec3 origin = Object().Position() + kUp * kGroundRayHeight;
    return Use<Physics>().CastRay(origin, kDown, kGroundRayLength, mask).has_value();
}

bool JumpController::HasWallAhead() const {
    return std::ranges::any_of(kWallRayHeights, [this](float height) {
        const Vec3 origin = Object().Position() + kUp * height;
        return Use<Physics>().CastRay(origin, Object().Forward(), kWallRayLength, kWallMask).has_value();
    });
}

void JumpController::SetVerticalVelocity(float velocity) {
    rigidbody->SetVelocity(With(rigidbody->Velocity(), {.y = velocity}));
}

// --- Landing

void JumpController::BecomeAirborne() {
    isJumped_ = true;
    RestartWatch();
}

void JumpController::RestartWatch() {
    routine.Stop();
    routine = StartRoutine(JumpRoutine());
}

Routine JumpController::JumpRoutine() {
    animator->ResetTrigger(kLand);
    // Right after a take-off the ray still reaches the ground just left, and would report a
    // landing at once.
    co_await Seconds(kTakeOffTime);
    while (!CheckLanded()) co_await NextFrame();
}

// Does not ask whether the runner was airborne: over ground, each call fires the trigger and the
// listeners. isJumped_ is cleared first, so listeners already see a landed runner.
bool JumpController::CheckLanded() {
    if (!HasUnderfoot(mask)) return false;
    animator->ResetTrigger(kFall);
    animator->SetTrigger(kLand);
    isJumped_ = false;
    OnLandListeners.Invoke();
    return true;
}

void JumpController::OnObstacle() {
    ResetJump();
    animator->ResetTrigger(kLand);
    animator->ResetTrigger(kJump);
}

// Stopping the watch matters: left running, it would later report a landing for a jump that has
// been called off.
void JumpController::ResetJump() {
    routine.Stop();
    isJumped_ = false;
}

// --- Exits of rides

void JumpController::OnIvyEnded() {
    BecomeAirborne();
    StartRoutine(IvyLeapRoutine());
}

// The leap comes 0.1 seconds into the watch's 0.3, so it is under way before the ground is
// checked. It replaces the whole velocity, sideways speed included.
Routine JumpController::IvyLeapRoutine() {
    co_await Seconds(kIvyLeapDelay);
    rigidbody->SetVelocity(kUp * jumpForce * kIvyLeapShare);
}

void JumpController::OnSkateboardPlatformEnded(bool success) {
    if (success) SetVerticalVelocity(jumpForce * kPlatformShare);
    TakeOff(kJump);
}

void JumpController::WallClimbJump(bool autoJump, float force) {
    StartRoutine(WallClimbJumpRoutine(autoJump, force));
}

Routine JumpController::WallClimbJumpRoutine(bool autoJump, float force) {
    animator->SetTrigger(kJump);
    rigidbody->SetVelocity({});
    if (autoJump) co_await Seconds(kAutoJumpDelay);
    rigidbody->SetVelocity(kUp * jumpForce * force);
    // Restarted at the leap, so the wait before an automatic jump does not eat into the take-off
    // time. isJumped_ stays as it was.
    RestartWatch();
}

void JumpController::OnWallRunEnded(bool jump) {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    if (jump) {
        rigidbody->AddForce(kUp * jumpForce, ForceMode::VelocityChange);
        animator->SetTrigger(kFastJump);
    } else {
        player->Move(kFullSpeedAhead);
    }
    // Needed without a jump too, since the runner then drops from the wall and still has to land.
    RestartWatch();
}

void JumpController::OnWaterMillEnded(Vec3 dir, float speed) {
    Log(dir);
    // The bias is added before scaling: dir {0, 1, 0} with jumpForce 8 and speed 1 gives {1.6,
    // 9.6, 0}.
    rigidbody->SetVelocity((dir + kWaterMillBias) * jumpForce * speed);
    TakeOff(kFastJump);
    Log("JUMPED");
    OnJumpListeners.Invoke();
}

void JumpController::OnZiplineEnd() {
    StartRoutine(ClearOnLanding(kUsingZipline));
}

void JumpController::OnParachuteEnd() {
    StartRoutine(ClearOnLanding(kUsingGlider));
}

// Checks from its first pass, with no take-off time, and ends on a landing it finds itself, not on
// one the watch reports.
Routine JumpController::ClearOnLanding(ParameterId flag) {
    while (!CheckLanded()) co_await NextFrame();
    animator->SetBool(flag, false);
}

void JumpController::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("jumpForce", jumpForce);
    table.Field("horizontalSpeed", horizontalSpeed);
    table.Required("wallJumpForce", wallJumpForce);
    table.State("isJumped", isJumped_);
}

}  // namespace game
