#include "game/level/triggers/balloon_triggers.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "game/player/modules/balloon_controller.h"

namespace game {
namespace {

constexpr ParameterId kBalloonCatch{"BalloonCatch"};

}  // namespace

void BalloonTrigger::OnStart() {
    Trigger::OnStart();
    baloonPos = baloon->Position();
}

void BalloonTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<BalloonController>()->OnBaloon(baloon, verticalLoweringSpeed, horizontalLoweringSpeed);
    animator->SetTrigger(kBalloonCatch);
}

// A balloon let go shortly before is still floating back up, and would float away from here again.
void BalloonTrigger::OnRevive() {
    Trigger::OnRevive();
    KillTweensOf(*baloon);
    baloon->SetParent(Object());
    baloon->SetPosition(baloonPos);
}

void BalloonTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("verticalLoweringSpeed", verticalLoweringSpeed);
    table.Field("horizontalLoweringSpeed", horizontalLoweringSpeed);
    table.Required("baloon", baloon);
    table.Required("animator", animator);
}

// A share above 1 would make the runner gather speed at every step.
void BalloonTrigger::OnLoaded() {
    for (const float share : {verticalLoweringSpeed, horizontalLoweringSpeed}) {
        if (share < 0 || share > 1) throw ContentError("expected lowering speeds from 0 to 1");
    }
}

}  // namespace game
