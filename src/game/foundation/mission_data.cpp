/*
 * Loads a mission's star count from the save file when the asset is enabled and writes it back
 * whenever it is set.
 */
#include "game/foundation/mission_data.h"

#include "engine/content/field_table.h"
#include "game/foundation/save_keys.h"

namespace game {

void MissionData::OnEnabled() {
    star_ = SaveFile().Load(SaveKeys::Star(Name()));
}

void MissionData::SetStar(int star) {
    // Nothing is compared with the stored count, so a lower value replaces a higher one.
    SaveFile().Save(SaveKeys::Star(Name()), star);
    star_ = star;
}

void MissionData::Describe(FieldTable& table) {
    table.Field("Icon", Icon);
    table.Field("SceneIndex", SceneIndex);
    table.Field("IngameCoin", IngameCoin);
    table.State("Star", star_);
    table.Field("SceneLabel", SceneLabel);
    table.Field("SceneInfo", SceneInfo);
    table.Field("Type", Type);
}

void BonusMissionData::Describe(FieldTable& table) {
    MissionData::Describe(table);
    table.Field("VideoClip", VideoClip);
}

}  // namespace game
