// The actions of the market machine: they set the cells up and bring back the player's choice, preview a
// clicked item, choose the runner's outfit, and buy or unlock an item. The usable dogs (those unlocked that
// need no video, or whose video lock is lifted) are kept in two data assets for the levels.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace game {

class MarketItemListData;
class SceneObjectData;
class SceneObjectListData;
class UIItem;

using CellList = Variable<std::vector<Ref<SceneObject>>>;

// What the dog market and the outfit market set up alike: the cells, the events that a cell sends, the
// clicked and the selected cell, the default one, and the save key of the choice.
class MarketCells : public Action {
protected:
    explicit MarketCells(std::string saveKey) : SaveKey(std::move(saveKey)) {}

    // After the fields of the market's own.
    void DescribeCells(FieldTable& table);

    CellList MarketItems;  // the dog market reads its cells here; the outfit market writes them, page by page
    MachineEvent SelectedEvent;
    MachineEvent UnlockWithCoinEvent;
    ObjectVariable SelecetedItem;
    ObjectVariable ClickedItem;
    Ref<UIItem> Default;
    Ref<Image> SelectedIcon;  // read by nothing
    std::string SaveKey;
};

// Sets up the dog cells that the machine lists, selects every unlocked dog and rebuilds the usable-dog
// lists. The first time, or when no dog is unlocked, it unlocks the default dog.
class InitializeDogItems final : public MarketCells {
public:
    InitializeDogItems() : MarketCells("Dog") {}

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void UnlockDefault();

    Ref<MarketItemListData> DogMarketItemProxy;
    Ref<SceneObjectListData> DogProxy;
};

// Sets up the outfit cells of the pages, and selects the saved outfit, or else the default one.
class InitializeMarket final : public MarketCells {
public:
    InitializeMarket() : MarketCells("SelectedCharacter") {}

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void UnlockDefault();

    Ref<SceneObjectData> Proxy;
    std::vector<Ref<SceneObject>> MarketPages;  // every child of a page is a cell
};

// Puts the clicked cell's model under the preview position, in front of the preview camera.
class SetPreview final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable ClickedObject;
    ObjectVariable PreviewPosition;
    ObjectVariable PreviewCamera;
    ObjectVariable DogPreviewSprite;
    ObjectVariable OutfitPreviewSprite;
    ObjectVariable MarketLabel;  // an object with a text for the item's name, if there is one
};

// Makes the clicked outfit the runner's, and tells the machine by `CostumeChangedEvent`.
class SelectItem final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable ClickedItem;
    ObjectVariable SelectedItem;
    MachineEvent CostumeChangedEvent;
    std::string SaveKey = "SelectedCharacter";
    Ref<SceneObjectData> Proxy;
    Ref<Image> SelectedIcon;  // read by nothing
};

// Sends `ShowRV` when the clicked cell's item is on offer behind a rewarded video.
class CheckIfRVWatched final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable ClickedItem;
    MachineEvent ShowRV;
};

// Buys the clicked cell's item with coins, if it is on offer and the player has enough, and sends
// `ItemBoughtEvent`. The payment and the unlock are saved together.
class CheckAffordable final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable ClickedItem;
    MachineEvent ItemBoughtEvent;
    Variable<std::vector<Ref<TextLabel>>> CoinTexts;
    Ref<SceneObjectListData> DogProxy;
    Ref<MarketItemListData> DogMarketItemProxy;
};

class UnlockItem final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable ItemToUnlock;  // a cell
};

// Both only finish.
class PreviewLastPlayedCharacter final : public Action {
private:
    void OnEnter() override { Finish(); }
};

class RefreshUIItems final : public Action {
private:
    void OnEnter() override { Finish(); }
};

}  // namespace game
