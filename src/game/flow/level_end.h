// The end of a level: the coins it pays, the success screen with its offer to triple them after a rewarded
// video, and the fail screen's choice between Restart, Skip, Revive and Lose it.
#pragma once

#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

namespace game {

class IntDictionaryData;
class UICoinCollect;
namespace ZTUI {
class Progressor;
}

using CoinTextList = Variable<std::vector<Ref<TextLabel>>>;

// Pays the level's reward from the table, or 750, and the coins picked up in the level.
class CollectCoins final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<int> SceneLabel;  // the level label
    CoinTextList CoinTexts;
    Ref<IntDictionaryData> LevelCoinTable;  // shown level number to coins
    Ref<UICoinCollect> UCoinCollect;
    Variable<int> CollectedCoin;  // written: what was paid
};

// Times the success screen: the coins fly after 2.5 s, and the x3 offer shows after 3 s. It never finishes;
// the screen's buttons lead on.
class LevelSuccessView final : public Action {
public:
    void OnX3();

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;
    void OnLeave() override;

    Variable<int> LevelLabel;  // read by nothing
    Ref<SceneObject> NextX3Button;
    Ref<SceneObject> NoThanksButton;
    Ref<UICoinCollect> DefaultCollect;
    Ref<UICoinCollect> X3Collect;  // read by nothing
    Ref<TextLabel> ButtonCoinLabel;
    Variable<int> CollectedCoin;
    MachineEvent NextEvent;              // sent by nothing
    MachineEvent CollectCoinEvent;       // sent by nothing
    Ref<SceneObject> LevelCompleteText;  // with an animator
    Variable<bool> ActivateProgressAnimation;
    Ref<ZTUI::Progressor> LevelProgressor;  // with an animator
    CoinTextList CoinTexts;                 // read by nothing

    float timer = 0;  // seconds until the offer
    bool buttonActivated = false;
    bool tripleCollected = false;
};

// After a rewarded video, pays the level's reward twice more, so that the player has it three times.
class CollectTripleCoin final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    Routine FinishAfterCoins();
    void HideLevelCompleteText();

    Variable<int> CollectedCoin;
    Ref<SceneObject> NextX3Button;  // read by nothing
    Ref<SceneObject> NoThanksButton;
    CoinTextList CoinTexts;
    Ref<UICoinCollect> X3Collect;
    Ref<SceneObject> LevelCompleteText;
    Variable<bool> RVSuccess;  // the video paid out
    bool BonusLevel = false;   // the bonus level's screen keeps its text
};

// Chooses the fail screen's buttons. Skip is offered on the second fail in a row of one level, Revive when
// there is a checkpoint behind the runner; both only while a rewarded video is available. It never finishes.
class FailView final : public Action {
public:
    void OnRestart() {}
    void OnRevive();

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;

    Ref<Button> RestartButton;
    Ref<Button> ReviveButton;
    Ref<Button> LoseItButton;
    Ref<Button> SkipButton;
    ObjectVariable CheckPoint;     // from CheckRevivable
    Variable<bool> RVAdAvailable;  // read by nothing
    Variable<int> LevelLabel;
    Variable<int> LevelSceneIndex;
    Variable<int> LastWaypointIndex;
    Variable<bool> PlayingMission;
    MachineEvent RestartEvent;  // sent by nothing

    // Fails in a row of one level; they outlast the level scene.
    int sameLevelCount = 0;
    int oldLevel = 0;
};

}  // namespace game
