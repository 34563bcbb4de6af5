#include "game/flow/check_game_state.h"
#include "game/flow/revive.h"
#include "game/game_types.h"

namespace game {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<CheckGameState, CheckRevivable, RevivePlayer>();
}

}  // namespace game
