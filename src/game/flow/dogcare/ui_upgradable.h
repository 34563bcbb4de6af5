// The upgrade cell of one part of the dog care yard: what the next stage costs, which stage the part is at,
// and the button that buys the next one. It also knows the part's stage models, one child per stage under
// each of its holders.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine

namespace game {

class I18NText;
class UpgradeableItemData;

class UIUpgradable final : public Component {
public:
    // Child i of each holder is the model of stage i.
    std::vector<Ref<SceneObject>> Transforms;
    Ref<UpgradeableItemData> UpgradeableItem;
    Ref<I18NText> Cost;
    Ref<Image> CoinIcon;
    Ref<SceneObject> VideoIcon;  // shown instead of the price while the coins do not suffice
    Ref<Image> UpgradeIcon;      // the next stage
    Ref<engine::Button> Button;
    Ref<TextLabel> lvlText;
    Ref<Image> Finger;  // the hint that the upgrade is affordable

    // Redraws the cell for a coin total. At the top stage it reads "MAX" and takes no clicks.
    void Refresh(int coin);

    void Describe(FieldTable& table) override;
};

}  // namespace game
