/*
 * Lists the level's component types for the type registry, in a single function that holds no
 * state and makes no choices. Each class is passed as a template argument, so the compiler must
 * see its declaration, which is what the long run of includes supplies. A new level type therefore
 * needs two edits here: its header above and its name in one of the calls.
 */
#include "game/game_types.h"
#include "game/level/chain_timeline.h"
#include "game/level/coins.h"
#include "game/level/dog_timeline.h"
#include "game/level/gift_box_manager.h"
#include "game/level/player_level_helper.h"
#include "game/level/revive_manager.h"
#include "game/level/set_pieces/breakable.h"
#include "game/level/set_pieces/crocodile.h"
#include "game/level/set_pieces/ground_yellow_sign.h"
#include "game/level/set_pieces/level_markers.h"
#include "game/level/staged/dog_video_jump.h"
#include "game/level/staged/video_ai.h"
#include "game/level/triggers/ball_roll_triggers.h"
#include "game/level/triggers/balloon_triggers.h"
#include "game/level/triggers/bike_triggers.h"
#include "game/level/triggers/event_triggers.h"
#include "game/level/triggers/force_trigger.h"
#include "game/level/triggers/hammock_triggers.h"
#include "game/level/triggers/hold_jump_triggers.h"
#include "game/level/triggers/hook_triggers.h"
#include "game/level/triggers/horse_jump_triggers.h"
#include "game/level/triggers/ivy_triggers.h"
#include "game/level/triggers/module_triggers.h"
#include "game/level/triggers/obsticle_trigger.h"
#include "game/level/triggers/parachute_triggers.h"
#include "game/level/triggers/pre_tramboline_triggers.h"
#include "game/level/triggers/railing_triggers.h"
#include "game/level/triggers/rental_corridor_trigger.h"
#include "game/level/triggers/rope_triggers.h"
#include "game/level/triggers/runner_triggers.h"
#include "game/level/triggers/show_triggers.h"
#include "game/level/triggers/skateboard_triggers.h"
#include "game/level/triggers/timeline_trigger.h"
#include "game/level/triggers/tramboline_trigger.h"
#include "game/level/triggers/vehicle_triggers.h"
#include "game/level/triggers/velocity_limit_trigger.h"
#include "game/level/triggers/wall_climb_triggers.h"
#include "game/level/triggers/wall_run_triggers.h"
#include "game/level/triggers/water_mill_triggers.h"
#include "game/level/triggers/whirl_triggers.h"
#include "game/level/waypoints.h"

namespace game {

// One call can take several types, and the calls are grouped by what the types do in a level. How
// the names are split over calls within a group carries no meaning of its own.
void RegisterLevelTypes(TypeRegistry& types) {
    // Trigger stands here beside classes derived from it, such as WaypointTrigger. Naming a base
    // does not bring in its derived classes, so each has to be named itself.
    types.Add<Trigger, Key, Coin, WaypointTrigger>();
    // WaypointManager counts the WaypointTrigger components below it, so a level that uses the
    // manager relies on both registrations.
    types.Add<ReviveManager, CoinManager, WaypointManager, GiftBoxManager, PlayerLevelHelper>();

    // Triggers that act on the runner
    types
        .Add<BoostTrigger, DepthChangeTrigger, FallTrigger, ForceTrigger, InputTrigger, RagdollDeadTrigger>();
    // The spellings here, as in BrodcastEventTriggger below, are those of the classes themselves;
    // changing one in this list alone would not compile.
    types.Add<ObsticleSlideZoneTrigger, ObsticleTrigger, TrambolineTrigger, TurnBackTrigger>();
    types.Add<AITeleportTrigger>();

    // Set pieces that are not rides
    types.Add<Crocodile, CrocodileTrigger, Breakable, GroundYellowSign>();
    types.Add<RopeSet, SlidingGround, Wall, ObjectSorter>();

    // Triggers that hand the runner to a ride
    types.Add<HoldJumpTrigger, HorseJumpTrigger>();
    types.Add<PreTrambolineTrigger, RailingTrigger>();
    types.Add<RentalCorridorTrigger>();
    types.Add<ZiplineTrigger>();
    types.Add<ParachuteTrigger>();
    types.Add<VerticalRunTrigger, WallRunTrigger>();
    types.Add<WallClimbTrigger>();
    types.Add<RopeTrigger>();
    types.Add<HammockPlatformTrigger, SwingTrigger>();
    types.Add<IvyTrigger>();
    types.Add<BalloonTrigger, BallRollTrigger>();
    types.Add<SkateBoardTrigger>();
    types.Add<BikeTrigger>();
    // Only the zone is registered here. The WhirlController that it hands the runner to is a
    // module of the player and is not in these lists.
    types.Add<WaterMillTrigger, WhirlTrigger>();
    types.Add<HookTrigger>();
    types.Add<VehicleTrigger>();
    types.Add<VelocityLimitTrigger>();

    // Triggers that tell the level of its arrival
    types.Add<AttentionSignTrigger, BrodcastEventTriggger, EventListTrigger, StateMachineTrigger>();
    types.Add<AnimatorTrigger, ArrowTrigger, BossLevelTrigger, CameraTrigger>();
    types.Add<TimelineTrigger>();

    // Cut scenes
    types.Add<ChainTimeline, DogTimeline>();

    // Characters of staged scenes
    types.Add<VideoAI, DogVideoJump>();
}

}  // namespace game
