// One cell of a market screen, or of the dog care center's toys: it shows its item locked (a question mark),
// offered behind a rewarded video or coins, or owned, and tells the market machine when it is clicked.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class StateMachine;
class TextLabel;
}  // namespace engine

namespace game {

class MarketItemData;

// Unlocked, but behind a rewarded video that has been neither watched nor paid for.
bool IsOffered(const MarketItemData& item);
// Unlocked and not on offer: the player has it.
bool IsUsable(const MarketItemData& item);

// A colour as eight bits a channel.
struct Color32 {
    int r = 255, g = 255, b = 255, a = 255;

    Color ToColor() const;
    void Describe(FieldTable& table);
};

class UIItem final : public Component {
public:
    Ref<Image> Icon;
    Ref<Image> IconShadow;
    Ref<Image> QuestionMark;
    Ref<Image> SelectedMark;
    bool showSelectedIcon = true;  // whether Select shows the mark
    Ref<Image> IconBG;
    Color32 UnlockedColor;  // the background's tint once the item is unlocked
    Ref<Image> BoughtImage;
    // Without one the cell has no purchase buttons, and no price.
    Ref<Button> VideoButton;
    Ref<Button> CoinButton;
    Ref<TextLabel> CoinText;

    const Ref<MarketItemData>& MarketItem() const { return marketItemData; }

    // Keeps where to report clicks, and draws the item's state.
    void Initialize(MachineEvent unlockRVEvent, MachineEvent unlockCoinEvent, ObjectVariable clickedObject,
                    Ref<StateMachine> manager);
    void Refresh();
    // Refreshes, and marks the cell as the chosen one.
    void Select();

    // The cell and its video button report alike; the machine tells them apart by what follows.
    void OnClick();
    void UnlockWithRV();
    void UnlockWithCoin();

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void ShowUnlocked(const MarketItemData& item);
    void ShowOffered(const MarketItemData& item);
    void ShowOwned();
    void ShowLocked();
    // Puts this cell into the clicked-cell variable and tells the machine.
    void Report(const MachineEvent& event);

    Ref<MarketItemData> marketItemData;

    MachineEvent unlockWithRvEvent;
    MachineEvent unlockWithCoinEvent;
    ObjectVariable clickedObject;
    Ref<StateMachine> marketManager;
};

}  // namespace game
