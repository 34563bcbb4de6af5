/*
 * Turns entries and exits into messages, either to state machines or to a list of listeners. The
 * triggers with a delay act within the same call when it is zero, and otherwise leave the sending
 * to a routine that waits first. The entry rules are applied before the wait and not again after
 * it.
 */
#include "game/level/triggers/event_triggers.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"

namespace game {

// --- AttentionSignTrigger

void AttentionSignTrigger::OnTrigger(SceneObject& entrant) {
    if (Admit(entrant)) StateMachine::Broadcast(EventName);
}

// --- BrodcastEventTriggger

void BrodcastEventTriggger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    if (delay != 0) {
        StartRoutine(DelayedBroadcast());
    } else {
        Log("Event broadcasted");
        StateMachine::Broadcast(eventName);
    }
}

Routine BrodcastEventTriggger::DelayedBroadcast() {
    co_await Seconds(delay);
    StateMachine::Broadcast(eventName);
}

void BrodcastEventTriggger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("eventName", eventName);
    table.Field("delay", delay);
}

// --- StateMachineTrigger

void StateMachineTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    if (Delay != 0) {
        Log("Delayed Call : ", static_cast<float>(Time().Now()));
        StartRoutine(DelayedSend());
    } else {
        SendEvents();
    }
}

// The base OnRevive resets flags only, so a revive during the wait does not call the sending off.
Routine StateMachineTrigger::DelayedSend() {
    co_await Seconds(Delay);
    SendEvents();
}

void StateMachineTrigger::SendEvents() {
    // Chosen at the moment of sending, so after a delay it is the fields' values then that count.
    const std::string event = useTriggerPreset ? Text(Event) : triggerName;
    for (const Ref<StateMachine>& machine : stateMachine) {
        // Empty entries in the list are skipped, and the rest still get the event.
        if (machine) machine->SendEvent(event);
    }
}

void StateMachineTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("stateMachine", stateMachine);
    table.Field("useTriggerPreset", useTriggerPreset);
    table.Field("Event", Event);
    table.Field("triggerName", triggerName);
    table.Field("Delay", Delay);
    table.Operation("SendEvents", this, &StateMachineTrigger::SendEvents);
}

// --- EventListTrigger

void EventListTrigger::OnTrigger(SceneObject& entrant) {
    // Admit comes first on purpose of order: an exit trigger must also run the entry rules, since
    // a keyed one is unlocked only by an entry with its keys collected, and its exit is refused
    // until then.
    if (Admit(entrant) && isEnter) Fire();
}

bool EventListTrigger::TriggerExit(SceneObject& leaver) {
    // An entry trigger stops at isEnter, so its exits are neither recorded nor accepted.
    if (isEnter || !Trigger::TriggerExit(leaver)) return false;
    Fire();
    return true;
}

void EventListTrigger::Fire() {
    if (delay != 0) {
        StartRoutine(TriggerRoutine());
    } else {
        eventList.Invoke();
    }
}

Routine EventListTrigger::TriggerRoutine() {
    co_await Seconds(delay);
    eventList.Invoke();
}

void EventListTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("isEnter", isEnter);
    table.Field("eventList", eventList);
    table.Field("delay", delay);
}

}  // namespace game
