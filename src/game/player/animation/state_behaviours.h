// Small pieces that the character's animator states carry: a push on the body, the wall-jump landing after a
// long roll, and root motion for the length of one state.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

// Pushes the character's body when its state is entered, in each frame of it, and when it is left.
class AddForce final : public StateBehaviour {
public:
    void Describe(FieldTable& table) override;

    void OnEnter(Animator& animator, StateInfo) override;
    void OnFrame(Animator& animator, StateInfo) override;
    void OnLeave(Animator& animator, StateInfo) override;

    bool ParentHasRigidbody = false;
    bool PushOnEnter = false;  // content's "OnEnter"; the name is taken by the hook
    Vec3 OnEnterForce;
    bool OnUpdate = false;
    Vec3 OnUpdateForce;  // per frame at 60 frames a second; scaled by the frame's time
    bool OnExit = false;
    Vec3 OnExitForce;

private:
    Ref<RigidBody> body;  // found at the first entry
};

// A roll that lasts longer than the animator's "RollTimeTreshold" lands as if from a wall jump.
class CheckFlightTime final : public StateBehaviour {
public:
    // Seconds; also what the threshold goes back to once it has been passed.
    static constexpr float kDefaultTreshold = 0.75f;

    void Verify(const Animator& animator) const override;

    void OnEnter(Animator& animator, StateInfo) override;
    void OnFrame(Animator& animator, StateInfo) override;

private:
    bool wallJumpedValue = false;
    float enterTime = 0;  // seconds in the state
    float treshold = kDefaultTreshold;
};

// Lets its state move the model by root motion, and puts the model back when the state is left.
class RootMotionPerState final : public StateBehaviour {
public:
    void Describe(FieldTable& table) override;

    void OnEnter(Animator& animator, StateInfo) override;
    void OnLeave(Animator& animator, StateInfo) override;

    Vec3 startPos;  // the model's local position on entry
    bool ResetOnExit = true;
    bool ResetToZero = false;
    bool SmoothReset = false;
    float SmoothTime = 0;  // seconds

private:
    Tween reset;
};

}  // namespace game
