// The mission screen: every level won so far is a cell that can be played again and shows the stars that its
// coins earned. Also the rating of a played level, the label and map bar of the success screen, and the
// new-map animation.
#pragma once

#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Rectangle;
class ScrollView;
class StateMachine;
}  // namespace engine

namespace game {

class I18NText;
class IntStringDictionaryData;
class MissionData;
class MissionListData;
namespace ZTUI {
class Progressor;
}

// One cell of the mission screen. Until it is given its mission it shows a question mark and takes no clicks.
class UIMission final : public Component {
public:
    // The first call keeps the references and draws the cell; every call brings its stars up to date.
    void Initialize(Ref<game::MissionData> mission, Ref<engine::StateMachine> machine,
                    Variable<int> levelIndex, Variable<int> levelLabel, MachineEvent event,
                    Ref<MissionListData> list);
    // Makes the cell's mission the level to load, and asks the machine to load it.
    void OnClick();

    Ref<game::MissionData> MissionData;
    Ref<Image> Icon;
    Ref<I18NText> Label;
    Ref<I18NText> Info;
    Ref<SceneObject> QuestionMark;
    Ref<Button> cellButton;
    // Its children are the star images, in order; a star once shown stays shown.
    Ref<SceneObject> Stars;

    void Describe(FieldTable& table) override;

private:
    Ref<engine::StateMachine> StateMachine;
    Variable<int> sceneIndex;  // the place in the mission list, from 1
    Variable<int> sceneLabel;  // the level label
    MachineEvent loadEvent;
    bool initialized = false;
    int oldStarcount = 0;
    Ref<MissionListData> missionList;
};

// Gives each cell of the mission screen the mission at its place, for every level won, and scrolls down to
// the last of them. It may run again after more wins.
class InitializeMissions final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;

    Variable<int> SceneIndex;
    Variable<int> SceneLabel;  // levels won, and the label that a click sets
    MachineEvent LoadEvent;
    Ref<SceneObject> MissionsParent;  // the cells are its children
    Ref<Rectangle> ContentView;
    Ref<ScrollView> MissionScroll;
    Ref<game::MissionListData> MissionListData;

    std::vector<Ref<UIMission>> missions;
};

// Rates the level just played by the coins picked up in it, from 0 to 3 stars, and saves the rating.
class SetMissionInfo final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;
    // Three stars for at most one coin missed, two for three, one for nine.
    static int StarsFor(int missing);

    Ref<SceneObject> MissionsParent;
    Variable<int> SceneLevelIndex;  // the scene's place in the build

    std::vector<Ref<UIMission>> missions;  // inactive ones too
};

// Shows the played level's label, and how far the player has come towards the next map; at a new map it sets
// `ActivateProgressAnimation`.
class SetMissionLabel final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;
    // From 0 to 1; the names of the next map go to both texts.
    float MapProgress();

    Variable<int> SceneIndex;  // the place in the mission list, from 1
    Ref<SceneObject> MissionsParent;
    Ref<I18NText> MissionLabel_I18N;
    Ref<IntStringDictionaryData> NewMaps;  // the level at which a map opens, to its name
    Variable<int> Level;
    Ref<game::MissionListData> MissionListData;
    Ref<ZTUI::Progressor> LevelCompleteProgressor;
    Ref<I18NText> MissionName_1;
    Ref<I18NText> MissionName_2;
    Variable<bool> ActivateProgressAnimation;  // written

    std::vector<Ref<UIMission>> missions;  // read by nothing
};

// Plays the view's new-map animation when it is asked for.
class GameplayView final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<bool> PlayAnimation;
    Ref<Animator> ViewAnimator;  // with the trigger "NewMap"
};

}  // namespace game
