// The hidden panel for testers: a quick run of taps on the menu reveals the debug button, and the debug
// screen sets the level to play, the coin balance and the idle interstitial's timer from what is typed.
#pragma once

#include "engine/machine/action.h"
#include "game/foundation/singleton_behaviour.h"

namespace engine {
class TextInput;
class TextLabel;
}  // namespace engine

namespace game {

// Its OnClick is the tap area's. Once revealed, the debug button stays for the rest of the run, and its
// labels show the advertisement and connectivity settings of that moment.
class DebugManager final : public SingletonBehaviour<DebugManager> {
public:
    void OnClick();

    void Describe(FieldTable& table) override;

private:
    Ref<SceneObject> debugButton;
    Ref<TextLabel> IVInterval;
    Ref<TextLabel> IVMinLevel;
    Ref<TextLabel> ExtraDog;
    Ref<TextLabel> EndLevel;
    Ref<TextLabel> BlockIfNoInternet;
    int count = 0;            // quick taps of the current run after its first
    float lastClickTime = 0;  // seconds of real time
};

// Applies the three fields in every frame of its state, and never finishes. A field that does not hold a
// whole number is left alone.
class GetDebugField final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;
    void ApplyLevel(int level);
    void ApplyCoins(int coins);

    Ref<TextInput> LevelField;
    Ref<TextInput> coinField;
    Ref<TextInput> DeactiveTimerField;  // the code of the idle interstitial's timer
    Variable<int> SceneNumber;          // the level index
    Variable<int> SceneLabel;           // the level label
    int oldCoin = -1;                   // the last balance applied
};

}  // namespace game
