/*
 * Keeps one index, read from the save file when the asset is enabled and written back by Upgrade.
 * Cost, icon and the right to upgrade all come from NextStep, so they agree on where the ladder
 * ends.
 */
#include "game/foundation/upgrade_data.h"

#include <cstdint>
#include <iterator>

#include "engine/content/field_table.h"
#include "game/foundation/save_keys.h"

namespace game {

void UpgradeItem::Describe(FieldTable& table) {
    table.Field("Cost", Cost);
    table.Field("Icon", Icon);
}

void UpgradeableItemData::OnEnabled() {
    currentIndex = SaveFile().Load(SaveKeys::Index(Name()));
}

// The saved index may be anything, so the step after it is worked out without overflowing.
const UpgradeItem* UpgradeableItemData::NextStep() const {
    const int64_t next = int64_t{currentIndex} + 1;
    // Index -1 leads to step 0. With three steps, index 2 leads to 3, which does not exist.
    if (next < 0 || next >= std::ssize(UpgradeItems)) return nullptr;
    return &UpgradeItems[static_cast<size_t>(next)];
}

int UpgradeableItemData::GetCost() const {
    const UpgradeItem* next = NextStep();
    return next ? next->Cost : -1;
}

Ref<Sprite> UpgradeableItemData::GetIcon() const {
    const UpgradeItem* next = NextStep();
    if (!next) return nullptr;
    // A step without an icon is only logged; the caller gets an empty reference, just as at the
    // top.
    if (!next->Icon) Log("NULLL ICOOOOON");
    return next->Icon;
}

bool UpgradeableItemData::Upgrade() {
    // No coins are taken here. Read GetCost before the call, because afterwards it speaks of the
    // step that follows.
    if (!NextStep()) return false;
    ++currentIndex;
    SaveFile().Save(SaveKeys::Index(Name()), currentIndex);
    return true;
}

void UpgradeableItemData::Describe(FieldTable& table) {
    table.Field("UpgradeItems", UpgradeItems);
    table.State("currentIndex", currentIndex);
}

}  // namespace game
