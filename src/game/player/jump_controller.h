// Every way in which the runner leaves the ground, and the watch for its landing.
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/layers.h"
#include "game/prelude.h"

namespace game {

class Player;

// Where an operation takes `force`, it means "even in mid-air".
class JumpController final : public Component {
public:
    // Both are emptied by every revive.
    Listeners OnJumpListeners;  // ground jumps, small jumps and the water mill's throw
    Listeners OnLandListeners;

    // In the air, from a take-off until the landing. Running off an edge is no take-off.
    bool isJumped() const { return isJumped_; }

    void Initialize(Animator& animator);

    // --- Take-offs

    // From the ground or, failing that, off a wall just ahead. True only for such a bounce.
    bool Jump(bool force, float forceMultiplier);
    bool SmallJump(bool force, float forceMultiplier);
    // With a power of 0 the runner keeps its velocity.
    void AirJump(bool force, float power);
    void OnFall(bool force);
    void OnTramboline(float force);

    // --- Ends of a jump

    void OnObstacle();
    void ResetJump();
    void OnIvy() { ResetJump(); }
    // Lands the runner if there is ground under its feet.
    bool CheckLanded();

    // --- Exits of rides

    void OnIvyEnded();
    void OnSkateboardPlatformEnded(bool success);
    void WallClimbJump(bool autoJump, float force);
    void OnWallRunEnded(bool jump);
    void OnWaterMillEnded(Vec3 dir, float speed);
    void OnZiplineEnd();
    void OnParachuteEnd();

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;

    bool JumpOrBounce(bool force, float forceMultiplier, ParameterId trigger);
    void TakeOff(ParameterId trigger);
    bool HasUnderfoot(LayerMask mask) const;
    bool HasWallAhead() const;
    void SetVerticalVelocity(float velocity);
    void BecomeAirborne();
    void RestartWatch();

    Routine JumpRoutine();
    Routine IvyLeapRoutine();
    Routine WallClimbJumpRoutine(bool autoJump, float force);
    Routine ClearOnLanding(ParameterId flag);

    float jumpForce = 0;        // metres per second, upwards
    float horizontalSpeed = 0;  // a ground jump's speed along +x, as a share of jumpForce
    float wallJumpForce = 0;    // an air jump's speed, as a share of jumpForce

    Ref<Animator> animator;
    Ref<RigidBody> rigidbody;
    Ref<Player> player;
    RoutineHandle routine;         // the landing watch
    LayerMask mask = kCourseMask;  // what a landing may be on
    bool isJumped_ = false;
};

}  // namespace game
