/*
 * Redraws an upgrade cell from its ladder and a coin total that the caller passes in, so it has to
 * be called again whenever either changes. It reads the ladder but neither spends coins nor climbs
 * it.
 */
#include "game/flow/dogcare/ui_upgradable.h"

#include <cstdint>

#include "engine/content/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/flow/i18n_text.h"
#include "game/foundation/upgrade_data.h"

namespace game {
namespace {

void Show(const Component& component, bool shown) {
    component.Object().SetActive(shown);
}

}  // namespace

void UIUpgradable::Refresh(int coin) {
    if (UpgradeableItem->IsUpgradeable()) {
        const int cost = UpgradeableItem->GetCost();
        // Having exactly the price is enough: 100 coins for a cost of 100 show the price, 99 show
        // the video icon in its place.
        const bool shortOfCoins = coin < cost;
        VideoIcon->SetActive(shortOfCoins);
        Show(*Cost, !shortOfCoins);
        Show(*CoinIcon, !shortOfCoins);
        // The button stays clickable even when coins are short. Finger is left untouched in this
        // branch, so its state is up to the caller.
        Button->SetInteractable(true);
        Show(*UpgradeIcon, true);
        UpgradeIcon->sprite = UpgradeableItem->GetIcon();
        Cost->SetText(Text(cost));
    } else {
        VideoIcon->SetActive(false);
        Show(*Cost, true);
        Show(*CoinIcon, true);
        Button->SetInteractable(false);
        Cost->SetText("MAX");
        Show(*UpgradeIcon, false);
        Show(*Finger, false);
    }
    // The saved stage may be anything, the largest int included.
    lvlText->text = Text(int64_t{UpgradeableItem->GetIndex()} + 1);
}

void UIUpgradable::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("Transforms", Transforms);
    table.Required("UpgradeableItem", UpgradeableItem);
    table.Required("Cost", Cost);
    table.Required("CoinIcon", CoinIcon);
    table.Required("VideoIcon", VideoIcon);
    table.Required("UpgradeIcon", UpgradeIcon);
    table.Required("Button", Button);
    table.Required("lvlText", lvlText);
    table.Required("Finger", Finger);
}

}  // namespace game
