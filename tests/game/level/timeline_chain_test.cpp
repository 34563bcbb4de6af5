#include <string>

#include "engine/animation/animator.h"
#include "engine/timeline/timeline_director.h"
#include "game/level/chain_timeline.h"
#include "game/level/triggers/timeline_trigger.h"
#include "support/runner_test.h"

namespace game {
namespace {

using Direction = ChainTimeline::TimelineDirection;

// A cut scene of a second with a track for the runner's model and one for the runner's own object, and the
// reactions that hand the runner to it and back.
constexpr const char* kCut = R"(
- name: Cut
  at: [0, 0, 10]
  TimelineDirector:
    timeline:
      tracks:
        - {name: Model, clips: [{animation: {length: 1}}]}
        - {name: Body, clips: [{animation: {length: 1}}]}
  SignalReceiver:
    reactions:
      - {signal: Started, calls: [{on: Runner, call: Player.OnTimelineStarted}]}
      - {signal: Ended, calls: [{on: Runner, call: Player.OnTimelineEnded}]}
)";

// Two links: the first leads on to the second on its left side only; the second has only a left side.
constexpr const char* kChain = R"(
- {name: LeftCut, TimelineDirector: {timeline: {duration: 1}}}
- {name: RightCut, TimelineDirector: {timeline: {duration: 1}}}
- {name: NextCut, TimelineDirector: {timeline: {duration: 1}}}
- {name: First, ChainTimeline: {leftDirector: LeftCut, rightDirector: RightCut, leftChain: Second}}
- {name: Second, ChainTimeline: {leftDirector: NextCut}}
)";

class TimelineChainTest : public RunnerTest {
protected:
    // Without fields, there is no timeline trigger on the way.
    void Start(const std::string& zoneFields = "") {
        const std::string zone =
            zoneFields.empty()
                ? ""
                : Text("- {use: zone, name: Zone, at: [3, 0, 0], TimelineTrigger: {", zoneFields, "}}\n");
        StartOnStreet(Text(kCut, kChain, zone), "Animator: {}");
    }

    TimelineDirector& Director(std::string_view name) { return Find<TimelineDirector>(name); }
    ChainTimeline& Link(std::string_view name) { return Find<ChainTimeline>(name); }
    bool Playing(std::string_view name) { return Director(name).IsPlaying(); }
    bool Held() const { return player->InTimeline() && player->HasTimeline; }
};

constexpr const char* kTrigger =
    "timelineStartedSignal: Started, timelineEndedSignal: Ended, signalReceiver: Cut, playableDirector: Cut, "
    "FindAnimatorOnPlayer: true, AnimatorIndex: 0, CharacterIndex: 1";

TEST_F(TimelineChainTest, ATimelineTriggerBindsTheRunnerIntoItsCutSceneAndGivesItBack) {
    for (const float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        NewWorld();
        Start(Text(kTrigger, ", delay: ", delay));
        ASSERT_TRUE(RunUntil([&] { return Playing("Cut"); }, 3));
        EXPECT_TRUE(player->InTimeline());
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(TimesLogged("Timeline Started"), 1);

        RunFrames(1);
        EXPECT_EQ(player->Animator()->IsDrivenByTimeline(), delay == 0);
        EXPECT_EQ(runner->Get<Animator>()->IsDrivenByTimeline(), delay == 0);
        RunSeconds(delay);
        EXPECT_TRUE(player->Animator()->IsDrivenByTimeline());
        EXPECT_TRUE(runner->Get<Animator>()->IsDrivenByTimeline());

        ASSERT_TRUE(RunUntil([&] { return !Playing("Cut"); }, 2));
        EXPECT_EQ(TimesLogged("Timeline Ended"), 1);
        EXPECT_FALSE(player->InTimeline());
        EXPECT_FALSE(player->HasTimeline);
        EXPECT_TRUE(RunPast(8, 2));
    }
}

// Fired again after a revive, the trigger has subscribed twice; the stop is heard once all the same.
TEST_F(TimelineChainTest, ATimelineTriggerFiredAgainHearsEachStopOnce) {
    Start(kTrigger);
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("Timeline Ended") == 1; }, 4));
    ReviveAt({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Playing("Cut"); }, 3));
    ASSERT_TRUE(RunUntil([&] { return !Playing("Cut"); }, 2));
    RunFrames(2);
    EXPECT_EQ(TimesLogged("Timeline Started"), 2);
    EXPECT_EQ(TimesLogged("Timeline Ended"), 2);
}

TEST_F(TimelineChainTest, ATimelineTriggerWithAChainEntersItWhenItsCutSceneStops) {
    struct Case {
        const char* name;
        std::string fields;
        bool entersChain;
    };
    const Case cases[] = {
        {"with a receiver", Text(kTrigger, ", ChainTimeline: First"), true},
        // Without a receiver it never hears the stop: neither the chain nor the ended reaction follows.
        {"without", "playableDirector: Cut, ChainTimeline: First", false},
    };
    for (const Case& when : cases) {
        SCOPED_TRACE(when.name);
        NewWorld();
        Start(when.fields);
        ASSERT_TRUE(RunUntil([&] { return Playing("Cut"); }, 3));
        ASSERT_TRUE(RunUntil([&] { return !Playing("Cut"); }, 2));
        EXPECT_EQ(Held(), when.entersChain);
        EXPECT_EQ(TimesLogged("Timeline Ended"), 0);
        EXPECT_FALSE(Link("First").Played());
    }
}

TEST_F(TimelineChainTest, ALinkPlaysOneSideOncePerEntry) {
    Start();
    // Without a chain, the runner plays nothing.
    player->PlayChain(Direction::Left);
    EXPECT_FALSE(Playing("LeftCut"));

    Link("First").OnEnter(*player);
    EXPECT_TRUE(Held());
    // The second link has no right side: it stays unplayed, and its left side still plays.
    Link("Second").OnEnter(*player);
    player->PlayChain(Direction::Right);
    EXPECT_FALSE(Link("Second").Played());
    player->PlayChain(Direction::Left);
    EXPECT_TRUE(Link("Second").Played());
    EXPECT_TRUE(Playing("NextCut"));

    // A second play before the link is entered again does nothing.
    Link("First").OnEnter(*player);
    player->PlayChain(Direction::Right);
    player->PlayChain(Direction::Left);
    EXPECT_TRUE(Playing("RightCut"));
    EXPECT_FALSE(Playing("LeftCut"));
    EXPECT_EQ(Link("First").PlayedDirection(), Direction::Right);
    EXPECT_TRUE(Held());
}

TEST_F(TimelineChainTest, AStoppedSideGoesOnToItsNextLinkOrGivesTheRunnerBack) {
    struct Case {
        Direction side;
        const char* director;
        bool goesOn;
    };
    // The right side has no next link, so it gives the runner back although the left side has one.
    for (const Case side :
         {Case{Direction::Left, "LeftCut", true}, Case{Direction::Right, "RightCut", false}}) {
        SCOPED_TRACE(side.director);
        NewWorld();
        Start();
        body->SetKinematic(true);
        Link("First").OnEnter(*player);
        player->PlayChain(side.side);
        ASSERT_TRUE(RunUntil([&] { return !Playing(side.director); }, 2));
        EXPECT_EQ(Held(), side.goesOn);
        EXPECT_EQ(body->IsKinematic(), side.goesOn);
        if (!side.goesOn) {
            EXPECT_TRUE(RunPast(3, 2));
            continue;
        }
        // The next link is current: a play there goes to its own timeline, and its end lets the runner go.
        EXPECT_FALSE(Link("Second").Played());
        player->PlayChain(Direction::Left);
        EXPECT_TRUE(Playing("NextCut"));
        ASSERT_TRUE(RunUntil([&] { return !Playing("NextCut"); }, 2));
        EXPECT_FALSE(Held());
        EXPECT_FALSE(player->InTimeline());
    }
}

// Entered and played again through the same director, a link goes on from its stop once more.
TEST_F(TimelineChainTest, ALinkEnteredAgainPlaysAgainAndGoesOn) {
    Start();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Link("First").OnEnter(*player);
        player->PlayChain(Direction::Left);
        EXPECT_TRUE(Playing("LeftCut"));
        Link("Second").OnEnter(*player);
        player->PlayChain(Direction::Left);
        EXPECT_TRUE(Link("Second").Played());
        Director("LeftCut").Stop();
        EXPECT_TRUE(Held());
        EXPECT_FALSE(Link("Second").Played());
    }
}

}  // namespace
}  // namespace game
