#include "game/flow/check_game_state.h"
#include "game/flow/i18n_text.h"
#include "game/flow/level_end.h"
#include "game/flow/level_selection.h"
#include "game/flow/level_set_up.h"
#include "game/flow/load_level_scene.h"
#include "game/flow/move_particles.h"
#include "game/flow/revive.h"
#include "game/flow/set_level_text.h"
#include "game/flow/single_level_bar.h"
#include "game/flow/ui_coin_collect.h"
#include "game/game_types.h"

namespace game {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<SetLevelSceneIndex, LoadLevelScene, BackToNormalLevel, LoadShaderVariant, InjectUICamera>();
    types.Add<SetLevelText, SetWaypoint, CheckGameState, CheckRevivable, SetLastWaypointIndex>();
    types.Add<CheckPlayerHelp, Tutorial, SetView, ActivateCamera, CameraUpdateTimer>();
    types.Add<ActivateEnvironmentSound, SendEventToArray, SetLevelProgressBar, MovePlayerToExit>();
    types.Add<CollectCoins, LevelSuccessView, CollectTripleCoin, FailView>();
    types.Add<RevivePlayer, ReviveAIs>();
    types.Add<UICoinCollect, MoveParticles, SingleLevelBar, I18NText>();
}

}  // namespace game
