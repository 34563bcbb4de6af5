/*
 * Looks up which timelines loop and ties the asset's fields to content.
 */
#include "game/foundation/dog_timeline_data.h"

#include <algorithm>

#include "engine/content/field_table.h"

namespace game {

// An index that is not listed, even one outside TimelineAssets, gives false.
bool DogTimelineData::IsLoopable(int index) const {
    return std::ranges::find(loopables, index) != loopables.end();
}

void DogTimelineData::Describe(FieldTable& table) {
    table.Field("Type", Type);
    table.Field("TimelineAssets", TimelineAssets);
    table.Field("loopables", loopables);
}

}  // namespace game
