#include "game/bonus/bonus_collider_controller.h"

#include "game/bonus/bonus_level_ai.h"
#include "game/bonus/bonus_level_player.h"
#include "game/level/trigger.h"

namespace game {

// Only the first trigger of the object counts, and a rival that carries one is not run down. The trigger is
// told of the runner itself, not of the sensor below it: a set piece that goes for its entrant goes for the
// runner.
void BonusColliderController::OnOverlapBegan(Collider& other) {
    const SceneObject& touched = other.Object();
    if (const Ref<Trigger> trigger = touched.Get<Trigger>()) {
        if (trigger->isPlayerOnlyTrigger()) return;
        const Ref<BonusLevelPlayer> runner = Object().GetAbove<BonusLevelPlayer>();
        trigger->OnTrigger(runner ? runner->Object() : Object());
    } else if (const Ref<BonusLevelAI> rival = touched.Get<BonusLevelAI>()) {
        rival->Die();
    }
}

}  // namespace game
