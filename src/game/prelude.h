// What every game file needs of the engine.
#pragma once

#include "engine/core/listeners.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace game {

using namespace engine;

}  // namespace game
