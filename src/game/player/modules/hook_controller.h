// The grappling hook. In a hook zone the runner runs on, but a tap throws a rope from its left paw to the
// zone's hook point, and the rope pulls the runner towards the hook until it is past the zone's drop point,
// where it lets go and the runner flies on with the pull's speed.
#pragma once

#include "game/player/module_controller.h"

namespace engine {
class Material;
class StateMachine;
}  // namespace engine

namespace game {

class JumpController;

// In the zone the module is active: taps come here and the runner's own jump is off, but its drive goes on
// until the pull takes the body. One throw for each entry into a zone. Leaving the zone hands the runner back
// at once, but a throw or pull under way goes on, and keeps the runner busy until it has landed.
class HookController final : public ModuleController {
public:
    // The points are read when a tap throws the rope.
    void OnHookZone(Ref<SceneObject> hookPosition, Ref<SceneObject> hookDropPosition);
    void OnHookZoneExit();
    // Throws the rope at the hook point, a world position; the pull lets go past the drop point.
    void OnHook(Vec3 hookPosition, Vec3 hookDropPosition);
    // A throw or pull under way ends without a trace: its rope goes, and the paw is let down.
    void OnRevive() override;

    void Describe(FieldTable& table) override;
    // Where the throw raises the left paw.
    void DrawMarkers(Markers& markers) const override;

private:
    void OnStart() override;
    // Only a tap in the zone, below the drop point and before it, throws the rope.
    void OnInput() override;

    Routine HookRoutine(Vec3 hookPosition, Vec3 hookDropPosition);
    Routine HandIKRoutine();
    void MakeRope(Vec3 hand, Vec3 hookPosition);
    void LayRope(Vec3 centre, float length, Vec3 hookPosition);
    // Answers the speed at which the pull begins, in metres per second.
    float StartPull();
    // One step along the rope. Answers the direction of the pull, and speeds it up.
    Vec3 PullStep(Vec3 hand, Vec3 hookPosition, float& pullSpeed);
    void LetGo(Vec3 velocity);
    // What a throw or pull leaves behind.
    void PutRopeAway();

    float maxHookMoveSpeed = 15;          // metres per second: the pull stops speeding up once it is there
    float hookMoveAcceleration = 50;      // metres per second, gained each second of the pull
    float hookThrowSpeed = 45;            // metres per second at which the thrown rope grows
    Vec3 hookIKOffset{0.4f, 1.4f, 0.2f};  // where the throw raises the left paw, from the runner's feet
    Ref<Material> blackMaterial;          // the rope's
    // Optional: the level's tutorial, told "TapScreen" in a zone and "EndTutorial" at the throw.
    Ref<StateMachine> levelManager;

    Ref<JumpController> jumpController;
    Ref<SceneObject> hookPosition;
    Ref<SceneObject> hookDropPosition;
    Ref<SceneObject> rope;
    RoutineHandle hookRoutine;
    RoutineHandle handIKRoutine;
    bool inHookZone = false;  // in a zone, and its throw not yet used
    bool usingHook = false;   // from the throw until the landing after the pull
};

}  // namespace game
