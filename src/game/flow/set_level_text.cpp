/*
 * Writes one more than the stored label as the level number, then spreads the milestone range
 * around that level over the boxes of the bar. ShowMilestones sets the icons at both ends and
 * returns the range; FillBoxes derives from it which box is current and which level each box
 * stands for. The boxes are gathered once and kept, while everything else is worked out again at
 * each entry.
 */
#include "game/flow/set_level_text.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text_label.h"
#include "game/flow/i18n_text.h"
#include "game/flow/single_level_bar.h"
#include "game/foundation/data_asset.h"

namespace game {
namespace {

constexpr int kLevelsPerRange = 10;  // past the last milestone
constexpr int kBoxCount = 10;        // what the bar's share of the range is counted in

constexpr Color kLaterLevelColor{1, 1, 1, 1};

// The bar that the box shows.
Image& ShownBar(const SingleLevelBar& box) {
    // Read this only after the box has been activated, since it goes by which bar is switched on
    // at that moment.
    return box.SpecialBar->Object().IsSwitchedOn() ? *box.SpecialBar : *box.NormalBar;
}

}  // namespace

void SetLevelText::OnEnter() {
    if (boxes.empty()) {
        for (const Ref<SceneObject>& child : ProgressBar->Object().Children()) {
            if (const Ref<SingleLevelBar> box = child->Get<SingleLevelBar>()) boxes.push_back(box);
        }
    }

    const int shown = LevelLabel.Get() + 1;
    for (const Ref<TextLabel>& text : Texts) {
        // Empty slots in the list are allowed and skipped.
        if (text) text->text = Text(shown);
    }
    MenuLevelText->SetText(Text("LEVEL ", shown));

    FillBoxes(ShowMilestones(shown), shown);
    Finish();
}

// The icons of the milestones on either side of the shown level, and the range between them. Past the last
// milestone, the range is the ten levels that hold the shown one.
SetLevelText::Range SetLevelText::ShowMilestones(int shown) const {
    Range range;
    Ref<Sprite> previousIcon;
    // Relies on the milestones coming in rising order, because the first one above the shown level
    // ends the search. A level equal to a milestone starts that milestone's range. Below the first
    // milestone, the range starts at 0 and the left icon is empty.
    for (const auto& [level, icon] : MapProgressIcon->Data()) {
        Log(level);
        if (level > shown) {
            RightImage->sprite = icon;
            LeftImage->sprite = previousIcon;
            range.next = level;
            return range;
        }
        range.old = level;
        previousIcon = icon;
    }
    RightImage->sprite = QuestionMark;
    LeftImage->sprite = CompletedIcon;
    // Taking 1 off first keeps a multiple of ten in its own range: levels 41 to 50 all give 41 to
    // 51, and level 51 starts the next.
    range.old = (shown - 1) / kLevelsPerRange * kLevelsPerRange + 1;
    range.next = range.old + kLevelsPerRange;
    Log("Old : ", range.old, " new : ", range.next);
    return range;
}

void SetLevelText::FillBoxes(Range range, int shown) {
    const float span = static_cast<float>(range.next - range.old);
    // With a range of 5 to 25 and level 12 shown, 7 / 20 * 10 is 3.5, so box 3 is current and
    // boxes 0 to 2 count as played.
    const int current =
        static_cast<int>(std::floor(static_cast<float>(shown - range.old) / span * kBoxCount));
    std::vector<int> marked;  // level icons that a box shows already
    for (int i = 0; i < std::ssize(boxes); ++i) {
        SingleLevelBar& box = *boxes[static_cast<size_t>(i)];
        const Color tint = i < current    ? PlayedLevelColor
                           : i == current ? CurrentLevelColor
                                          : kLaterLevelColor;
        // In that same range the boxes stand for levels 5, 7, 9 and so on, so a special level 6
        // gets no box.
        const int level =
            RoundToInt(span / kBoxCount * static_cast<float>(i) + static_cast<float>(range.old));
        const LevelIcon* icon = LevelIconData->Data().Find(level);
        // A range shorter than ten gives several boxes the same level: from 4 to 8, boxes 2 and 3
        // both round to 5. Only the first of them shows the icon.
        if (icon && std::ranges::find(marked, level) == marked.end()) {
            marked.push_back(level);
            box.ActivateSpecial(icon->Icon, icon->Color);
            // ActivateSpecial colours just the ground behind the icon, so the bar's own tint has
            // to be set here, also when the icon has not changed.
            box.SpecialBar->color = tint;
        } else {
            box.ActivateNormal(tint);
        }

        // Only the current box pulses.
        Image& bar = ShownBar(box);
        bar.Object().Get<Animator>()->SetEnabled(i == current);
        // An animator switched off in mid-pulse would leave the bar at whatever size it had
        // reached.
        if (i != current) bar.Object().SetLocalScale({1, 1, 1});
    }
}

void SetLevelText::Describe(FieldTable& table) {
    table.Field("LevelLabel", LevelLabel);
    table.Field("Texts", Texts);
    table.Required("MenuLevelText", MenuLevelText);
    table.Required("LeftImage", LeftImage);
    table.Required("RightImage", RightImage);
    table.Required("MapProgressIcon", MapProgressIcon);
    table.Required("LevelIconData", LevelIconData);
    table.Field("BonusLevelsData", BonusLevelsData);
    table.Required("ProgressBar", ProgressBar);
    table.Field("PlayedLevelColor", PlayedLevelColor);
    table.Field("CurrentLevelColor", CurrentLevelColor);
    table.Field("QuestionMark", QuestionMark);
    table.Field("CompletedIcon", CompletedIcon);
}

}  // namespace game
