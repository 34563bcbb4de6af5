#include <string>

#include "engine/machine/state_machine.h"
#include "engine/timeline/timeline_director.h"
#include "game/flow/play_timeline.h"
#include "support/world_test.h"

namespace game {
namespace {

// Plays a cut scene of a second when told to, and counts how often it has gone on past it.
std::string Flow(bool finishOnEnd) {
    return Text(R"(
- {name: Cut, TimelineDirector: {timeline: {duration: 1}}}
- name: Flow
  StateMachine:
    variables: {After: int}
    on: {Go: Playing, Away: Elsewhere}
    states:
      Waiting: {}
      Playing:
        do: [PlayTimeline: {Director: Cut, FinishOnEnd: )",
                finishOnEnd ? "true" : "false", R"(}]
        then: After
      After:
        do: [Set: {variable: After, add: 1}]
      Elsewhere: {}
)");
}

class PlayTimelineTest : public WorldTest {
protected:
    StateMachine& Machine() { return Find<StateMachine>("Flow"); }
    int After() { return Machine().Local<int>("After").Get(); }
    bool Playing() { return Find<TimelineDirector>("Cut").IsPlaying(); }
};

TEST_F(PlayTimelineTest, ItFinishesAtOnceOrWhenTheDirectorStops) {
    for (const bool finishOnEnd : {false, true}) {
        SCOPED_TRACE(finishOnEnd);
        NewWorld();
        LoadScene(Flow(finishOnEnd));
        RunFrames(1);
        Machine().SendEvent("Go");
        RunFrames(2);
        EXPECT_TRUE(Playing());
        EXPECT_EQ(After(), finishOnEnd ? 0 : 1);
        RunSeconds(0.8);
        EXPECT_EQ(After(), finishOnEnd ? 0 : 1);
        ASSERT_TRUE(RunUntil([&] { return !Playing(); }, 1));
        RunFrames(2);
        EXPECT_EQ(After(), 1);
        EXPECT_EQ(Machine().ActiveStateName(), "After");
    }
}

// Its handler stays on the director after the state is left: a stop then finishes nothing, and a later entry,
// which subscribes again, finishes with its own stop.
TEST_F(PlayTimelineTest, AStopAfterItsStateIsLeftFinishesNothing) {
    LoadScene(Flow(true));
    RunFrames(1);
    Machine().SendEvent("Go");
    RunFrames(1);
    Machine().SendEvent("Away");
    RunFrames(1);
    Find<TimelineDirector>("Cut").Stop();
    RunFrames(2);
    EXPECT_EQ(Machine().ActiveStateName(), "Elsewhere");

    Machine().SendEvent("Go");
    RunSeconds(0.5);
    EXPECT_EQ(Machine().ActiveStateName(), "Playing");
    Find<TimelineDirector>("Cut").Stop();
    RunFrames(2);
    EXPECT_EQ(After(), 1);
}

}  // namespace
}  // namespace game
