/*
 * Decides what a level number brings and shows or completes it. Each action does its work in
 * OnEnter, on the variables and tables that Describe registers. Those that read LevelLabel add one
 * to it, so a label of 4 means level number 5. UnlockVisual walks the progress table and either
 * shows a panel and stays in its state or sends NextEvent, while the other three actions end in
 * Finish() on every path. The unlock screen gives an item Unlock(); UnlockWithRV() comes from the
 * video action or the special levels.
 */
#include "game/flow/unlocks.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/market/ui_item.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/progressor.h"
#include "platform/analytics.h"

namespace game {
namespace {

// The progress bar starts this far below its value and fills up to it.
constexpr float kProgressRun = 0.25f;

constexpr const char* kDogTag = "AI";

void SetShown(Button& button, bool shown) {
    button.Object().SetActive(shown);
}

// The market machine draws its cells of that kind anew. Whatever is not a dog shares the outfits' refresh, as
// it shares their panel.
void RefreshMarket(StateMachine& market, ItemType type) {
    market.SendEvent(type == ItemType::Dog ? "RefreshDog" : "RefreshOutfit");
}

void SendDesignEvent(const MarketItemData& item) {
    Use<platform::DesignAnalytics>().SendDesignEvent(item.Name());
}

}  // namespace

// --- UnlockVisual

void UnlockVisual::OnEnter() {
    level = LevelLabel.Get() + 1;
    Log("Level number from unlockvisual: ", level);
    MissionProgressView->Get<Animator>()->SetTrigger("Hide");
    // Both are emptied before the table is read, so an entry that shows progress or nothing leaves
    // no item from an earlier win behind.
    UnlockedDog.Set(nullptr);
    UnlockedVisual.Set(nullptr);

    // A mission played again changes nothing of the progress.
    if (!PlayingMission.Get()) {
        int previous = 0;
        // Keys ascend, so the first key at or above the level settles the outcome. With keys 3 and
        // 7 at level 5, key 3 becomes `previous` and key 7 leads to ShowProgress(item, 7, 3); at
        // level 7 the item of key 7 is unlocked instead, unless it already is.
        for (const auto& [key, item] : marketDictionary->Data()) {
            if (key < level) {
                previous = key;
                continue;
            }
            if (key > level) return ShowProgress(*item, key, previous);
            if (!item->isUnlocked()) return ShowUnlock(item);
            break;
        }
    }

    // Reached when a mission is replayed, when this level's item is already unlocked, or when no
    // key lies at or above the level.
    HidePanels();
    Send(NextEvent);
}

void UnlockVisual::OnLeave() {
    HidePanels();
}

// Dogs get the dog panel and every other type the outfit panel. The result refers to that panel's
// own parts, so both callers can set buttons and effects without choosing between the panels
// again.
UnlockVisual::Panel UnlockVisual::Show(const MarketItemData& item) {
    const bool dog = item.Type == ItemType::Dog;
    (dog ? OutfitView : DogView)->SetActive(false);
    Panel panel =
        dog ? Panel{*DogImage,      *DogImageBG,      *DogUnlockParticle,   *DogView.Get(),
                    *DogProgressor, *DogUnlockButton, *DogUnlockFreeButton, *DogLoseButton,
                    *DogNextButton, *DogRedIcon}
            : Panel{*OutfitImage,      *OutfitImageBG,      *OutfitUnlockParticle,   *OutfitView.Get(),
                    *OutfitProgressor, *OutfitUnlockButton, *OutfitUnlockFreeButton, *OutfitLoseButton,
                    *OutfitNextButton, *OutfitRedIcon};
    panel.view.SetActive(true);
    panel.image.sprite = item.Icon();
    panel.imageBG.sprite = item.Icon();
    panel.progressor.Object().SetActive(true);
    return panel;
}

void UnlockVisual::ShowProgress(const MarketItemData& item, int key, int from) {
    const Panel panel = Show(item);
    panel.particle.Stop();
    // For level numbers from 1 on, from < level < key, so the divisor is not zero and the share
    // lies between 0 and 1. Keys 3 and 7 at level 5 give 2 / 4 = 0.5, and the bar runs from 0.25
    // to 0.5. A share below 0.25 starts at 0 through the clamp.
    const float share = static_cast<float>(level - from) / static_cast<float>(key - from);
    panel.progressor.SetValue(std::clamp(share - kProgressRun, 0.0f, 1.0f), false);
    panel.progressor.SetValue(share, true);

    SetShown(panel.unlockButton, false);
    SetShown(panel.unlockFreeButton, false);
    SetShown(panel.loseButton, false);
    SetShown(panel.nextButton, true);
}

void UnlockVisual::ShowUnlock(const Ref<MarketItemData>& item) {
    // Unlocked for good, but not complete until a video when it needs one.
    item->Unlock();

    const Panel panel = Show(*item);
    panel.progressor.SetValue(0, false);
    panel.progressor.SetValue(1, true);
    panel.redIcon.SetActive(true);
    panel.particle.Play();
    // Sent after Unlock(), so that the redrawn cells can take in the item's new state.
    RefreshMarket(*GameMarket, item->Type);

    // NeedsRV() picks exactly one of the two unlock buttons; the lose button shows beside either.
    SetShown(panel.unlockButton, item->NeedsRV());
    SetShown(panel.unlockFreeButton, !item->NeedsRV());
    SetShown(panel.loseButton, true);
    SetShown(panel.nextButton, false);

    UnlockedVisual.Set(item);
    Log(item->Type == ItemType::Dog ? "Dog unlock" : "Outfit unlock");
}

void UnlockVisual::HidePanels() {
    // The screen may be gone already, when the game ends while it shows.
    if (DogView.Get()) DogView->SetActive(false);
    if (OutfitView.Get()) OutfitView->SetActive(false);
}

void UnlockVisual::Describe(FieldTable& table) {
    table.Field("LevelLabel", LevelLabel);
    table.Required("marketDictionary", marketDictionary);
    table.Field("NextEvent", NextEvent);
    table.Field("MissionProgressView", MissionProgressView);
    table.Field("PlayingMission", PlayingMission);
    table.Field("UnlockedVisual", UnlockedVisual);
    table.Required("GameMarket", GameMarket);
    table.Required("DogImage", DogImage);
    table.Required("DogImageBG", DogImageBG);
    table.Required("DogUnlockParticle", DogUnlockParticle);
    table.Field("DogView", DogView);
    table.Required("DogProgressor", DogProgressor);
    table.Field("UnlockedDog", UnlockedDog);
    table.Required("DogUnlockButton", DogUnlockButton);
    table.Required("DogUnlockFreeButton", DogUnlockFreeButton);
    table.Required("DogLoseButton", DogLoseButton);
    table.Required("DogNextButton", DogNextButton);
    table.Required("DogRedIcon", DogRedIcon);
    table.Required("OutfitImage", OutfitImage);
    table.Required("OutfitImageBG", OutfitImageBG);
    table.Required("OutfitUnlockParticle", OutfitUnlockParticle);
    table.Field("OutfitView", OutfitView);
    table.Required("OutfitProgressor", OutfitProgressor);
    table.Required("OutfitUnlockButton", OutfitUnlockButton);
    table.Required("OutfitUnlockFreeButton", OutfitUnlockFreeButton);
    table.Required("OutfitLoseButton", OutfitLoseButton);
    table.Required("OutfitNextButton", OutfitNextButton);
    table.Required("OutfitRedIcon", OutfitRedIcon);
    table.State("level", level);
}

// --- UnlockRVVisual

void UnlockRVVisual::OnEnter() {
    // The unlock screen's item comes first: when it is set, a clicked cell is not looked at. A
    // clicked object counts only if it has a UIItem, because CompleteClicked dereferences that
    // without a check.
    if (RVSuccess.Get()) {
        if (UnlockedData.IsBound() && UnlockedData.Get()) {
            CompleteUnlocked(*UnlockedData.Get());
        } else if (ClickedItem.IsBound() && ClickedItem.Get() && ClickedItem->Get<UIItem>()) {
            CompleteClicked(*ClickedItem.Get());
        }
    }
    Finish();
}

// An item that is neither outfit nor dog is still completed and reported, but no market refresh
// follows.
void UnlockRVVisual::CompleteUnlocked(MarketItemData& item) {
    item.UnlockWithRV();
    SendDesignEvent(item);
    if (item.Type == ItemType::Outfit) {
        RefreshMarket(*GameMarket, item.Type);
        Log("Outfit rv unlocked");
    } else if (item.Type == ItemType::Dog) {
        UnlockedDog.Set(item.SceneObject());
        RefreshMarket(*GameMarket, item.Type);
        Log("Dog rv unlocked");
    }
}

void UnlockRVVisual::CompleteClicked(SceneObject& cell) {
    UIItem& clicked = *cell.Get<UIItem>();
    MarketItemData& item = *clicked.MarketItem();
    item.UnlockWithRV();
    SendDesignEvent(item);
    if (item.Type == ItemType::Dog) {
        // The dog's scene object and its market item are appended together, so the two lists grow
        // in step.
        DogProxy->Data().push_back(item.SceneObject());
        DogMarketItemProxy->Data().push_back(clicked.MarketItem());
    }
    clicked.Refresh();
}

void UnlockRVVisual::Describe(FieldTable& table) {
    table.Field("UnlockedData", UnlockedData);
    table.Field("UnlockedDog", UnlockedDog);
    table.Field("ClickedItem", ClickedItem);
    table.Required("GameMarket", GameMarket);
    table.Required("DogProxy", DogProxy);
    table.Required("DogMarketItemProxy", DogMarketItemProxy);
    table.Field("RVSuccess", RVSuccess);
}

// --- UnlockRVVisualSpecialCase

void UnlockRVVisualSpecialCase::OnEnter() {
    const int level = LevelLabel.Get() + 1;
    // A listed level without a table entry is logged and passed over. An item already complete is
    // skipped too, which spares a second refresh if the list repeats a level.
    for (const int special : SpecialUnlockedLevels) {
        if (special != level) continue;
        const Ref<MarketItemData>* entry = VPData->Data().Find(level);
        if (!entry) {
            Log("VPData does not contains lvl ", level);
            continue;
        }
        MarketItemData& item = **entry;
        if (item.CompletelyUnlocked()) continue;
        item.UnlockWithRV();
        if (item.Type == ItemType::Dog) {
            RefreshMarket(*GameMarket, item.Type);
        } else if (item.Type == ItemType::Outfit) {
            RefreshMarket(*GameMarket, item.Type);
            Log("Outfit rv unlocked");
        }
        Log("Special unlocked");
    }
    Finish();
}

void UnlockRVVisualSpecialCase::Describe(FieldTable& table) {
    table.Field("LevelLabel", LevelLabel);
    table.Required("VPData", VPData);
    table.Field("SpecialUnlockedLevels", SpecialUnlockedLevels);
    table.Required("GameMarket", GameMarket);
}

// --- SetIngameUpcomingDog

void SetIngameUpcomingDog::OnEnter() {
    const int level = LevelLabel.Get() + 1;
    Log("Ingame dog lvl : ", level);
    // Looks one number past the current one: a label of 4 gives level 5 and looks up key 6.
    const Ref<MarketItemData>* next = VisualProgressData->Data().Find(level + 1);
    if (next && (*next)->Type == ItemType::Dog) {
        Log("Contains");
        // Set before the event goes out, so the dog's machine can read the new value when it
        // handles DogsChanged.
        UpcomingDog.Set((*next)->SceneObject());
        if (const Ref<SceneObject> dog = World::Current().Stage().FindTagged(kDogTag))
            StartRoutine(TellDog(dog));
    }
    Finish();
}

// A step later, so that the level's dogs have begun.
Routine SetIngameUpcomingDog::TellDog(Ref<SceneObject> dog) {
    // The Ref parameter is taken by value, and a coroutine keeps such a copy in its frame. A
    // reference to the local in OnEnter would dangle after this wait.
    co_await NextStep();
    dog->Get<StateMachine>()->SendEvent("DogsChanged");
}

void SetIngameUpcomingDog::Describe(FieldTable& table) {
    table.Field("LevelLabel", LevelLabel);
    table.Field("UpcomingDog", UpcomingDog);
    table.Required("VisualProgressData", VisualProgressData);
}

}  // namespace game
