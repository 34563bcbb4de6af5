/*
 * Starts a director on an admitted entry and then, as its fields ask, binds the runner's animators
 * into it and listens for its stop. The bindings are made in the same call or, with a delay, by a
 * routine while the scene is already playing. The stop leads either to the chained timeline or to
 * the ended signal, not to both.
 */
#include "game/level/triggers/timeline_trigger.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "game/level/chain_timeline.h"
#include "game/player/player.h"

namespace game {

void TimelineTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    playableDirector->Play();
    if (FindAnimatorOnPlayer) {
        if (delay != 0) {
            StartRoutine(DelayedBindings());
        } else {
            SetBindings();
        }
    }
    // The receiver guards the subscription as well as the signals, so without one a ChainTimeline
    // is not entered from here either.
    if (signalReceiver) {
        // A trigger that fires again after a revive keeps one subscription, so one stop is heard once.
        playableDirector->stopped.Remove(this, &TimelineTrigger::OnTimelineStopped);
        playableDirector->stopped.Add(this, &TimelineTrigger::OnTimelineStopped);
        signalReceiver->React(timelineStartedSignal);
    }
}

Routine TimelineTrigger::DelayedBindings() {
    co_await Seconds(delay);
    SetBindings();
}

// Works on the inherited player, not on an entrant, because the delayed path has none at hand;
// with no player it leaves everything as it is.
void TimelineTrigger::SetBindings() {
    if (!player) return;
    if (const Ref<SceneObject> parent = player->Parent()) {
        // The runner is detached first so that moving its parent does not carry it along, and is
        // attached again afterwards.
        player->SetParent(nullptr);
        parent->Place(parentPos, Quat::FromEuler(parentRot));
        player->SetParent(parent);
    }
    if (const Ref<Player> runner = player->Get<Player>()) {
        playableDirector->BindAnimationOutput(AnimatorIndex, runner->Animator());
    }
    playableDirector->BindAnimationOutput(CharacterIndex, player->Get<Animator>());
}

void TimelineTrigger::OnTimelineStopped(TimelineDirector&) {
    // A chain takes the place of the ended signal even when there is no runner to enter it. The
    // receiver needs no check on the other branch, because OnTrigger subscribes only when there is
    // one.
    if (!ChainTimeline) {
        signalReceiver->React(timelineEndedSignal);
    } else if (const Ref<Player> runner = player ? player->Get<Player>() : nullptr) {
        ChainTimeline->OnEnter(*runner);
    }
}

void TimelineTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("timelineStartedSignal", timelineStartedSignal);
    table.Field("timelineEndedSignal", timelineEndedSignal);
    table.Field("signalReceiver", signalReceiver);
    table.Required("playableDirector", playableDirector);
    table.Field("ChainTimeline", ChainTimeline);
    table.Field("parentPos", parentPos);
    table.Field("parentRot", parentRot);
    table.Field("FindAnimatorOnPlayer", FindAnimatorOnPlayer);
    table.Field("AnimatorIndex", AnimatorIndex);
    table.Field("CharacterIndex", CharacterIndex);
    table.Field("delay", delay);
}

}  // namespace game
