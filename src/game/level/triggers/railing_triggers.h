// The top of a railing: it sets the runner sliding down to the railing's end.
#pragma once

#include "game/level/trigger.h"

namespace game {

class RailingTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;  // the runner drops off once it is past this x
};

}  // namespace game
