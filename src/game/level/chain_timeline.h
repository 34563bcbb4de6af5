// One link of a branching cut scene. The player picks a side, that side's timeline plays, and when it stops
// the chain goes on to the next link on that side, or gives the runner back.
#pragma once

#include "engine/timeline/timeline_director.h"
#include "game/prelude.h"

namespace game {

class Player;

class ChainTimeline final : public Component {
public:
    enum class TimelineDirection { Left, Right };

    // Makes this link current; the runner stays in the timeline until the chain ends.
    void OnEnter(Player& player);
    // Plays the chosen side once per entry. A side without a director cannot be played.
    void Play(TimelineDirection direction);
    // Hears the played director stop.
    void OnTimelineEnd(TimelineDirector& director);

    bool Played() const { return played_; }
    TimelineDirection PlayedDirection() const { return playedDirection; }

    void Describe(FieldTable& table) override;

private:
    Ref<ChainTimeline> leftChain;  // unset: the chain ends on that side
    Ref<ChainTimeline> rightChain;
    Ref<TimelineDirector> leftDirector;
    Ref<TimelineDirector> rightDirector;

    TimelineDirection playedDirection = TimelineDirection::Left;
    bool played_ = false;
    Ref<Player> player;
};

inline EnumNames NamesOf(ChainTimeline::TimelineDirection) {
    return {"Left", "Right"};
}

}  // namespace game
