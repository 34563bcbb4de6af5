// The game's classes that content may name. Each folder lists its own in its types.cpp.
#pragma once

#include "engine/content/type_registry.h"

namespace game {

void RegisterFoundationTypes(engine::TypeRegistry& types);
void RegisterPlayerTypes(engine::TypeRegistry& types);
void RegisterLevelTypes(engine::TypeRegistry& types);
void RegisterFlowTypes(engine::TypeRegistry& types);
void RegisterServicesTypes(engine::TypeRegistry& types);
void RegisterAITypes(engine::TypeRegistry& types);
void RegisterBonusTypes(engine::TypeRegistry& types);

inline void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterFoundationTypes(types);
    RegisterPlayerTypes(types);
    RegisterLevelTypes(types);
    RegisterFlowTypes(types);
    RegisterServicesTypes(types);
    RegisterAITypes(types);
    RegisterBonusTypes(types);
}

}  // namespace game
