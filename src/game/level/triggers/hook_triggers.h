// The set piece of a grappling hook: a zone in which a tap throws the runner's rope at the hook point.
#pragma once

#include "game/level/trigger.h"

namespace game {

// It hands the runner its two points on the way in, and hands it back on the way out, even in mid-pull.
class HookTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    bool TriggerExit(SceneObject& leaver) override;
    void Describe(FieldTable& table) override;
    void DrawMarkers(Markers& markers) const override;

private:
    Ref<SceneObject> hookPoint;
    Ref<SceneObject> hookDropPoint;  // the pull lets go once the runner is above it or beyond it
};

}  // namespace game
