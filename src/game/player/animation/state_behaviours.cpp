/*
 * Three independent state behaviours: one pushes a rigid body, one raises a flag after enough time
 * in the state, and one turns root motion on for the length of the state. Each takes what it needs
 * from the animator on entry and keeps it in members for the later frames or the exit.
 */
#include "game/player/animation/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "game/player/animator_parameters.h"

namespace game {
namespace {

constexpr float kForceFrameRate = 60;  // frames per second at which OnUpdateForce is pushed once a frame

constexpr ParameterId kRollTimeTreshold = "RollTimeTreshold";

}  // namespace

// --- AddForce

void AddForce::OnEnter(Animator& animator, StateInfo) {
    // Looked up at the first entry and kept. The frame and leave handlers test body because it is
    // null until then.
    if (!body) {
        const SceneObject& holder = ParentHasRigidbody ? *animator.Object().Parent() : animator.Object();
        body = holder.Get<RigidBody>();
    }
    if (PushOnEnter) body->AddForce(OnEnterForce);
}

void AddForce::OnFrame(Animator&, StateInfo) {
    // Scales the push by frame time: at 60 frames per second the factor is 1, at 30 it is 2, so
    // the sum over a second stays the same.
    if (body && OnUpdate) body->AddForce(OnUpdateForce * FrameTime() * kForceFrameRate);
}

void AddForce::OnLeave(Animator&, StateInfo) {
    if (body && OnExit) body->AddForce(OnExitForce);
}

void AddForce::Describe(FieldTable& table) {
    table.Field("ParentHasRigidbody", ParentHasRigidbody);
    // The content name differs from the member's because OnEnter is already the name of the
    // method.
    table.Field("OnEnter", PushOnEnter);
    table.Field("OnEnterForce", OnEnterForce);
    table.Field("OnUpdate", OnUpdate);
    table.Field("OnUpdateForce", OnUpdateForce);
    table.Field("OnExit", OnExit);
    table.Field("OnExitForce", OnExitForce);
}

// --- CheckFlightTime

void CheckFlightTime::OnEnter(Animator& animator, StateInfo) {
    enterTime = 0;
    wallJumpedValue = animator.GetBool(parameter::kWallJumped);
    treshold = animator.GetFloat(kRollTimeTreshold);
}

void CheckFlightTime::OnFrame(Animator& animator, StateInfo) {
    // Once the flag is up, whether from before the entry or raised below, the rest of the state
    // does nothing.
    if (wallJumpedValue) return;
    enterTime += FrameTime();
    if (enterTime <= treshold) return;
    wallJumpedValue = true;
    animator.SetBool(parameter::kWallJumped, true);
    // A threshold written for one flight is used up here; the next entry reads the default unless
    // another is written first.
    animator.SetFloat(kRollTimeTreshold, kDefaultTreshold);
}

void CheckFlightTime::Verify(const Animator& animator) const {
    animator.RequireParameter(parameter::kWallJumped, ParameterKind::Bool);
    animator.RequireParameter(kRollTimeTreshold, ParameterKind::Float);
}

// --- RootMotionPerState

void RootMotionPerState::OnEnter(Animator& animator, StateInfo) {
    SceneObject& model = animator.Object();
    startPos = ResetToZero ? Vec3{} : model.LocalPosition();
    animator.SetRootMotion(true);
    // A reset still running from the last exit would go on moving the model under root motion, so
    // it is ended and the model put at its local origin at once.
    if (SmoothReset && reset.IsActive()) {
        reset.Kill();
        model.SetLocalPosition({});
    }
}

void RootMotionPerState::OnLeave(Animator& animator, StateInfo) {
    SceneObject& model = animator.Object();
    if (ResetOnExit) {
        if (SmoothReset) {
            // Kept so that the next entry can cut it short.
            reset = TweenLocalPosition(model, startPos, SmoothTime);
        } else {
            model.SetLocalPosition(startPos);
        }
        // Rotation snaps back at once even when the position is eased.
        model.SetLocalRotation({});
    }
    animator.SetRootMotion(false);
}

void RootMotionPerState::Describe(FieldTable& table) {
    table.Field("ResetOnExit", ResetOnExit);
    table.Field("ResetToZero", ResetToZero);
    table.Field("SmoothReset", SmoothReset);
    table.Field("SmoothTime", SmoothTime);
}

}  // namespace game
