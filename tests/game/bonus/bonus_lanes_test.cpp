/*
 * Builds small lane graphs as scene text, sends the bonus runner over them and checks where it
 * ends up. Lanes() writes the graph, and StartRun() loads it with ground, an escape point and a
 * state machine whose Running state drives the run. Tests then act through the pointer and read
 * positions, the animator, the log and the shared flag. Component types and asset files have to be
 * in place before LoadScene, since the scene text refers to them by name.
 */
#include "engine/animation/animator.h"
#include "engine/machine/state_machine.h"
#include "engine/physics/rigid_body.h"
#include "game/bonus/bonus_level_lines.h"
#include "game/bonus/bonus_level_player.h"
#include "game/foundation/data_asset.h"
#include "support/world_test.h"

namespace game {
namespace {

constexpr float kLaneGap = 2;  // metres between neighbouring points of a line, lane 0 at z = 0 and on to -z

// Reads the flag that the bonus run shares, as the rivals will.
class GameEndedReader final : public Component {
public:
    // Bound to the same game-ended asset that BonusLevelControl is given, so a test sees through
    // it what the run writes.
    Ref<BoolData> flag;

    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Required("flag", flag);
    }
};

struct Line {
    float x;
    int count;
};

// The lane graph as a scene entry: line i is Li, its point k is Li/Pk at z = -kLaneGap * k.
std::string Lanes(const std::vector<Line>& lines) {
    std::string references, objects;
    // Two texts grow side by side: the paths that BonusLevelLines refers to and the objects that
    // those paths name, so their numbering has to agree. {{0, 2}} gives L0/P0 and L0/P1, standing
    // at z = 0 and z = -2.
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string points, names;
        for (int k = 0; k < lines[i].count; ++k) {
            names += Text(k > 0 ? ", " : "", "L", i, "/P", k);
            points +=
                Text(k > 0 ? ", " : "", "{name: P", k, ", at: [", lines[i].x, ", 0, ", -kLaneGap * k, "]}");
        }
        references += Text(i > 0 ? ", " : "", "{Points: [", names, "]}");
        objects += Text("    - {name: L", i, ", children: [", points, "]}\n");
    }
    return Text("- name: Lanes\n  BonusLevelLines: {Lines: [", references, "]}\n  children:\n", objects);
}

class BonusTest : public WorldTest {
protected:
    // The bonus runner at the origin on wide ground, steered along the lanes until it passes x = escape.
    void StartRun(const std::vector<Line>& lines, float escape = 1000) {
        Register<GameEndedReader>();
        // Authored as true, so that a false after the first frame shows that the run cleared it.
        AddFile("data/game-ended.yaml", "type: BoolData\nSerializedData: true\n");
        LoadScene(Text(Lanes(lines), R"(
- {use: ground, from: -20, to: 1100, depth: 40}
- {use: bonus-runner, at: [0, 0, 0]}
- {name: Escape, at: [)",
                       escape, R"(, 0, 0]}
- {name: Reader, GameEndedReader: {flag: game-ended}}
- name: Bonus
  StateMachine:
    variables: {Exit: vector}
    states:
      Running:
        do:
          - BonusLevelControl:
              {Character: BonusRunner, EscapePoint: Escape, ExitPoint: {var: Exit}, LevelFinishedEvent: Finished,
               GameEnded: game-ended}
        on: {Finished: Finished}
      Finished: {}
)"));
        RunFrames(1);
    }

    BonusLevelPlayer& Runner() { return Find<BonusLevelPlayer>("BonusRunner"); }
    Vec3 Position() { return Find("BonusRunner").Position(); }
    void Swipe(Vec2 from, Vec2 to) {
        // The press gets a frame of its own; the move and the release share the next, so the
        // runner sees one whole swipe.
        Pointer().Press(from);
        RunFrames(1);
        Pointer().MoveTo(to);
        Pointer().Release();
        RunFrames(1);
    }
    void SwipeRight() { Swipe({200, 400}, {300, 400}); }
};

TEST_F(BonusTest, EachPointIsLinkedToItsPointOnTheNextLineAndTheLastLineToNone) {
    struct Case {
        int count, next;
        std::vector<int> linked;  // per point of the first line
    };
    // The table fits three patterns. A single point goes to next / 2 - 1 in whole numbers: 5 gives
    // 1 and 6 gives 2. Several points before a wider line go to j * next / count rounded down, so
    // point 1 of 2 goes to 5 / 2 = 2. Otherwise j is kept up to the next line's last point, so
    // points 1 to 3 of 4 share point 1 of two.
    const Case cases[] = {
        {3, 1, {0, 0, 0}},
        {3, 3, {0, 1, 2}},
        {1, 2, {0}},
        {1, 3, {0}},
        {1, 4, {1}},
        {1, 5, {1}},
        {1, 6, {2}},
        {2, 5, {0, 2}},
        {3, 4, {0, 1, 2}},
        {4, 2, {0, 1, 1, 1}},
        {5, 3, {0, 1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.count, " points before ", c.next));
        NewWorld();
        LoadScene(Lanes({{0, c.count}, {10, c.next}}));
        // No frame has run yet, so the links have to be complete as soon as the scene is loaded.
        const BonusLevelLines& lanes = *BonusLevelLines::Instance;
        const auto& first = lanes.Lines[0];
        ASSERT_EQ(first.NextNodes.size(), c.linked.size());
        for (size_t j = 0; j < c.linked.size(); ++j) {
            // For two points before five, point 1 at z = -2 goes to {10, 0, -4}, so its direction
            // is {10, 0, -2} brought to length 1.
            const Vec3 node{10, 0, -kLaneGap * c.linked[j]};
            EXPECT_THAT(first.NextNodes[j], IsNear(node)) << "point " << j;
            EXPECT_THAT(first.Directions[j], IsNear(Normalized(node - first.Points[j]->Position())));
        }
        // The last line keeps one zero vector per point. Each also passes on an empty list, so the
        // size is checked as well.
        EXPECT_THAT(lanes.Lines[1].NextNodes, testing::Each(IsNear({})));
        EXPECT_THAT(lanes.Lines[1].Directions, testing::Each(IsNear({})));
        EXPECT_EQ(lanes.Lines[1].NextNodes.size(), static_cast<size_t>(c.next));

        const int middleLogs = TimesLogged("Current length is 1");
        if (c.count == 1 && c.next > 1) {
            EXPECT_EQ(TimesLogged(Text("Current length is 1, next length : ", c.next,
                                       " middle : ", c.linked[0], " midpoint : ")),
                      1);
            EXPECT_EQ(middleLogs, 1);
        } else {
            EXPECT_EQ(middleLogs, 0);
        }
    }
}

TEST_F(BonusTest, ASwipeFurtherAcrossThanUpChangesLaneAndAnyOtherReleaseJumps) {
    struct Case {
        Vec2 by;   // from press to release, in pixels, y up
        int lane;  // -1 for a jump
    };
    // The distance across counts without its sign, the one upwards with it: {-2, -2} changes lane
    // because 2 > -2, while {0, 0} jumps because 0 is not more than 0. The runner starts in lane 3
    // / 2 = 1, and no distance across counts as left, so {0, -5} ends in lane 0.
    const Case cases[] = {
        {{3, 2}, 2}, {{2, 3}, -1}, {{0, -5}, 0}, {{-3, 2}, 0}, {{-3, 4}, -1}, {{0, 0}, -1}, {{-2, -2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text("swiped by ", c.by));
        NewWorld();
        StartRun({{0, 3}, {100, 3}});
        Swipe({200, 400}, Vec2{200, 400} + c.by);
        if (c.lane < 0) {
            EXPECT_FALSE(Runner().IsLanded());
            EXPECT_EQ(TimesLogged("current line index"), 0);
        } else {
            EXPECT_TRUE(Runner().IsLanded());
            EXPECT_EQ(TimesLogged(Text("current line index : ", c.lane)), 1);
            ASSERT_TRUE(RunUntil([&] { return std::abs(Position().z + kLaneGap * c.lane) < 0.02f; }, 2));
        }
    }
}

TEST_F(BonusTest, ASwipePastTheOutermostLaneKeepsItAndStillTellsIt) {
    StartRun({{0, 3}, {100, 3}});
    // From lane 1 the first swipe reaches lane 2 and the second stays there, yet both are logged.
    // The three to the left log 1, 0 and 0, which makes five in all.
    SwipeRight();
    SwipeRight();
    EXPECT_EQ(TimesLogged("current line index : 2"), 2);
    Swipe({300, 400}, {100, 400});
    Swipe({300, 400}, {100, 400});
    Swipe({300, 400}, {100, 400});
    EXPECT_EQ(TimesLogged("current line index : 1"), 1);
    EXPECT_EQ(TimesLogged("current line index : 0"), 2);

    Pointer().Release();  // with no press under way
    RunFrames(1);
    EXPECT_EQ(TimesLogged("current line index"), 5);
    EXPECT_TRUE(Runner().IsLanded());
}

TEST_F(BonusTest, EnteringALineOfOtherWidthMovesTheRunnerOntoOneOfItsLanes) {
    struct Case {
        int count, swipesRight, next, lane;
    };
    // Lane 0 goes to the lane left of the middle, and a lane beyond the new line to its outermost.
    const Case cases[] = {{1, 0, 4, 1}, {1, 0, 3, 0}, {4, 1, 2, 1}, {3, 0, 5, 1}, {5, 2, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Text("lane ", c.count / 2 + c.swipesRight, " of ", c.count, " into ", c.next));
        NewWorld();
        // The third line keeps the runner going past x = 20; with two it would coast to a stop
        // soon after x = 2. For {4, 1, 2, 1} it starts in lane 4 / 2 = 2, swipes to 3 and is cut
        // to lane 1 of two, at z = -2.
        StartRun({{0, c.count}, {2, c.next}, {60, c.next}});
        for (int swipe = 0; swipe < c.swipesRight; ++swipe) SwipeRight();
        ASSERT_TRUE(RunUntil([&] { return Position().x > 20; }));
        EXPECT_NEAR(Position().z, -kLaneGap * c.lane, 0.02f);
    }
}

TEST_F(BonusTest, AJumpIsOnlyFromTheGroundAndTheGroundCountsAgainAfterATenthOfASecond) {
    StartRun({{0, 3}, {100, 3}});
    Tap();
    ASSERT_FALSE(Runner().IsLanded());
    RunSteps(2);
    const float rising = Find<RigidBody>("BonusRunner").Velocity().y;
    EXPECT_GT(rising, 5);
    Tap();
    RunSteps(1);
    EXPECT_LT(Find<RigidBody>("BonusRunner").Velocity().y, rising) << "a tap in the air pushes no more";
    ASSERT_TRUE(RunUntil([&] { return Runner().IsLanded(); }, 2));
    EXPECT_NEAR(Position().y, 0, 0.05f);
    Tap();
    EXPECT_FALSE(Runner().IsLanded());

    // Without a push it never leaves the ground, and still waits before it counts as landed.
    NewWorld();
    StartRun({{0, 3}, {100, 3}});
    Runner().JumpForce = 0;
    Tap();
    // The two checks, 0.08 and 0.13 seconds after the tap, lie on either side of the tenth of a
    // second.
    RunSeconds(0.08);
    EXPECT_FALSE(Runner().IsLanded());
    RunSeconds(0.05);
    EXPECT_TRUE(Runner().IsLanded());
}

TEST_F(BonusTest, EachStepMovesTheCommandUpToTheTopSpeedAndKeepsFourFifths) {
    struct Case {
        float command, moved, left, speed;  // metres, and the animator's "Speed"
    };
    // The runner's top speed is 0.15 metres a step; below 0.01 nothing moves, nor is the command spent.
    const Case cases[] = {{3, 0.15f, 0.12f, 1}, {0.1f, 0.1f, 0.08f, 0.1f / 0.15f}, {0.005f, 0, 0.005f, 0}};
    // A command of 3 is first cut to 0.15 and then decays to 0.8 * 0.15 = 0.12, so the excess is
    // lost and not carried into later steps. No lanes or state machine are loaded, which leaves
    // the command given here as the sole input.
    for (const Case& c : cases) {
        SCOPED_TRACE(Text("a command of ", c.command));
        NewWorld();
        LoadScene("- {use: ground, from: -20, to: 20, depth: 10}\n- {use: bonus-runner}\n");
        RunSteps(1);
        BonusLevelPlayer& runner = Runner();
        const Vec3 before = Position();
        runner.Move({c.command, 0, 0});
        RunSteps(1);
        EXPECT_NEAR(Position().x - before.x, c.moved, 1e-4f);
        EXPECT_THAT(runner.MovementCommand(), IsNear({c.left, 0, 0}, 1e-5f));
        EXPECT_NEAR(runner.Animator->GetFloat(ParameterId{"Speed"}), c.speed, 1e-4f);
    }
}

TEST_F(BonusTest, PassingTheEscapePointEndsTheRun) {
    StartRun({{0, 3}, {100, 3}}, 6);
    const GameEndedReader& reader = Find<GameEndedReader>("Reader");
    EXPECT_FALSE(reader.flag->Data()) << "entering the run clears what the asset was authored with";
    EXPECT_THAT(Find<StateMachine>("Bonus").Local<Vec3>("Exit").Get(), IsNear({6, 0, 0}));
    ASSERT_TRUE(RunUntil([&] { return Find<StateMachine>("Bonus").ActiveStateName() == "Finished"; }, 3));
    EXPECT_TRUE(reader.flag->Data());
    EXPECT_GT(Position().x, 6);
}

TEST_F(BonusTest, OnTheLastLineTheRunnerCoastsToAStop) {
    StartRun({{0, 3}, {4, 3}});
    ASSERT_TRUE(RunUntil([&] { return Position().x > 4; }, 2));
    RunSeconds(1);
    const Vec3 stopped = Position();
    // The last line has no direction to give, so no new command comes. The steps left, 0.15 + 0.12
    // + 0.096 and so on, add up to 0.15 / (1 - 0.8) = 0.75 metres.
    EXPECT_LT(stopped.x, 4 + 5 * 0.15f) << "the command left decays by a fifth a step";
    RunSeconds(1);
    EXPECT_THAT(Position(), IsNear(stopped));
    EXPECT_EQ(Find<StateMachine>("Bonus").ActiveStateName(), "Running");
}

}  // namespace
}  // namespace game
