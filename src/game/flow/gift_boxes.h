// The gift of a level: a toy for the dog care center, chosen as the level is set up, shown in a closed box on
// the gift screen at its end, and opened after a rewarded video. The three actions share the machine's
// variables for the toy, whether there is a gift, whether a toy was completed, and the box on show.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Template;
}

namespace game {

class IntMarketItemDictionaryData;
class MarketItemData;

using ToyVariable = Variable<Ref<MarketItemData>>;

// Chooses the level's toy from the table: the toy of the level's own key always, unless it is unlocked
// already; otherwise, on some levels, the next toy of the table by chance. It finishes at once.
class SetGiftBoxes final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void Give(const Ref<MarketItemData>& toy);

    Variable<int> LevelLabel;
    Ref<IntMarketItemDictionaryData> DictionaryData;  // level key to toy, walked in its order
    ToyVariable CurrentToy;                           // written, or emptied
    Variable<bool> HasGift;                           // written
};

// Opens the gift screen with the closed box and the toy, which is offered in the market from now on; a toy
// that needs no video is complete at once. The screen's own buttons lead on: Take asks for the video, Lose
// goes on. It finishes at once; with no gift it sends `NextEvent` first and shows nothing.
class CheckGift final : public Action {
public:
    // Added to the two buttons while the state lasts.
    void UnboxGift();
    void SkipGift();

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;
    void ShowBox();
    void ShowToy(MarketItemData& toy);

    MachineEvent NextEvent;
    ToyVariable CurrentGift;
    Variable<bool> HasGift;
    Ref<SceneObject> TakeButton;  // with a button
    Ref<SceneObject> LoseButton;  // with a button
    Ref<SceneObject> GiftView;
    Ref<SceneObject> GiftBoxParticle;
    Ref<SceneObject> GiftCamera;
    Ref<SceneObject> GiftPlace;  // where the toy stands
    Ref<Template> GiftBox;       // with an animator that opens it on "Play"
    Ref<SceneObject> GiftPlaceParent;
    Variable<bool> NewToy;           // written
    Variable<bool> RVAvailable;      // read by nothing
    ObjectVariable giftBoxInstance;  // written: the box on show

    bool unboxed = false;  // Take was pressed, and the screen stays for UnboxGift
};

// After the gift's video has paid out, opens the box, completes the toy and finishes 3 s later; without the
// payout it finishes at once. Either way, leaving its state closes the gift screen.
class UnboxGift final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;
    Routine FinishAfterOpening();

    Ref<SceneObject> GiftPlaceParent;
    Ref<SceneObject> GiftView;
    Ref<SceneObject> GiftCamera;
    Ref<SceneObject> TakeButton;  // with a button
    Ref<SceneObject> LoseButton;
    Ref<SceneObject> GiftBoxParticle;
    ToyVariable CurrentGift;
    Variable<bool> NewToy;     // written
    Variable<bool> RVSuccess;  // the video paid out
    ObjectVariable giftBoxInstance;
};

}  // namespace game
