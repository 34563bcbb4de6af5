#include "game/flow/play_timeline.h"

#include "engine/content/field_table.h"

namespace game {

void PlayTimeline::OnEnter() {
    Director->Play();
    if (FinishOnEnd) {
        // It stays subscribed after its state is left, where finishing does nothing; entered again, it keeps
        // the one subscription.
        Director->stopped.Remove(this, &PlayTimeline::OnTimelineStopped);
        Director->stopped.Add(this, &PlayTimeline::OnTimelineStopped);
    } else {
        Finish();
    }
}

void PlayTimeline::OnTimelineStopped(TimelineDirector&) {
    Finish();
}

void PlayTimeline::Describe(FieldTable& table) {
    table.Required("Director", Director);
    table.Field("FinishOnEnd", FinishOnEnd);
}

}  // namespace game
