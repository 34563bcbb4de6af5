// The base of the traversal modules: components on the runner that take its body over for a ride.
#pragma once

#include "engine/physics/rigid_body.h"
#include "game/player/player.h"

namespace game {

// A set piece's trigger calls the module's own start operation. The module calls Activate, rides in routines
// of its own, and ends with Deactivate and one take-off of the JumpController.
//
// The runner's flags are not counted: any module's Deactivate clears them, whoever set them.
class ModuleController : public Component {
public:
    // Ends the ride, if there is one. An override calls this first, and then clears its own state.
    virtual void OnRevive();

    void Describe(FieldTable& table) override;

protected:
    ModuleController() = default;

    // An override calls this first.
    void OnStart() override;
    // A tap, while the module is active and listens.
    virtual void OnInput() {}
    virtual void Deactivate(bool resetMovementCommand);
    virtual void Activate();

    Ref<Player> player;
    Ref<RigidBody> rigidbody;

    // What being active means for this module.
    bool blockMovement = true;  // the runner's own movement and jump rest
    bool listenInput = true;
    bool blockJump = false;

    bool activated = false;
    bool hasInput = false;  // for a module that keeps a tap until its next step
};

}  // namespace game
