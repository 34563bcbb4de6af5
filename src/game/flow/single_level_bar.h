// One box of the level map's bar: a normal box in a tint, a special one with an icon on a tinted ground, or a
// bonus box.
#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class SingleLevelBar final : public Component {
public:
    Ref<Image> NormalBar;
    Ref<Image> SpecialBar;
    Ref<Image> BonusBar;
    Ref<Image> SpecialIconBG;
    Ref<Image> SpecialIcon;

    void ActivateNormal(Color color);
    // Changes nothing, not even the tint, while the special box shows that icon already.
    void ActivateSpecial(Ref<Sprite> icon, Color color);
    void ActivateBonus();

    void Describe(FieldTable& table) override;
};

}  // namespace game
