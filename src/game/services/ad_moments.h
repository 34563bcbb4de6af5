// The actions with which the machines show advertisements at the moments of the level loop: interstitials
// behind their level and cooldown rules, the idle interstitial, the early or late interstitial at a level's
// end, rewarded videos and the banner.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace game {

// Shows an interstitial when the shown level and the cooldown allow it, and otherwise says which rule held
// it back. It never finishes: the skip events or the interstitial's callback events lead on.
class ShowIntersititial final : public Action {
public:
    bool IsIVMinLevelPassed() const;
    bool IsIVIntervalPassed() const;
    void RequestIV();

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    MachineEvent ShowIVSkipInterval;
    MachineEvent ShowIVSkipMinLevel;
    Variable<std::string> Placement;
};

// Restarts the interstitial cooldown when its state is left.
class UpdateLatestAdTimeOnExit final : public Action {
private:
    void OnLeave() override;
};

// Cues an interstitial, once, when the player has not touched the screen for the idle time. It finishes at
// once; the watch goes on until a press, the cue, or the end of its state.
class ShowDeactiveInterstital final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;
    engine::Routine Routine();

    MachineEvent ShowInterstitalLocalEvent;
    Variable<bool> IsDisplayedBefore;

    Clock::WallTime startTime;
    RoutineHandle routine;
};

// Cues the interstitial at a level's end when the remote "EndLevel" chooses the moment that this one stands
// for, except on the first pass. The cue goes to every other machine, and the action then holds its state.
class ShowIV final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    // The remote value is read once per run, for every ShowIV alike.
    static void Initialize();

    static inline WorldLocal<bool> isInitialized{false};
    static inline WorldLocal<bool> earlyIV{false};

    Variable<bool> FirstPlay;
    ObjectVariable EventTarget;  // left from older machines; the cue is broadcast
    MachineEvent ShowIVEvent;
    bool EarlyCall = false;
};

// Like ShowIV, but with no first pass, and the event goes to one machine: its own unless `EventTarget` is
// set.
class CheckEarlyIV final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    static void Initialize();

    static inline WorldLocal<bool> isInitialized{false};
    static inline WorldLocal<bool> earlyIV{false};

    bool EarlyState = false;
    ObjectVariable EventTarget;
    MachineEvent IVEvent;
};

// Shows a rewarded video, or says at once that there is none. The rewarded callbacks lead on.
class ShowRewardedVideo final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<int> TotalStartCount;    // read by nothing
    Variable<bool> AdMediationReady;  // read by nothing
    Variable<bool> RVAvailable;
    Variable<std::string> Placement;
    MachineEvent RewardedVideoAdNotAvailableEvent;
};

// Both do nothing on a weak device, and finish at once.
class ShowBanner final : public Action {
private:
    void OnEnter() override;
};

class HideBanner final : public Action {
private:
    void OnEnter() override;
};

}  // namespace game
