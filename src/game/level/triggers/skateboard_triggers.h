// The trigger that lends the runner a skateboard for a stretch of street or for a half-pipe, and the one that
// takes it back at the end of the street.
#pragma once

#include "game/level/trigger.h"

namespace game {

// One class for three set pieces: a half-pipe (`isPlatform`), the start of a stretch of street
// (`startSkating`), or its end. A revive puts a street start's board back where it lay; the other two leave
// their boards as they are.
class SkateBoardTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnRevive() override;

    bool startSkating = false;
    Ref<SceneObject> SkateBoard;
    bool isPlatform = false;
    // The half-pipe's: the lip that the runner drops in over, and the far lip. The start point shares its
    // parent with the pipe's collider.
    Ref<SceneObject> platformStartPoint;
    Ref<SceneObject> platformEndPoint;

    // Where the board lay when the scene started.
    Vec3 skateboardPos;
    Quat skateboardRot;
};

}  // namespace game
