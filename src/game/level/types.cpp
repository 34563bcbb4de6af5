#include "game/game_types.h"
#include "game/level/coins.h"
#include "game/level/gift_box_manager.h"
#include "game/level/player_level_helper.h"
#include "game/level/revive_manager.h"
#include "game/level/triggers/event_triggers.h"
#include "game/level/triggers/force_trigger.h"
#include "game/level/triggers/obsticle_trigger.h"
#include "game/level/triggers/runner_triggers.h"
#include "game/level/triggers/show_triggers.h"
#include "game/level/triggers/tramboline_trigger.h"
#include "game/level/waypoints.h"

namespace game {

void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<Trigger, Key, Coin, WaypointTrigger>();
    types.Add<ReviveManager, CoinManager, WaypointManager, GiftBoxManager, PlayerLevelHelper>();

    // Triggers that act on the runner
    types
        .Add<BoostTrigger, DepthChangeTrigger, FallTrigger, ForceTrigger, InputTrigger, RagdollDeadTrigger>();
    types.Add<ObsticleSlideZoneTrigger, ObsticleTrigger, TrambolineTrigger, TurnBackTrigger>();
    types.Add<AITeleportTrigger>();

    // Triggers that tell the level of its arrival
    types.Add<AttentionSignTrigger, BrodcastEventTriggger, EventListTrigger, StateMachineTrigger>();
    types.Add<AnimatorTrigger, ArrowTrigger, BossLevelTrigger, CameraTrigger>();
}

}  // namespace game
