// Dogs and outfits earned by playing. A progress table names the item that each chosen level number unlocks:
// after a win the unlock screen shows the way to the next item, or unlocks the item of that number and offers
// it, behind a rewarded video when the item needs one. Also the completion after the video, the levels that
// complete their item at once, and the dog that the next item will bring, which chases the runner a level
// early.
#pragma once

#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class StateMachine;
class Template;
}  // namespace engine

namespace game {

class IntMarketItemDictionaryData;
class MarketItemData;
class MarketItemListData;
class SceneObjectListData;
namespace ZTUI {
class Progressor;
}

// Holds the unlock screen for as long as its state lasts, or sends `NextEvent` when there is nothing to show.
// The panel's buttons lead on by their own listeners. Leaving the state hides both panels.
class UnlockVisual final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    // What the dog panel and the outfit panel each have.
    struct Panel {
        Image& image;
        Image& imageBG;
        ParticleSystem& particle;
        SceneObject& view;
        ZTUI::Progressor& progressor;
        Button& unlockButton;
        Button& unlockFreeButton;
        Button& loseButton;
        Button& nextButton;
        SceneObject& redIcon;
    };

    void OnEnter() override;
    void OnLeave() override;
    // Hides the other panel and shows this one with the item's icon.
    Panel Show(const MarketItemData& item);
    // `from` is the key before it, or 0.
    void ShowProgress(const MarketItemData& item, int key, int from);
    void ShowUnlock(const Ref<MarketItemData>& item);
    void HidePanels();

    Variable<int> LevelLabel;
    Ref<IntMarketItemDictionaryData> marketDictionary;  // level number to item, keys ascending
    MachineEvent NextEvent;
    ObjectVariable MissionProgressView;  // with an animator
    Variable<bool> PlayingMission;
    Variable<Ref<MarketItemData>> UnlockedVisual;  // written
    Ref<StateMachine> GameMarket;

    Ref<Image> DogImage;
    Ref<Image> DogImageBG;
    Ref<ParticleSystem> DogUnlockParticle;
    ObjectVariable DogView;
    Ref<ZTUI::Progressor> DogProgressor;
    Variable<Ref<Template>> UnlockedDog;  // emptied
    Ref<Button> DogUnlockButton;
    Ref<Button> DogUnlockFreeButton;
    Ref<Button> DogLoseButton;
    Ref<Button> DogNextButton;
    Ref<SceneObject> DogRedIcon;

    Ref<Image> OutfitImage;
    Ref<Image> OutfitImageBG;
    Ref<ParticleSystem> OutfitUnlockParticle;
    ObjectVariable OutfitView;
    Ref<ZTUI::Progressor> OutfitProgressor;
    Ref<Button> OutfitUnlockButton;
    Ref<Button> OutfitUnlockFreeButton;
    Ref<Button> OutfitLoseButton;
    Ref<Button> OutfitNextButton;
    Ref<SceneObject> OutfitRedIcon;

    int level = 0;  // the shown level number
};

// After a rewarded video that paid out, completes the item of the unlock screen or of the clicked market
// cell. Otherwise it changes nothing.
class UnlockRVVisual final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void CompleteUnlocked(MarketItemData& item);
    void CompleteClicked(SceneObject& cell);

    Variable<Ref<MarketItemData>> UnlockedData;
    Variable<Ref<Template>> UnlockedDog;  // written
    ObjectVariable ClickedItem;           // a market cell
    Ref<StateMachine> GameMarket;
    Ref<SceneObjectListData> DogProxy;
    Ref<MarketItemListData> DogMarketItemProxy;
    Variable<bool> RVSuccess;
};

// At the listed level numbers, completes the item of that number without a video.
class UnlockRVVisualSpecialCase final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<int> LevelLabel;
    Ref<IntMarketItemDictionaryData> VPData;  // the progress table
    std::vector<int> SpecialUnlockedLevels;   // shown level numbers
    Ref<StateMachine> GameMarket;
};

// When the item one level number ahead is a dog, makes it the level's upcoming dog and tells the level's dog
// to change into it.
class SetIngameUpcomingDog final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    static Routine TellDog(Ref<SceneObject> dog);

    Variable<int> LevelLabel;
    Variable<Ref<Template>> UpcomingDog;  // written
    Ref<IntMarketItemDictionaryData> VisualProgressData;
};

}  // namespace game
