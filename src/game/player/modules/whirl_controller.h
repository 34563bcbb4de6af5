// Swings the runner round a chain of spinning poles: it hangs on one and circles it, a tap while it swings
// out ahead of its pole flings it to the next, one while it swings out behind to the one before, and a tap
// ahead of the last pole lets go.
#pragma once

#include <vector>

#include "game/player/module_controller.h"

namespace game {

// One pole of a whirl. The runner circles the pole's position about the vertical, at the speed of the whirl
// times `TurnWay`.
struct Whirl {
    Ref<SceneObject> Root;
    std::vector<Ref<SceneObject>> CatchPoints;  // where the runner hangs on, at the height of the Root
    float TurnWay = 0;                          // below zero the runner swings the other way, mirrored

    void Describe(FieldTable& table);
};

// A tap counts only half a second after the last one that counted, or after the catch. It is acted on at the
// next physics step: out ahead of the pole (within 40 degrees of +x) or out behind it (within 40 degrees of
// -x); anywhere else it is dropped. Behind the first pole it waits until the runner has swung out of that
// window. The tap that lets go stays latched, so the next ride acts on it at its first step. A revive,
// through the base, hands the runner back by Deactivate.
class WhirlController final : public ModuleController {
public:
    // The poles in chain order; `speed` is in degrees a second, and `radius` is the set piece's own.
    void OnWhirl(std::vector<Whirl> whirls, float radius, float speed);

    void Describe(FieldTable& table) override;

private:
    void OnInput() override;
    // Lets go: the runner falls from where it is, facing +x, and runs on when it lands.
    void Deactivate(bool resetMovementCommand) override;

    struct Swing {
        std::vector<Whirl> whirls;
        float speed = 0;
        size_t index = 0;  // of the pole the runner is on, or flies to
        Ref<SceneObject> root;
        Ref<SceneObject> target;  // the catch point
        bool inFlight = false;
    };

    Routine SwingRoutine(Swing swing);
    void Circle(const Swing& swing);
    void Fly(Swing& swing);
    // False once the runner has let go.
    bool TakeTap(Swing& swing);
    void FlyTo(Swing& swing, size_t index);
    void DropTap();
    void FaceRoot(const SceneObject& root);

    double lastInput = 0;  // game seconds, of the last tap that counted
};

}  // namespace game
