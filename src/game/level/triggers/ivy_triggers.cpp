/*
 * An admitted entry hands the vine's pieces to the entrant's Player and hides the hanging vine; a
 * revive undoes the hiding and moves the catch point back.
 */
#include "game/level/triggers/ivy_triggers.h"

#include "engine/content/field_table.h"
#include "game/player/player.h"

namespace game {

void IvyTrigger::OnStart() {
    Trigger::OnStart();
    // Only the position is kept, so OnRevive here does not set the catch point's rotation.
    catchPointPosition = catchPoint->Position();
}

void IvyTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<Player>()->OnIvy(root, catchPoint, endPoint, moveToEndPoint);
    visualPin->SetActive(false);
}

void IvyTrigger::OnRevive() {
    Trigger::OnRevive();
    visualPin->SetActive(true);
    catchPoint->SetPosition(catchPointPosition);
}

void IvyTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("root", root);
    table.Required("catchPoint", catchPoint);
    table.Required("visualPin", visualPin);
    table.Required("endPoint", endPoint);
    table.Field("moveToEndPoint", moveToEndPoint);
}

}  // namespace game
