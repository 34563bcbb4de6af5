#include "game/player/modules/wall_climb_controller.h"

#include "engine/content/field_table.h"
#include "game/foundation/scene_object_extensions.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/animation/on_animator_ik_proxy.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kGrabDistance = 0.25f;     // metres from the hold, in its plane, at which the approach ends
constexpr float kApproachStride = 2;       // of the top speed, each step
constexpr float kMostApproachTime = 0.5f;  // seconds
constexpr float kModelApproachRate = 1;    // share of the way to the hold, per second
constexpr float kHangRate = 1;             // share of the way to the hold, per second
constexpr float kModelHangRate = 2;        // share of the way to the hold, per second
constexpr float kReachRate = 3;            // share of the way to a limb's target, per second
constexpr float kHandBackDelay = 0.25f;    // seconds from the release

constexpr ParameterId kWaitOnWall{"WaitOnWall"};
constexpr ParameterId kWallJump{"WallJump"};

}  // namespace

void WallClimbController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

void WallClimbController::OnWallClimb(Vec3 grabPos, bool autoJump, float jumpForce,
                                      std::vector<AnimatorIKPack> animatorIKs) {
    StartRoutine(ClimbRoutine(grabPos, autoJump, jumpForce, std::move(animatorIKs)));
}

// A tap only lets go of the hold, and the climb's routine finds it let go after the next physics step. Before
// the grab it keeps the runner from hanging at all; after the release it changes nothing.
void WallClimbController::OnInput() {
    WaitingOnWall = false;
}

// Waits are for the next physics step unless they say otherwise.
Routine WallClimbController::ClimbRoutine(Vec3 grabPos, bool autoJump, float jumpForce,
                                          std::vector<AnimatorIKPack> animatorIKs) {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    WaitingOnWall = !autoJump;
    player->Animator()->SetBool(kWaitOnWall, !autoJump);
    isClimbing = true;
    Activate();
    Log("Grabbable");

    co_await Approach(grabPos);
    Grab(animatorIKs);
    co_await Hang(grabPos);
    Release(grabPos, autoJump, jumpForce);

    co_await Seconds(kHandBackDelay);
    player->Animator()->SetBool(kWaitOnWall, false);
    isClimbing = false;
    Deactivate(true);
}

// Twice the run's stride each step, the first at once, until the hold is near or half a second is up. The
// body's depth counts for nothing in the test of nearness.
Routine WallClimbController::Approach(Vec3 grabPos) {
    float t = 0;
    while (Distance(With(rigidbody->Position(), {.z = grabPos.z}), grabPos) > kGrabDistance) {
        rigidbody->SetVelocity({});
        const Vec3 position = rigidbody->Position();
        rigidbody->MoveTo(position + Normalized(grabPos - position) * kApproachStride * player->Speed());
        DrawModelTowards(grabPos, kModelApproachRate);
        t += StepTime();
        if (t > kMostApproachTime) co_return;
        co_await NextStep();
    }
}

// A runner that waits for a tap reaches for the limb targets, if it has any.
void WallClimbController::Grab(const std::vector<AnimatorIKPack>& animatorIKs) {
    Log("GrabbedEnded");
    player->Animator()->SetTrigger(kWallJump);
    if (!WaitingOnWall || animatorIKs.empty()) return;
    OnAnimatorIKProxy& relay = SceneObjectExtensions::GetOrAddComponent<OnAnimatorIKProxy>(Model());
    ikRoutine = StartRoutine(ReachRoutine(relay, animatorIKs));
}

// Gravity pulls the held body down in each step, and the pull back up holds it a little below the hold.
Routine WallClimbController::Hang(Vec3 grabPos) {
    while (WaitingOnWall) {
        rigidbody->SetVelocity({});
        RideHelpers::PullTowards(*rigidbody, grabPos, Clamp01(StepTime() * kHangRate));
        DrawModelTowards(grabPos, kModelHangRate);
        co_await NextStep();
    }
}

void WallClimbController::Release(Vec3 grabPos, bool autoJump, float jumpForce) {
    ikRoutine.Stop();
    Model().SetLocalPosition({});
    rigidbody->MoveTo(grabPos);
    if (!autoJump) VibrationController::Vibrate(VibrationType::ImpactLight);
    jumpController->WallClimbJump(autoJump, jumpForce);
}

// Each frame every limb closes a share of the way from its last goal, or from where the clip put it, to its
// target. The relay holds the goals for the next IK pass.
Routine WallClimbController::ReachRoutine(Ref<OnAnimatorIKProxy> relay,
                                          std::vector<AnimatorIKPack> animatorIKs) {
    while (true) {
        const Animator& animator = *player->Animator();
        const float share = Clamp01(FrameTime() * kReachRate);
        for (const AnimatorIKPack& pack : animatorIKs) {
            if (!pack.Transform) continue;
            relay->PlaceIK(pack.Bone,
                           Lerp(animator.IKPosition(pack.Bone), pack.Transform->Position(), share));
        }
        co_await NextFrame();
    }
}

void WallClimbController::DrawModelTowards(Vec3 grabPos, float rate) {
    SceneObject& model = Model();
    const Vec3 position = model.Position();
    model.SetPosition(Lerp(position, With(grabPos, {.y = position.y}), Clamp01(StepTime() * rate)));
}

SceneObject& WallClimbController::Model() const {
    return player->Animator()->Object();
}

void WallClimbController::OnRevive() {
    ModuleController::OnRevive();
    WaitingOnWall = false;
    isClimbing = false;
}

void WallClimbController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.State("WaitingOnWall", WaitingOnWall);
    table.State("isClimbing", isClimbing);
}

}  // namespace game
