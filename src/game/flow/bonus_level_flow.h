// The bonus level's place in the game's flow: the check that turns its offer down, its scene's load behind
// the loading view, its payout, and its success screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Camera;
class SceneLoad;
class TextLabel;
}  // namespace engine

namespace game {

class IntListData;
class MissionData;
class MissionListData;
class UIAnimatable;
class UICoinCollect;

// The bonus level is not offered in this game: whatever the level and the remote values, the offer is hidden
// and its machine goes on along the normal path.
class CheckBonusLevel final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Ref<SceneObject> BonusLevelView;  // the offer
    Variable<int> LevelLabel;
    ObjectVariable EventTarget;  // its own machine, unless set
    MachineEvent Skip;
    Ref<Button> NoThanksButton;
    Ref<Button> PlayFreeButton;
    Ref<Button> PlayWithRVButton;
    Ref<TextLabel> BonusLevelMission;           // read by nothing
    Ref<MissionListData> MissionList;           // read by nothing
    Variable<Ref<MissionData>> CurrentMission;  // read by nothing
    Ref<SceneObject> VideoPlayer;               // read by nothing
    Ref<IntListData> PredefinedLevels;          // level labels with a bonus level of their own
};

// Loads the scene of the mission in CurrentMission while the loading view shows, and tells its machine when
// the scene is ready. It never finishes: its state is left on `SceneLoadedEvent`, and its machine must
// outlast the scene that it replaces.
class LoadBonusLevelScene final : public Action {
public:
    LoadBonusLevelScene();
    ~LoadBonusLevelScene() override;

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    Routine Loading();

    MachineEvent SceneLoadedEvent;
    Ref<Camera> UICamera;
    Variable<int> TotalLevelStart;  // written
    Variable<Ref<MissionData>> CurrentMission;

    Ref<UIAnimatable> loadingView;
    std::unique_ptr<SceneLoad> asyncOperation;
};

// Pays the bonus mission's coins and those picked up in the bonus run.
class BonusLevelCollectCoins final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<std::vector<Ref<TextLabel>>> CoinTexts;
    Ref<UICoinCollect> UCoinCollect;
    Variable<int> CollectedCoin;  // written: what was paid
    Variable<Ref<MissionData>> CurrentMission;
};

// Fills the bonus success screen: both of its buttons show at once, and the coins fly after 2.5 s. It
// finishes at once; the buttons lead on.
class BonusLevelSuccessViewController final : public Action {
public:
    void OnX3();

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;

    Ref<SceneObject> NextX3Button;  // with a button
    Ref<SceneObject> NoThanksButton;
    Ref<UICoinCollect> DefaultCollect;
    Ref<TextLabel> ButtonCoinLabel;
    Ref<TextLabel> MissionLabel;
    Variable<int> CollectedCoin;
    Variable<Ref<MissionData>> CurrentMission;
    Ref<SceneObject> LevelCompleteText;  // hidden here
    Ref<SceneObject> Progressor;         // hidden here

    float timer = 0;  // read by nothing
    bool buttonActivated = false;
    bool tripleCollected = false;
};

}  // namespace game
