// Points for each dog: a data asset of the dog's own.
#pragma once

#include <vector>

#include "game/ai/ai.h"
#include "game/foundation/data_asset.h"

namespace game {

// An asset cannot name scene objects, so content can only leave it empty; code fills it while the game runs.
using AIVector3Dictionary = SerializedDictionary<Ref<AI>, std::vector<Vec3>>;

class AIVector3DictionaryData final : public DataAsset<AIVector3Dictionary> {};

}  // namespace game
