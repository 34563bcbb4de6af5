// Puts the runner on a bicycle that stands in the level: it grabs the bike as it passes, runs on with it to
// the mount point, hops on and rides on at its own speed, the bike under it following the ground. An end
// zone, a tap past the drop point or a death ends the ride and throws the bike away; a ride that ends alive
// jumps off.
#pragma once

#include <optional>

#include "game/player/module_controller.h"

namespace game {

class JumpController;

// Unlike most rides it leaves the runner's own drive running and takes only its jump. The bike needs a rigid
// body and a collider on its own object, and is built facing its local +z with its origin on the ground under
// the saddle. It is carried as a child of the runner.
class BikeController final : public ModuleController {
public:
    // The move point is where the runner gets on. A looping ride (`isHorizontal`) carries the bike at
    // `offset` under the runner; an ordinary one lays it on the ground beneath it at every step. A tap may
    // get off from 0.25 s into the ride, past the drop point when there is one, whatever the trigger's
    // droppable flag says. A ride already under way is not stopped.
    void OnBikeStarted(Ref<SceneObject> newBike, Vec3 movePoint, bool isHorizontal, bool isDroppable,
                       std::optional<Vec3> newDroppablePoint);
    // Throws the bike away and, unless the runner is dead, jumps off. Nothing happens while no ride is on.
    void OnBikeEnded(bool isDead);
    // The bike is left where the ride had it; its trigger puts it back.
    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    // The ground under the runner, and the runner's rotation tilted to stand on it.
    struct Ground {
        Vec3 point;
        Quat rotation;
    };

    void OnStart() override;
    void OnInput() override;

    Routine CyclingRoutine(Ref<SceneObject> newBike, Vec3 movePoint, bool isHorizontal);
    void HandOver(Ref<SceneObject> newBike);
    Routine Mount(bool isHorizontal);
    Routine Settle(bool isHorizontal);
    Routine Ride(bool isHorizontal);
    Routine RollOnLandingRoutine();
    void JumpOff();

    std::optional<Ground> GroundBelow(float rayLength) const;
    SceneObject& Model() const;

    Vec3 offset;          // looping: the bike's local position; ordinary: its offset from the ground below
    Vec3 RunOffset;       // the bike's local position while the runner runs on with it to the move point
    Vec3 JumpOffset;      // and while it gets on
    float jumpForce = 1;  // of the jump that ends a ride
    bool absoluteVerticalJumpVelocity = false;  // a runner that is falling then jumps from a standstill

    Ref<SceneObject> bike;
    Ref<JumpController> jumpController;
    bool isDroppable = false;            // a tap may get off
    std::optional<Vec3> droppablePoint;  // and only beyond its x
    RoutineHandle routine;
};

}  // namespace game
