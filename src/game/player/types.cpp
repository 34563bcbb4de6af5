#include "game/game_types.h"

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry&) {}

}  // namespace game
