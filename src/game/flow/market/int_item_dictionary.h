// Market cells by number: a data asset of cells of its own.
#pragma once

#include "game/flow/market/ui_item.h"
#include "game/foundation/data_asset.h"

namespace game {

// An asset cannot name scene objects, so content can only leave it empty; code fills it while the game runs.
using IntItemDictionary = SerializedDictionary<int, Ref<UIItem>>;

class IntUIItemDictionaryData final : public DataAsset<IntItemDictionary> {};

}  // namespace game
