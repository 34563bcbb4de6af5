// Seats the runner in a vehicle that drives off along +x, faster and faster. Once past the point from which a
// leap is allowed, a tap throws the runner clear and the empty vehicle rolls on at half speed; either way it
// blows up at its explode point, killing a runner still aboard.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "game/player/module_controller.h"

namespace engine {
class ParticleSystem;
class StateMachine;
}  // namespace engine

namespace game {

// A reference that the receiver cannot do without was empty. `ParamName` names the argument.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(const std::string& paramName)
        : std::invalid_argument("expected a value for " + paramName), paramName_(paramName) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// What one ride needs of its vehicle. It refuses a missing body, explosion or seat, in that order.
class VehicleMetaData {
public:
    VehicleMetaData(float acceleration, float maxSpeed, Ref<RigidBody> rigidbody,
                    Ref<ParticleSystem> particle, Ref<SceneObject> sitPoint, Vec3 expolodePoint,
                    Vec3 minJumpPosition);

    float Acceleration;  // metres per second, gained each second
    float MaxSpeed;      // metres per second
    Ref<RigidBody> Rigidbody;
    Ref<ParticleSystem> Particle;
    Ref<SceneObject> SitPoint;
    // World positions, of which only x counts.
    Vec3 ExpolodePoint;
    Vec3 MinJumpPosition;  // beyond it a tap leaps off, and the level is told so
};

// The vehicle's body is moved by the module, and its colliders are those below it. Nothing here puts the
// vehicle back after a revive.
class SimpleVehicleController final : public ModuleController {
public:
    // Starts a new ride, dropping one under way; it does not look whether the runner is alive.
    void OnVehicle(VehicleMetaData vehicleMetaData);
    void JumpFromVehicle();
    // The vehicle is thrown on and blows up, with the runner if it is still aboard.
    void CarExplosition();
    // The vehicle stays where the ride left it, and slow motion is left to the revive to undo.
    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    void OnInput() override;

    Routine DriveRoutine();
    Routine SitDown();
    Routine IdleMoveRoutine();
    Routine SlowMotionRoutine();
    void IgnoreVehicle();
    void DriveVehicle(float speed);

    Ref<StateMachine> LevelManager;               // hears "TapTutorial"
    Vec3 jumpVelocityMultiplier{0.75f, 0.5f, 0};  // of the vehicle's speed, taken by the leaping runner

    float initialDepth = 0;  // the runner's z at the ride's start, to which the leap takes it back
    float currentSpeed = 0;  // metres per second along +x
    std::optional<VehicleMetaData> vehicleMeta;
    bool timeSlowed = false;  // the level has been told that a tap may leap
    RoutineHandle carRoutine;
    RoutineHandle idleMoveRoutine;
};

}  // namespace game
