// Hangs the runner on a zipline: it reaches up until it touches the cable, slides down the line, and lets go
// just before the end.
#pragma once

#include "game/player/module_controller.h"

namespace game {

class ColliderController;
class JumpController;

// Taps do nothing on the line. While it waits for the cable the module is not active yet: the runner runs and
// jumps as usual, but touches things only with its contact object, and waits on if it never meets the cable.
class ZiplineController final : public ModuleController {
public:
    // The world positions of the line's ends. A ride under way is neither stopped nor refused.
    void OnZipline(Vec3 fromPoint, Vec3 endPoint);
    // The contact object and the pulley are left as they are.
    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;

    Routine RideRoutine(Vec3 dir, Vec3 endPoint);
    Routine ReachForCable(Ref<ColliderController> router);
    // Answers the speed at which the slide begins, in metres per second.
    float HookOn();
    void Slide(Vec3 offset);
    void LetGo(Vec3 velocity);

    Ref<SceneObject>
        ziplineCollider;      // on the runner: it meets the cable, and is where the way left is measured
    Ref<SceneObject> pulley;  // on the runner, and shown on the line
    Ref<JumpController> jumpController;
    bool usingZipline = false;
};

}  // namespace game
