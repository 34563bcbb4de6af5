// The upgrade ladder of one part of the dog care center, and how far up it the player has come. The step
// reached lives in the save file under a key formed from the asset's name.
#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace game {

struct UpgradeItem {
    int Cost = 0;  // coins
    Ref<Sprite> Icon;

    void Describe(FieldTable& table);
};

class UpgradeableItemData final : public Asset {
public:
    int GetIndex() const { return currentIndex; }
    // At -1 the player has none of it yet.
    bool HasItem() const { return currentIndex != -1; }
    bool IsUpgradeable() const { return NextStep() != nullptr; }
    // Of the next step; -1 at the top.
    int GetCost() const;
    // Of the next step; none at the top.
    Ref<Sprite> GetIcon() const;
    // Climbs one step and saves it; false at the top.
    bool Upgrade();

    void OnEnabled() override;
    void Describe(FieldTable& table) override;

    // Step 0 first.
    std::vector<UpgradeItem> UpgradeItems;

private:
    // Null when there is none.
    const UpgradeItem* NextStep() const;

    int currentIndex = 0;
};

}  // namespace game
