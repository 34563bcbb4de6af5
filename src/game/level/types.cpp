#include "game/game_types.h"

namespace game {

void RegisterLevelTypes(engine::TypeRegistry&) {}

}  // namespace game
