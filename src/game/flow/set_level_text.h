// Writes the shown level number into the screens, and fills the map's ten-box progress bar between the two
// milestones around that level.
#pragma once

#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Rectangle;
class Sprite;
class TextLabel;
}  // namespace engine

namespace game {

class I18NText;
class IntLevelIconDictionaryData;
class IntSpriteDictionaryData;
class SingleLevelBar;

class SetLevelText final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    struct Range {
        int old = 0;
        int next = 0;
    };

    void OnEnter() override;
    Range ShowMilestones(int shown) const;
    void FillBoxes(Range range, int shown);

    Variable<int> LevelLabel;
    std::vector<Ref<TextLabel>> Texts;
    Ref<I18NText> MenuLevelText;
    Ref<Image> LeftImage;
    Ref<Image> RightImage;
    Ref<IntSpriteDictionaryData> MapProgressIcon;   // the milestones: level number to icon
    Ref<IntLevelIconDictionaryData> LevelIconData;  // levels that have a box of their own
    std::vector<int> BonusLevelsData;               // read by nothing
    Ref<Rectangle> ProgressBar;                     // the boxes are among its children
    Color PlayedLevelColor;
    Color CurrentLevelColor;
    Ref<Sprite> QuestionMark;
    Ref<Sprite> CompletedIcon;

    std::vector<Ref<SingleLevelBar>> boxes;  // found at the first entry
};

}  // namespace game
