/*
 * Runs one link from entry to end: OnEnter stores the runner and reopens the choice, Play starts a
 * director, and its stop leads through OnTimelineEnd to the next link's OnEnter or back to the
 * player.
 */
#include "game/level/chain_timeline.h"

#include "engine/content/field_table.h"
#include "game/player/player.h"

namespace game {

void ChainTimeline::OnEnter(Player& entrant) {
    player = entrant;
    // Lets a link be played again when the chain returns to it.
    played_ = false;
    entrant.AssignTimelineChain(*this);
}

void ChainTimeline::Play(TimelineDirection direction) {
    // A second choice would change `playedDirection` under the running timeline and send the chain
    // to the wrong link.
    if (played_) return;
    const Ref<TimelineDirector> director =
        direction == TimelineDirection::Right ? rightDirector : leftDirector;
    // Leaves before `played_` is set, so the other side can still be chosen.
    if (!director) return;
    played_ = true;
    playedDirection = direction;
    // A link that is played again keeps one subscription, so that one stop moves the chain on once.
    director->stopped.Remove(this, &ChainTimeline::OnTimelineEnd);
    // Subscribed before Play, so that even an immediate stop is heard.
    director->stopped.Add(this, &ChainTimeline::OnTimelineEnd);
    director->Play();
}

void ChainTimeline::OnTimelineEnd(TimelineDirector&) {
    const Ref<ChainTimeline> next = playedDirection == TimelineDirection::Right ? rightChain : leftChain;
    if (!player) return;
    if (next) {
        next->OnEnter(*player);
    } else {
        player->OnTimelineChainEnded();
    }
}

void ChainTimeline::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("leftChain", leftChain);
    table.Field("rightChain", rightChain);
    table.Field("leftDirector", leftDirector);
    table.Field("rightDirector", rightDirector);
    table.State("playedDirection", playedDirection);
    table.State("Played", played_);
    table.State("player", player);
}

}  // namespace game
