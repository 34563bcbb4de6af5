/*
 * Draws a market cell from the state of its item and passes the player's clicks on to the market
 * machine. Refresh is the one place that picks between locked, offered and owned, and it hides the
 * selection mark each time; Select builds on it and may show the mark again. Initialize must run
 * before a click can be reported, since it supplies the events, the clicked-cell variable and the
 * machine. The purchase widgets are optional as a group, which OnLoaded checks.
 */
#include "game/flow/market/ui_item.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/foundation/market_data.h"

namespace game {
namespace {

constexpr float kChannelMax = 255;
constexpr const char* kUnknownPrice = "?";

void SetShown(const Ref<Image>& image, bool shown) {
    image->Object().SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
    button->Object().SetActive(shown);
}

}  // namespace

// Among unlocked items this is the exact opposite of IsUsable; for a locked item both are false.
bool IsOffered(const MarketItemData& item) {
    return item.isUnlocked() && item.NeedsRV() && !item.CompletelyUnlocked();
}

bool IsUsable(const MarketItemData& item) {
    return item.isUnlocked() && (!item.NeedsRV() || item.CompletelyUnlocked());
}

Color Color32::ToColor() const {
    // Maps 0 to 255 onto 0 to 1: a channel of 51 becomes 0.2. The divisor is a float, so the
    // division keeps its fraction.
    return {r / kChannelMax, g / kChannelMax, b / kChannelMax, a / kChannelMax};
}

void Color32::Describe(FieldTable& table) {
    table.Field("r", r);
    table.Field("g", g);
    table.Field("b", b);
    table.Field("a", a);
}

void UIItem::Initialize(MachineEvent unlockRVEvent, MachineEvent unlockCoinEvent, ObjectVariable clicked,
                        Ref<StateMachine> manager) {
    unlockWithRvEvent = std::move(unlockRVEvent);
    unlockWithCoinEvent = std::move(unlockCoinEvent);
    clickedObject = std::move(clicked);
    marketManager = std::move(manager);
    // Drawn last, so a cell set up again also loses its selection mark.
    Refresh();
}

void UIItem::Refresh() {
    SetShown(SelectedMark, false);
    const MarketItemData& item = *marketItemData;
    if (item.isUnlocked()) {
        // Covers what offered and owned cells share; the branch below adds the buttons.
        ShowUnlocked(item);
        if (IsOffered(item)) {
            ShowOffered(item);
        } else {
            ShowOwned();
        }
    } else {
        ShowLocked();
    }
}

void UIItem::ShowUnlocked(const MarketItemData& item) {
    SetShown(Icon, true);
    SetShown(IconShadow, true);
    Icon->sprite = item.Icon();
    SetShown(QuestionMark, false);
    IconBG->color = UnlockedColor.ToColor();
}

void UIItem::ShowOffered(const MarketItemData& item) {
    // On offer, the cell itself takes no clicks, which leaves the video and coin buttons as the
    // ways to act on it.
    Sibling<Button>()->SetInteractable(false);
    if (!VideoButton) return;
    SetShown(VideoButton, true);
    SetShown(CoinButton, true);
    SetShown(BoughtImage, false);
    // Both buttons are enabled again here because ShowLocked may have disabled them earlier.
    VideoButton->SetInteractable(true);
    CoinButton->SetInteractable(true);
    CoinText->text = Text(item.Price());
}

void UIItem::ShowOwned() {
    Sibling<Button>()->SetInteractable(true);
    if (!VideoButton) return;
    SetShown(VideoButton, false);
    SetShown(CoinButton, false);
    SetShown(BoughtImage, true);
}

void UIItem::ShowLocked() {
    SetShown(Icon, false);
    SetShown(QuestionMark, true);
    Sibling<Button>()->SetInteractable(false);
    if (!VideoButton) return;
    // The purchase buttons are disabled but not hidden, and a question mark stands in for the
    // price.
    VideoButton->SetInteractable(false);
    CoinButton->SetInteractable(false);
    SetShown(BoughtImage, false);
    CoinText->text = kUnknownPrice;
}

void UIItem::Select() {
    // Must precede the mark, because Refresh hides it.
    Refresh();
    if (showSelectedIcon) SetShown(SelectedMark, true);
}

void UIItem::OnClick() {
    Report(unlockWithRvEvent);
}

void UIItem::UnlockWithRV() {
    Report(unlockWithRvEvent);
}

void UIItem::UnlockWithCoin() {
    Report(unlockWithCoinEvent);
}

void UIItem::Report(const MachineEvent& event) {
    // The variable is set before the event goes out, because the actions that answer it read the
    // clicked cell from there.
    clickedObject.Set(Object());
    marketManager->SendEvent(event);
}

void UIItem::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("Icon", Icon);
    table.Required("IconShadow", IconShadow);
    table.Required("QuestionMark", QuestionMark);
    table.Required("SelectedMark", SelectedMark);
    table.Required("marketItemData", marketItemData);
    table.Field("showSelectedIcon", showSelectedIcon);
    table.Required("IconBG", IconBG);
    table.Field("UnlockedColor", UnlockedColor);
    table.Required("BoughtImage", BoughtImage);
    table.Field("VideoButton", VideoButton);
    table.Field("CoinButton", CoinButton);
    table.Field("CoinText", CoinText);
    table.Operation("OnClick", this, &UIItem::OnClick);
    table.Operation("UnlockWithRV", this, &UIItem::UnlockWithRV);
    table.Operation("UnlockWithCoin", this, &UIItem::UnlockWithCoin);
}

void UIItem::OnLoaded() {
    // Lets the drawing methods test VideoButton alone and then use CoinButton and CoinText without
    // a check of their own.
    if (VideoButton && !(CoinButton && CoinText))
        throw ContentError("a cell with a VideoButton needs a CoinButton and a CoinText");
}

}  // namespace game
