/*
 * Hands a board to the entrant's SkateBoardController, or ends its ride, with two flags choosing
 * which. The board's pose is saved in OnStart, before a ride can move it, and OnRevive uses that
 * pose to lay a street start's board back.
 */
#include "game/level/triggers/skateboard_triggers.h"

#include "engine/content/field_table.h"
#include "engine/physics/rigid_body.h"
#include "game/player/modules/skateboard_controller.h"

namespace game {

void SkateBoardTrigger::OnStart() {
    Trigger::OnStart();
    if (!SkateBoard) return;
    skateboardPos = SkateBoard->Position();
    skateboardRot = SkateBoard->Rotation();
}

void SkateBoardTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    const Ref<SkateBoardController> skater = entrant.Get<SkateBoardController>();
    // Tested first, so startSkating makes no difference to the entry of a half-pipe.
    if (isPlatform) {
        skater->OnSkateBoardPlatformStarted(SkateBoard, platformStartPoint, platformEndPoint);
    } else if (startSkating) {
        skater->OnSkateBoardStarted(SkateBoard);
    } else {
        skater->OnSkaterBoardEnded(SkateBoard);
    }
}

void SkateBoardTrigger::OnRevive() {
    Trigger::OnRevive();
    if (!startSkating || !SkateBoard) return;
    SkateBoard->Place(skateboardPos, skateboardRot);
    // A kinematic body is not moved by gravity or collisions, so the board stays where it was just
    // placed.
    SkateBoard->Get<RigidBody>()->SetKinematic(true);
    SkateBoard->SetParent(Object().Parent());
}

void SkateBoardTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("startSkating", startSkating);
    table.Field("SkateBoard", SkateBoard);
    table.Field("isPlatform", isPlatform);
    table.Field("platformStartPoint", platformStartPoint);
    table.Field("platformEndPoint", platformEndPoint);
}

}  // namespace game
