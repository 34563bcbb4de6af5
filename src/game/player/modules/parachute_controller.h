// Flies the runner under a parachute along a path that the level lays out: it takes the parachute on its
// back, runs on to the point where it opens it, drops onto the path, glides down it ever faster, and lets go
// at its end.
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

class Player;
class Spline;
struct SplineSample;

// Not a module: Player::OnParachute starts and ends a glide, and while one runs the runner counts as flying,
// which rests its own movement and taps. The parachute needs a rigid body and a collider on its own object;
// it stays where it was let go until something else puts it back.
class ParachuteController final : public Component {
public:
    // `speed` is the run-up's, in metres per physics step; the move point is where the parachute opens.
    void OnParachuteStarted(Ref<SceneObject> parachute, float speed, Ref<Spline> path, Vec3 movePoint);
    // Throws the parachute off and ends the glide.
    void OnParachuteEnded(Ref<SceneObject> parachute);
    // Ends a glide that runs, letting its parachute go. Player::Revive calls it.
    void OnRevive();

    void Describe(FieldTable& table) override;

private:
    // What one glide keeps.
    struct Flight {
        Ref<SceneObject> parachute;
        Ref<Spline> path;
        float length = 0;      // of the path
        Vec3 vel;              // the last way from the runner to the point that it heads for
        float glideSpeed = 0;  // metres per physics step along the path
    };

    void OnStart() override;

    Routine FlyingRoutine(Ref<SceneObject> parachute, float speed, Ref<Spline> path, Vec3 movePoint);
    void TakeOn(SceneObject& parachute);
    void RunOn(float speed);
    void Open(SceneObject& parachute);
    Routine DropOntoPath();
    Routine SlideAlongPath();
    void LeavePath(Vec3 movePoint);
    void HeadFor(const SplineSample& sample, float turnShare, Vec3 goal);

    Vec3 offset;     // the parachute's place on the runner while carried
    Vec3 flyOffset;  // and while open
    // The share of the way to the path's rotation that the runner turns each step.
    float verticalRotationSpeed = 0;
    float verticalMovementSpeed = 0;  // metres per physics step along the path, as the slide begins
    float acceleration = 0;           // per second, towards 1.25 times that

    Ref<Player> player;
    Ref<RigidBody> rigidbody;
    Ref<Animator> animator;
    RoutineHandle routine;
    Flight flight;
};

}  // namespace game
