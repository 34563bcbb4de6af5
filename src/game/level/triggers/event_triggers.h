// The triggers that tell machines, or any listener, that the runner has arrived. A revive does not call off
// what one of them has delayed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/trigger.h"

namespace engine {
class StateMachine;
}

namespace game {

class AttentionSignTrigger final : public Trigger {
public:
    static constexpr std::string_view EventName = "AttentionSign";

    void OnTrigger(SceneObject& entrant) override;
};

// Sends its event to every machine.
class BrodcastEventTriggger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    Routine DelayedBroadcast();

    std::string eventName;
    float delay = 0;  // seconds
};

// Sends its event to the listed machines.
class StateMachineTrigger final : public Trigger {
public:
    enum class EventPreset {
        ChasePlayer,
        MoveAndChase,
        Terminate,
        TapTutorial,
        SlowDownTime,
        GetReady,
        TapScreen
    };

    void SendEvents();

    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    Routine DelayedSend();

    std::vector<Ref<StateMachine>> stateMachine;
    bool useTriggerPreset = false;  // Event in place of triggerName
    EventPreset Event = EventPreset::ChasePlayer;
    std::string triggerName;
    float Delay = 0;  // seconds
};

inline EnumNames NamesOf(StateMachineTrigger::EventPreset) {
    return {"ChasePlayer",  "MoveAndChase", "Terminate", "TapTutorial",
            "SlowDownTime", "GetReady",     "TapScreen"};
}

// Invokes its listeners at the entry, or else at the exit.
class EventListTrigger final : public Trigger {
public:
    Listeners eventList;

    bool isPlayerOnlyTrigger() const override { return false; }
    void OnTrigger(SceneObject& entrant) override;
    bool TriggerExit(SceneObject& leaver) override;
    void Describe(FieldTable& table) override;

private:
    void Fire();
    Routine TriggerRoutine();

    bool isEnter = true;
    float delay = 0;  // seconds
};

}  // namespace game
