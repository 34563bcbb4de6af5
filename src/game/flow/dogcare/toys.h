// The toys of the dog care yard: the bar of toys that the player owns in full, the picture of the chosen one,
// and the throw, in which the player's dog picks the chosen toy up and throws it high into the yard while the
// yard dogs line up beside it and then run for it.
#pragma once

#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

class DogCareCenterDogPlace;
class SceneObjectData;
class UIItem;

using ToyCellList = Variable<std::vector<Ref<UIItem>>>;

// Shows the first eight toys that the player owns in full, hides the other cells, and selects the last one
// shown. A click on a cell sends ClickedEvent with the cell in ClickedObject. It finishes at once.
class InitializeToys final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ToyCellList UIToys;
    MachineEvent ClickedEvent;
    ObjectVariable ClickedObject;  // written by the cells
};

// Shows the icon of the chosen toy. It finishes at once.
class SetToyIcon final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable SelectedToy;  // a toy cell
    Ref<Image> ToyIcon;
};

// Selects the chosen toy's cell and throws that toy, unless one is still out in the yard. It finishes once
// the throw is over, or at once when there is none.
class ThrowToy final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void ChooseToy();
    Routine Throw();
    Vec3 LineUpDogs(const SceneObject& dog) const;
    Vec3 ThrowTarget(const SceneObject& dog) const;

    ObjectVariable SelectedToy;  // a toy cell
    ObjectVariable ThrownToy;    // written: the toy in the yard
    Ref<SceneObject> CameraPos;  // not read
    ObjectVariable Character;    // the player's dog in the yard
    Variable<bool> BallCaught;   // the last toy is back; cleared by the throw
    Variable<std::vector<Ref<DogCareCenterDogPlace>>> DogPlaces;
    ToyCellList UIToyItems;
    Ref<SceneObjectData> ToyToThrow;  // written: the chosen toy's model
    float lastThrow = 0;              // seconds of game time; not read
};

}  // namespace game
