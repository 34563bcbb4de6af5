// The actions that tell the analytics services and the publisher's service what the player does, and the
// start-up action that waits for both services.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"
#include "platform/analytics.h"

namespace engine {
class Button;
}

namespace game {

// Its name is that of the app event.
enum class AppEventType { level_start, level_complete, level_fail };

inline EnumNames NamesOf(AppEventType) {
    return {"level_start", "level_complete", "level_fail"};
}

// Sends "ButtonClick_" and the button's name when the button is clicked while its state is active, after a
// click sound, a vibration and the delay.
class ButtonSendAppEvent final : public Action {
public:
    void OnClick();

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;
    Routine DelayedClickEvent();

    Ref<engine::Button> Button;
    std::string ButtonName;
    Variable<int> LevelLabel;
    int Offset = 0;
    MachineEvent OnClickEvent;
    float Delay = 0;  // seconds of game time
    bool DeactivateOnClick = false;
    // The button takes clicks only while a rewarded video is available.
    bool HasActivationCondition = false;
    bool VibrateOnClick = true;
    std::string ClickSound = "DefaultButton";
    // Holds the state until the click's event has been sent.
    bool FinishOnClick = false;
};

// A level's start, completion or failure, as an app event.
class SendAppEvent final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<int> LevelNumber;
    Variable<int> LevelSceneIndex;
    Variable<int> LastWaypointIndex;
    AppEventType EventT = AppEventType::level_start;
};

// "Level_001" and on, with the status.
class SendProgressionEvent final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    platform::ProgressionStatus ProgressionStatus = platform::ProgressionStatus::Start;
    Variable<int> LevelNumber;
};

// Tells the publisher's service of a level, and holds its state for at least `MinWaitTime`.
class VantorNotifyLevel final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    Routine NotifyRoutine();

    float MinWaitTime = 0;  // seconds
    AppEventType EventType = AppEventType::level_start;
    Variable<int> LevelNumber;
};

// Holds the start-up state until the publisher's service and the app events are both ready.
class VantorEvent final : public Action {
public:
    void LumenReady();
    void AppEventsReady();
    void CheckReady();

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;

    Variable<bool> RVAvailable;  // read by nothing
    bool vantorReady = false;
    bool appEventsReady = false;
};

// The publisher's service is waited for by VantorEvent; this one only finishes.
class VantorInitializeWait final : public Action {
private:
    void OnEnter() override { Finish(); }
};

}  // namespace game
