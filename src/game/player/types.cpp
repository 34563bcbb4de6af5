/*
 * Enters the runner's components, modules and machine actions in the type registry that the caller
 * passes in. It is one function with no state of its own: the types are given as template
 * arguments, and no objects of them are made here. A new type needs its header above and its name
 * in one of the lists.
 */
#include "game/game_types.h"
#include "game/player/actions.h"
#include "game/player/animation/on_animator_ik_proxy.h"
#include "game/player/animation/play_audio.h"
#include "game/player/animation/play_vfx.h"
#include "game/player/animation/set_parameter_animator.h"
#include "game/player/animation/state_behaviours.h"
#include "game/player/bone_trick_controller.h"
#include "game/player/collider_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ball_roll_controller.h"
#include "game/player/modules/balloon_controller.h"
#include "game/player/modules/bike_controller.h"
#include "game/player/modules/corridor_controller.h"
#include "game/player/modules/hammock_controller.h"
#include "game/player/modules/hold_jump_controller.h"
#include "game/player/modules/hook_controller.h"
#include "game/player/modules/horse_jump_controller.h"
#include "game/player/modules/ivy_controller.h"
#include "game/player/modules/parachute_controller.h"
#include "game/player/modules/pre_tramboline_controller.h"
#include "game/player/modules/railing_controller.h"
#include "game/player/modules/rope_climb_controller.h"
#include "game/player/modules/simple_vehicle_controller.h"
#include "game/player/modules/skateboard_controller.h"
#include "game/player/modules/velocity_controller.h"
#include "game/player/modules/wall_climb_controller.h"
#include "game/player/modules/wall_run_controller.h"
#include "game/player/modules/water_mill_controller.h"
#include "game/player/modules/whirl_controller.h"
#include "game/player/modules/zipline_controller.h"
#include "game/player/player.h"
#include "game/player/ragdoll_controller.h"
#include "game/player/screen_space_wind_vfx.h"

namespace game {

void RegisterPlayerTypes(TypeRegistry& types) {
    // RagdollController brings its own field table: its Describe names the camera, the player flag
    // and the converted state. The bones and colliders are not in it, because Initialize finds
    // them again from the model.
    types.Add<Player, JumpController, ColliderController, BoneTrickController, RagdollController>();
    types.Add<InitializeCharacter, ControlCharacter, JumpCharacter>();
    types.Add<AddForce, CheckFlightTime, PlayAudio, PlayVFX, RootMotionPerState, SetParameterAnimator>();
    types.Add<OnAnimatorIKProxy>();

    // Modules
    types.Add<HoldJumpController, HorseJumpController>();
    // No include above bears ModuleController's name, so its declaration comes in through another
    // header. The same goes for AddForce, CheckFlightTime and RootMotionPerState. Check for such
    // types before dropping an include that looks unneeded.
    types.Add<ModuleController, CorridorController, VelocityController, ZiplineController>();
    types.Add<PreTrambolineController, RailingController>();
    types.Add<WallRunController>();
    types.Add<WallClimbController>();
    types.Add<RopeClimbController>();
    // ScreenSpaceWindVFX has empty methods, yet it is registered like the rest, since the runner's
    // template carries it.
    types.Add<ParachuteController, ScreenSpaceWindVFX>();
    types.Add<HammockController>();
    types.Add<IvyController>();
    types.Add<BalloonController, BallRollController>();
    types.Add<SkateBoardController>();
    types.Add<BikeController>();
    types.Add<WaterMillController, WhirlController>();
    types.Add<HookController>();
    types.Add<SimpleVehicleController>();
}

}  // namespace game
