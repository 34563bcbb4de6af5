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
#include "game/player/modules/corridor_controller.h"
#include "game/player/modules/velocity_controller.h"
#include "game/player/player.h"
#include "game/player/ragdoll_controller.h"

namespace game {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<Player, JumpController, ColliderController, BoneTrickController, RagdollController>();
    types.Add<InitializeCharacter, ControlCharacter, JumpCharacter>();
    types.Add<AddForce, CheckFlightTime, PlayAudio, PlayVFX, RootMotionPerState, SetParameterAnimator>();
    types.Add<OnAnimatorIKProxy>();

    // Modules
    types.Add<ModuleController, CorridorController, VelocityController>();
}

}  // namespace game
