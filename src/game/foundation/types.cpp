#include "game/game_types.h"

namespace game {

void RegisterFoundationTypes(engine::TypeRegistry&) {}

}  // namespace game
