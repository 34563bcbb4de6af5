/*
 * Drives the market screens as machine actions that read and change shared cells, items, save data
 * and data assets. Each action does its work in OnEnter and calls Finish on every path, so the
 * machine can move on. The two initializers hand the machine, events and clicked-cell variable to
 * the cells; after a click, the other actions find the cell through that variable. Cells draw
 * themselves from their item, so an action changes the item first and then calls Refresh or
 * Select. Chosen outfits are saved by item name, while dogs go into two lists that hold the usable
 * ones.
 */
#include "game/flow/market/market_actions.h"

#include "engine/animation/spine_sway.h"
#include "engine/audio/audio_source.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/flow/market/ui_item.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/save_keys.h"
#include "platform/analytics.h"

namespace game {
namespace {

// Every object passed in must carry a UIItem, because the component is dereferenced at once.
UIItem& CellOf(const Ref<SceneObject>& object) {
    return *object->Get<UIItem>();
}

const MarketItemData& ItemOf(const Ref<SceneObject>& cell) {
    return *CellOf(cell).MarketItem();
}

// The selected event goes in as the cell's first event, the one sent both by a click on the cell
// and by its video button.
void SetUpCells(const std::vector<Ref<SceneObject>>& cells, const MachineEvent& selected,
                const MachineEvent& unlockWithCoin, const ObjectVariable& clicked, StateMachine& machine) {
    for (const Ref<SceneObject>& cell : cells)
        CellOf(cell).Initialize(selected, unlockWithCoin, clicked, machine);
}

void SendDesignEvent(const MarketItemData& item) {
    Use<platform::DesignAnalytics>().SendDesignEvent(item.Name());
}

}  // namespace

// --- MarketCells

void MarketCells::DescribeCells(FieldTable& table) {
    table.Required("MarketItems", MarketItems);
    table.Field("SelectedEvent", SelectedEvent);
    table.Field("UnlockWithCoinEvent", UnlockWithCoinEvent);
    table.Field("SelecetedItem", SelecetedItem);
    table.Required("ClickedItem", ClickedItem);
    table.Required("Default", Default);
    table.Field("SelectedIcon", SelectedIcon);
    table.Field("SaveKey", SaveKey);
}

// --- InitializeDogItems

void InitializeDogItems::OnEnter() {
    const std::vector<Ref<SceneObject>> cells = MarketItems.Get();
    // This has to come before any Select: Initialize ends in a Refresh that hides the selection
    // mark.
    SetUpCells(cells, SelectedEvent, UnlockWithCoinEvent, ClickedItem, Machine());

    // Only the presence of the key counts here; its stored value is not read.
    if (!SaveFile().KeyExists(platform::SaveKey<bool>{SaveKey})) {
        Log("Key does not exist");
        UnlockDefault();
        return Finish();
    }

    std::vector<Ref<Template>> templates;
    std::vector<Ref<MarketItemData>> items;
    bool anyUnlocked = false;
    for (const Ref<SceneObject>& cell : cells) {
        const Ref<MarketItemData>& item = CellOf(cell).MarketItem();
        if (!item->isUnlocked()) continue;
        // An unlocked dog still on offer is marked as selected but kept out of the lists. With one
        // dog locked, a second owned and a third on offer, the lists hold the second alone, and
        // SelecetedItem ends as the third, the last unlocked cell.
        if (IsUsable(*item)) {
            templates.push_back(item->SceneObject());
            items.push_back(item);
        }
        CellOf(cell).Select();
        SelecetedItem.Set(cell);
        anyUnlocked = true;
    }
    DogProxy->SetData(std::move(templates));
    DogMarketItemProxy->SetData(std::move(items));

    // The fallback follows the two SetData calls, since UnlockDefault puts the default dog into
    // DogProxy and an empty list set afterwards would wipe it out.
    if (!anyUnlocked) {
        Log("Could not found");
        UnlockDefault();
    }
    Finish();
}

// The item list is left as it is.
void InitializeDogItems::UnlockDefault() {
    Log("Default is unlocked");
    // Unlocking comes before Select below, which redraws the cell from its item and would
    // otherwise show it locked.
    Default->MarketItem()->Unlock();
    SaveFile().Save(platform::SaveKey<bool>{SaveKey}, true);
    DogProxy->SetData({Default->MarketItem()->SceneObject()});
    Default->Select();
    SelecetedItem.Set(Default->Object());
}

void InitializeDogItems::Describe(FieldTable& table) {
    table.Required("DogMarketItemProxy", DogMarketItemProxy);
    table.Required("DogProxy", DogProxy);
    DescribeCells(table);
}

// --- InitializeMarket

void InitializeMarket::OnEnter() {
    // Flattens the pages into one list in page order: pages of six and four cells give ten cells,
    // the second page starting at position 6.
    std::vector<Ref<SceneObject>> cells;
    for (const Ref<SceneObject>& page : MarketPages) {
        for (const Ref<SceneObject>& cell : page->Children()) cells.push_back(cell);
    }
    MarketItems.Set(cells);
    SetUpCells(cells, SelectedEvent, UnlockWithCoinEvent, ClickedItem, Machine());

    const platform::SaveKey<std::string> key{SaveKey};
    if (SaveFile().KeyExists(key)) {
        const std::string saved = SaveFile().Load(key);
        // Items are matched by name and the first match wins, so names should be unique. A renamed
        // item no longer matches an old save and leads to the default outfit.
        const auto match =
            std::ranges::find_if(cells, [&](const auto& cell) { return ItemOf(cell).Name() == saved; });
        if (match != cells.end()) {
            UIItem& cell = CellOf(*match);
            Proxy->SetData(cell.MarketItem()->SceneObject());
            cell.Select();
            // Select shows the mark only if showSelectedIcon is set; this line shows it for the
            // restored outfit in either case.
            cell.SelectedMark->Object().SetActive(true);
            SelecetedItem.Set(*match);
            Log("Selected : ", saved, " selected icon : ", cell.SelectedMark->Object().Name());
            return Finish();
        }
        Log("Could not found");
    } else {
        Log("Key does not exist");
    }
    // Reached both when nothing was saved and when the saved name matches no cell. In the second
    // case the saved name is overwritten with the default's.
    UnlockDefault();
    Finish();
}

void InitializeMarket::UnlockDefault() {
    Log("Default is unlocked");
    const Ref<MarketItemData>& item = Default->MarketItem();
    item->Unlock();
    SaveFile().Save(platform::SaveKey<std::string>{SaveKey}, item->Name());
    Proxy->SetData(item->SceneObject());
    Default->Select();
    Default->SelectedMark->Object().SetActive(true);
    SelecetedItem.Set(Default->Object());
}

void InitializeMarket::Describe(FieldTable& table) {
    table.Required("Proxy", Proxy);
    table.Required("MarketPages", MarketPages);
    DescribeCells(table);
}

// --- SetPreview

void SetPreview::OnEnter() {
    SceneObject& place = *PreviewPosition.Get();
    // Clears the earlier preview, so that models do not pile up at the same place.
    for (const Ref<SceneObject>& old : place.Children()) old->Destroy();
    PreviewCamera->SetActive(true);

    const MarketItemData& item = ItemOf(ClickedObject.Get());
    SceneObject& model = item.SceneObject()->Instantiate(place.Position(), {}, place);
    // Resets the rotation relative to the preview position, so that the model follows the way that
    // object is turned.
    model.SetLocalRotation({});
    // The model stands still, and hears nothing.
    if (const Ref<SpineSway> sway = model.Get<SpineSway>()) sway->SetEnabled(false);
    if (const Ref<AudioListener> listener = model.Get<AudioListener>()) listener->Destroy();

    DogPreviewSprite->SetActive(true);
    OutfitPreviewSprite->SetActive(true);
    // The label is optional twice over: the variable may be unset, or set but hold no object.
    if (MarketLabel.IsSet() && MarketLabel.Get()) MarketLabel->Get<TextLabel>()->text = item.MarketName();
    Finish();
}

void SetPreview::Describe(FieldTable& table) {
    table.Required("ClickedObject", ClickedObject);
    table.Required("PreviewPosition", PreviewPosition);
    table.Required("PreviewCamera", PreviewCamera);
    table.Required("DogPreviewSprite", DogPreviewSprite);
    table.Required("OutfitPreviewSprite", OutfitPreviewSprite);
    table.Field("MarketLabel", MarketLabel);
}

// --- SelectItem

void SelectItem::OnEnter() {
    // Choosing the current outfit again neither saves nor sends the change event.
    if (ClickedItem.Get() == SelectedItem.Get()) return Finish();
    UIItem& clicked = CellOf(ClickedItem.Get());
    const MarketItemData& item = *clicked.MarketItem();
    if (!item.isUnlocked()) return Finish();

    // Before the first choice there is no earlier cell to clear.
    if (const Ref<SceneObject> previous = SelectedItem.Get()) CellOf(previous).Refresh();
    // Select redraws the cell and then shows its mark; the Refresh of the earlier cell has just
    // hidden that one's.
    clicked.Select();

    Proxy->SetData(item.SceneObject());
    SelectedItem.Set(clicked.Object());
    // InitializeMarket looks this name up on its next run; both actions must use the same key, as
    // they do by default.
    SaveFile().Save(platform::SaveKey<std::string>{SaveKey}, item.Name());
    // Sent after the proxy, the variable and the save are updated, so whatever reacts to it finds
    // the new outfit in all three.
    Send(CostumeChangedEvent);
    Finish();
}

void SelectItem::Describe(FieldTable& table) {
    table.Required("ClickedItem", ClickedItem);
    table.Required("SelectedItem", SelectedItem);
    table.Field("CostumeChangedEvent", CostumeChangedEvent);
    table.Field("SaveKey", SaveKey);
    table.Required("Proxy", Proxy);
    table.Field("SelectedIcon", SelectedIcon);
}

// --- CheckIfRVWatched

void CheckIfRVWatched::OnEnter() {
    // A locked item or one the player already owns sends nothing, and the action just finishes.
    if (IsOffered(ItemOf(ClickedItem.Get()))) Send(ShowRV);
    Finish();
}

void CheckIfRVWatched::Describe(FieldTable& table) {
    table.Required("ClickedItem", ClickedItem);
    table.Field("ShowRV", ShowRV);
}

// --- CheckAffordable

void CheckAffordable::OnEnter() {
    UIItem& cell = CellOf(ClickedItem.Get());
    const Ref<MarketItemData>& item = cell.MarketItem();
    // Stops a second payment: an item that is locked or already owned is not on offer.
    if (!IsOffered(*item)) return Finish();
    const int balance = SaveFile().Load(SaveKeys::Coin);
    // The price is widened before it is negated, so even the lowest int cannot overflow. A balance
    // of 100 and a price of 120 leave -20, which is refused; a price of 100 leaves 0, which is
    // accepted.
    const int left = SaturatingSum(balance, -int64_t{item->Price()});
    if (left < 0) return Finish();
    Log("Coins spent on ", item->Name(), ": ", item->Price());

    // A game that ends half-way keeps both the coins and the item as they were.
    SaveFile().Transaction([&] {
        SaveFile().Save(SaveKeys::Coin, left);
        for (const Ref<TextLabel>& text : CoinTexts.Get()) text->text = Text(left);
        // Coins lift the video lock through the same call as a watched video, so there is no
        // separate state for items bought with coins.
        item->UnlockWithRV();
        SendDesignEvent(*item);
    });
    // Makes a bought dog available without another run of InitializeDogItems. It cannot already be
    // there from that rebuild, which leaves out dogs on offer.
    if (item->Type == ItemType::Dog) {
        DogProxy->Data().push_back(item->SceneObject());
        DogMarketItemProxy->Data().push_back(item);
    }
    cell.Refresh();
    Send(ItemBoughtEvent);
    Finish();
}

void CheckAffordable::Describe(FieldTable& table) {
    table.Required("ClickedItem", ClickedItem);
    table.Field("ItemBoughtEvent", ItemBoughtEvent);
    table.Field("CoinTexts", CoinTexts);
    table.Required("DogProxy", DogProxy);
    table.Required("DogMarketItemProxy", DogMarketItemProxy);
}

// --- UnlockItem

void UnlockItem::OnEnter() {
    UIItem& cell = CellOf(ItemToUnlock.Get());
    cell.MarketItem()->Unlock();
    // Redraws after the unlock. An item that needs a video now shows as offered, not as owned,
    // until its video lock is lifted too.
    cell.Refresh();
    Finish();
}

void UnlockItem::Describe(FieldTable& table) {
    table.Required("ItemToUnlock", ItemToUnlock);
}

}  // namespace game
