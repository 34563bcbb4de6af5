// Plays a cut scene when the runner arrives, with the runner bound into it, and may lead into a timeline
// chain when the cut scene stops.
#pragma once

#include <string>

#include "engine/timeline/signal_receiver.h"
#include "engine/timeline/timeline_director.h"
#include "game/level/trigger.h"

namespace game {

class ChainTimeline;

class TimelineTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    // Binds the runner's character animator and the animator on the runner's own object into the director.
    void SetBindings();
    // Hears the director stop: enters the chain, or else sends the ended signal.
    void OnTimelineStopped(TimelineDirector& director);

    void Describe(FieldTable& table) override;

private:
    Routine DelayedBindings();

    std::string timelineStartedSignal;
    std::string timelineEndedSignal;
    Ref<SignalReceiver> signalReceiver;  // without one, the trigger never hears the director stop
    Ref<TimelineDirector> playableDirector;
    Ref<game::ChainTimeline> ChainTimeline;
    Vec3 parentPos;  // where the runner's parent is put before the bindings
    Vec3 parentRot;  // degrees
    bool FindAnimatorOnPlayer = false;
    int AnimatorIndex = 0;  // output numbers of the director's graph
    int CharacterIndex = 0;
    float delay = 0;  // seconds before the bindings
};

}  // namespace game
