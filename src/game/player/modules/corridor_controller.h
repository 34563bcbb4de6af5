// Holds the runner to a share of its top speed up to an end point. The runner keeps its body.
#pragma once

#include "game/player/module_controller.h"

namespace game {

class CorridorController final : public ModuleController {
public:
    void OnCorridor(Ref<SceneObject> endPoint, float speed);

private:
    Routine CorridorRoutine(Ref<SceneObject> endPoint, float speed);
};

}  // namespace game
