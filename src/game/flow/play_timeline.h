// Plays a director when its state is entered, and finishes at once or when the director stops.
#pragma once

#include "engine/machine/action.h"
#include "engine/timeline/timeline_director.h"
#include "game/prelude.h"

namespace game {

class PlayTimeline final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnTimelineStopped(TimelineDirector& director);

    Ref<TimelineDirector> Director;
    bool FinishOnEnd = false;
};

}  // namespace game
