/*
 * Switches a box between its normal, special and bonus bars by turning one object on and the other
 * two off. The objects' own switches are the only record of what is showing, and each method
 * returns early when its bar is on already.
 */
#include "game/flow/single_level_bar.h"

#include "engine/content/field_table.h"
#include "engine/ui/image.h"

namespace game {
namespace {

bool IsShown(const Image& bar) {
    return bar.Object().IsSwitchedOn();
}

void SetShown(Image& bar, bool shown) {
    bar.Object().SetActive(shown);
}

}  // namespace

void SingleLevelBar::ActivateNormal(Color color) {
    // Comes before the early return, so a box that is already normal still takes a new tint.
    NormalBar->color = color;
    if (IsShown(*NormalBar)) return;
    SetShown(*NormalBar, true);
    SetShown(*BonusBar, false);
    SetShown(*SpecialBar, false);
}

void SingleLevelBar::ActivateSpecial(Ref<Sprite> icon, Color color) {
    // A special box with a different icon goes on, and gets both the new icon and its ground
    // colour.
    if (IsShown(*SpecialBar) && SpecialIcon->sprite == icon) return;
    SetShown(*NormalBar, false);
    SetShown(*BonusBar, false);
    SetShown(*SpecialBar, true);
    SpecialIconBG->color = color;
    SpecialIcon->sprite = icon;
}

void SingleLevelBar::ActivateBonus() {
    if (IsShown(*BonusBar)) return;
    SetShown(*NormalBar, false);
    SetShown(*SpecialBar, false);
    SetShown(*BonusBar, true);
}

void SingleLevelBar::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("NormalBar", NormalBar);
    table.Required("SpecialBar", SpecialBar);
    table.Required("BonusBar", BonusBar);
    table.Required("SpecialIconBG", SpecialIconBG);
    table.Required("SpecialIcon", SpecialIcon);
    table.Operation("ActivateNormal", this, &SingleLevelBar::ActivateNormal);
    table.Operation("ActivateBonus", this, &SingleLevelBar::ActivateBonus);
}

}  // namespace game
