#include "game/level/triggers/whirl_triggers.h"

#include "engine/content/field_table.h"

namespace game {

// Each pole turns about its own up axis.
void WhirlTrigger::OnFrame() {
    for (const Whirl& whirl : whirls) whirl.Root->Turn({0, speed * whirl.TurnWay * FrameTime(), 0});
}

void WhirlTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<WhirlController>()->OnWhirl(whirls, radius, speed);
    deadTrigger->SetActive(false);
}

void WhirlTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("whirls", whirls);
    table.Field("radius", radius);
    table.Field("speed", speed);
    table.Required("deadTrigger", deadTrigger);
}

// The runner is hung on a pole's catch point, so every pole needs one.
void WhirlTrigger::OnLoaded() {
    if (whirls.empty()) throw ContentError("expected at least one pole in whirls");
    for (const Whirl& whirl : whirls) {
        if (whirl.CatchPoints.empty()) throw ContentError("expected at least one catch point on every pole");
    }
}

}  // namespace game
