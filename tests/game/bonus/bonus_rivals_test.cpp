/*
 * Drives rivals by direct calls and by letting bodies overlap triggers, then checks whether they
 * run, jump, slow down or die. Load() sets up Rex and Fido with a goal each, and a test appends
 * the zones or the runner that it needs. A rival stands until it is started and then runs until it
 * arrives, dies or finds the shared end flag set. Contacts come from physics, so tests run a few
 * steps between placing objects and checking the outcome.
 */
#include "game/bonus/bonus_level_ai.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "game/bonus/bonus_level_ai_start_trigger.h"
#include "game/foundation/data_asset.h"
#include "game/level/trigger.h"
#include "game/player/ragdoll_controller.h"
#include "support/world_test.h"

namespace game {
namespace {

constexpr float kSpeed = 0.1f;  // metres per physics step

// The zones that a rival or the bonus runner may run into, as scene entries placed at `at`.
std::string JumpZone(std::string_view name, std::string_view at, bool only, std::string_view rivals = "[]") {
    // The rivals text goes in as it is, so it has to be a list in brackets, such as [Rex]. It
    // matters when `only` is true; an empty list then lets no rival jump.
    return Text("- {use: bonus-jump-zone, name: ", name, ", at: ", at,
                ", width: 2, only: ", only ? "true" : "false", ", rivals: ", rivals, "}\n");
}

class BonusRivalsTest : public WorldTest {
protected:
    // Ground, the rivals Rex at the origin and Fido 3 metres across, each with a goal 20 metres ahead, and
    // `objects`. Runs the first frame.
    void Load(std::string_view objects = "") {
        // `objects` is appended to the scene's list, so it has to hold whole entries, each
        // starting with its own dash.
        LoadScene(Text(R"(
- {use: ground, from: -30, to: 60, depth: 20}
- {name: RexGoal, at: [20, 0, 0]}
- {name: FidoGoal, at: [20, 0, 3]}
- {use: bonus-rival, name: Rex, target: RexGoal, speed: )",
                       kSpeed, R"(, at: [0, 0, 0]}
- {use: bonus-rival, name: Fido, model: husky, target: FidoGoal, speed: )",
                       kSpeed, ", at: [0, 0, 3]}\n", objects));
        RunFrames(1);
    }

    BonusLevelAI& Rival(std::string_view name = "Rex") { return Find<BonusLevelAI>(name); }
    Vec3 Position(std::string_view name = "Rex") { return Find(name).Position(); }
    float Speed(std::string_view name = "Rex") {
        return Find<Animator>(Text(name, "/Model")).GetFloat(ParameterId{"Speed"});
    }
    bool Dead(std::string_view name = "Rex") { return Find<RagdollController>(name).ConvertedToRagdoll(); }
    // Sets the flag on the shared asset and not on a rival; the running rivals find it on their
    // next frame.
    void EndRun() { Use<Content>().Load<BoolData>("bonus-ended").SetData(true); }
};

TEST_F(BonusRivalsTest, ARivalRunsForItsTargetAcrossTheGroundAndStandsWhenItIsThere) {
    struct Case {
        Vec3 target;
        bool runs;
        const char* what;
    };
    // The last target is 3 metres up, but across the ground it is the square root of 0.06 * 0.06 *
    // 2 away, about 0.085, which is under 0.1.
    const Case cases[] = {
        {{20, 0, 0}, true, "straight ahead"},
        {{0, 0, -12}, true, "across the lanes"},
        {{0, 6, 0}, false, "straight above: no distance across the ground"},
        {{0.06f, 3, 0.06f}, false, "less than 0.1 away across the ground"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        Load();
        // The goal has to move before the start, because that is when the target is read.
        Find("RexGoal").SetPosition(c.target);
        Rival().StartRunning();
        EXPECT_EQ(Rival().IsRunning(), c.runs);
        if (!c.runs) {
            // No frame has run since the start, so the animator's speed has to be 0 already.
            EXPECT_EQ(Speed(), 0) << "at once";
            RunSeconds(1);
            EXPECT_THAT(Position(), IsNear({}, 0.01f));
            continue;
        }
        RunSeconds(1);
        // Rex starts at the origin, so the target's position is also the direction to it.
        const Vec3 way = Normalized(c.target);
        EXPECT_GT(Dot(Position(), way), 2) << "it gathers speed in the first second";
        EXPECT_THAT(Find("Rex").Forward(), IsNear(way, 0.01f));
        EXPECT_GT(Speed(), 0.9f);
        ASSERT_TRUE(RunUntil([&] { return !Rival().IsRunning(); }, 10));
        Vec3 left = c.target - Position();
        left.y = 0;
        EXPECT_LT(Length(left), 0.35f) << "it stops where the target is, give or take its last steps";
        EXPECT_EQ(Find<RigidBody>("Rex").Position().y, Position().y);
    }
}

TEST_F(BonusRivalsTest, OnlyTheFirstStartSetsARivalRunningAndALaterOneMovesItsTarget) {
    Load();
    BonusLevelAI& rex = Rival();
    EXPECT_FALSE(rex.IsRunning());
    RunSeconds(0.5);
    EXPECT_THAT(Position(), IsNear({}, 0.01f)) << "it waits for its start";

    rex.StartRunning();
    RunSeconds(0.5);
    // Moving the goal changes nothing by itself: Rex keeps on along x until the second start reads
    // the new place.
    Find("RexGoal").SetPosition({0, 0, -20});
    RunSeconds(0.5);
    EXPECT_GT(Position().x, 1) << "the target is read when a start comes, not while it runs";
    rex.StartRunning();
    const float x = Position().x;
    RunSeconds(1);
    EXPECT_LT(Position().z, -1.5f);
    EXPECT_LT(Position().x, x + 1.5f) << "it turned for the new target";
    EXPECT_TRUE(rex.IsRunning());
}

TEST_F(BonusRivalsTest, TheEndOfTheBonusRunStopsEveryRunningRivalOnItsNextFrame) {
    Load();
    Rival("Rex").StartRunning();
    Rival("Fido").StartRunning();
    RunSeconds(1);
    ASSERT_TRUE(Rival("Rex").IsRunning());
    ASSERT_TRUE(Rival("Fido").IsRunning());
    EndRun();
    RunFrames(1);
    EXPECT_FALSE(Rival("Rex").IsRunning());
    EXPECT_FALSE(Rival("Fido").IsRunning());

    // The bodies coast to rest as their commands decay.
    const float x = Position().x;
    RunSeconds(1);
    EXPECT_LT(Position().x - x, 0.6f);
    // The two limits belong together: a leftover command of 0.011 metres against the top speed of
    // 0.1 gives 0.11.
    EXPECT_LT(Length(Rival().MovementCommand()), 0.011f);
    EXPECT_LT(Speed(), 0.11f);
}

TEST_F(BonusRivalsTest, WhatARivalRunsIntoMakesItJumpSlowsItOrKillsItTheFirstThatAppliesOnly) {
    struct Case {
        std::string objects;  // placed where Rex stands
        bool jumps, slowed, dies;
        const char* what;
    };
    // The box reaches 1 metre to each side of Rex, so Fido, 3 metres across, stands clear of it.
    const std::string both = "BoxCollider: {size: [2, 2, 2], isTrigger: true}, ObsticleTrigger: {}";
    // The first match decides, in the order jump zone, obstacle, death trigger. A jump zone that
    // does not list the rival still uses up the contact, which is why the obstacle that is also
    // Fido's jump zone leaves Rex at full speed.
    const Case cases[] = {
        {JumpZone("Zone", "[0, 0, 0]", false), true, false, false, "a jump zone for all"},
        {JumpZone("Zone", "[0, 0, 0]", true), false, false, false, "one for listed rivals, with none listed"},
        {JumpZone("Zone", "[0, 0, 0]", true, "[Rex]"), true, false, false, "one that lists it"},
        {JumpZone("Zone", "[0, 0, 0]", true, "[Fido]"), false, false, false, "one that lists another"},
        {"- {use: bonus-puddle, name: Mud}\n", false, true, false, "an obstacle"},
        {"- {use: bonus-trap, name: Hole}\n", false, false, true, "a death trigger"},
        {Text("- {name: Both, ", both, ", BonusLevelAIInput: {}}\n"), true, false, false,
         "a jump zone that is also an obstacle"},
        {Text("- {name: Both, ", both, ", BonusLevelAIInput: {spesificAI: true, AIs: [Fido]}}\n"), false,
         false, false, "an obstacle that is also a jump zone for another rival"},
        {Text("- {name: Both, ", both, ", RagdollDeadTrigger: {}}\n"), false, true, false,
         "an obstacle that is also a death trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        Load(c.objects);
        // Rex is not started, so a contact without effect leaves his animator in Idle. Slowed, his
        // top speed is 0.75 * 0.1 = 0.075.
        RunSteps(2);
        EXPECT_EQ(!Rival().IsLanded(), c.jumps);
        EXPECT_FLOAT_EQ(Rival().CurrentMaxSpeed(), c.slowed ? 0.75f * kSpeed : kSpeed);
        EXPECT_EQ(Dead(), c.dies);
        EXPECT_FALSE(Dead("Fido"));
        EXPECT_TRUE(Rival("Fido").IsLanded());
        EXPECT_EQ(Find<Animator>("Rex/Model").StateName(), c.jumps    ? "Airborne"
                                                           : c.slowed ? "Stumble"
                                                                      : "Idle");
    }
}

TEST_F(BonusRivalsTest, AJumpLeavesTheGroundOnceAndLandsNoSoonerThanATenthOfASecondLater) {
    Load();
    BonusLevelAI& rex = Rival();
    rex.Jump();
    EXPECT_FALSE(rex.IsLanded());
    RunSteps(5);
    const float height = Position().y;
    EXPECT_GT(height, 0.3f);
    rex.Jump();
    RunSteps(1);
    EXPECT_LT(Position().y - height, 0.3f) << "no second jump in the air";
    ASSERT_TRUE(RunUntil([&] { return rex.IsLanded(); }, 3));
    EXPECT_LT(Position().y, 0.1f);
    // Run follows the landing although this rival was not started, so the animator's state does
    // not tell whether a rival is running.
    EXPECT_EQ(Find<Animator>("Rex/Model").StateName(), "Run") << "the landing ends the leap";
}

TEST_F(BonusRivalsTest, ASecondObstacleSlowsNoFurtherAndARivalKilledInTheAirStaysDead) {
    Load(
        "- {use: bonus-puddle, name: First, at: [1.5, 0, 0]}\n- {use: bonus-puddle, name: Second, at: [4, 0, "
        "0]}\n");
    BonusLevelAI& rex = Rival();
    rex.StartRunning();
    // At 5.5 Rex has passed both puddles. Slowing twice would leave 0.75 * 0.075 = 0.05625 instead
    // of 0.075.
    ASSERT_TRUE(RunUntil([&] { return Position().x > 5.5f; }, 3));
    EXPECT_FLOAT_EQ(rex.CurrentMaxSpeed(), 0.75f * kSpeed);

    rex.Jump();
    RunSteps(5);
    // Dying in the air leaves a landing still to come. The three seconds give it time to happen,
    // and it must not switch the animator back on or set Rex running.
    rex.Die();
    EXPECT_TRUE(Dead());
    EXPECT_FALSE(rex.IsRunning());
    EXPECT_FALSE(Find<Animator>("Rex/Model").IsEnabled());
    RunSeconds(3);
    EXPECT_TRUE(Dead());
    EXPECT_FALSE(rex.IsRunning());
    EXPECT_FALSE(Find<Animator>("Rex/Model").IsEnabled()) << "a landing found later wakes nothing";
}

// A set piece that the bonus runner may fire, which writes down who entered it.
class Doorway final : public Trigger {
public:
    std::string entrant;

    // Lets others than the player fire it, which the contact through the runner's sensor needs.
    bool isPlayerOnlyTrigger() const override { return false; }
    void OnTrigger(SceneObject& who) override {
        Trigger::OnTrigger(who);
        entrant = who.Name();
    }
};

// The bonus runner, with its sensor, among what it may touch.
class BonusRunnerContactsTest : public BonusRivalsTest {
protected:
    // Doorway has to be known before a scene names it, so it is registered ahead of the test body.
    BonusRunnerContactsTest() { Register<Doorway>(); }
};

TEST_F(BonusRunnerContactsTest, TheBonusRunnerFiresWhatItMayAndRunsDownARivalThatCarriesNoTrigger) {
    struct Case {
        std::string objects;  // beside the runner
        bool hasOther, hasLine;
        bool otherDies, fidoStarts;
        const char* what;
    };
    // The closing brace is left out so that a case can add components before it ends the entry.
    // The rival stands 0.4 metres from the runner, while Rex and Fido are 3 and 6 metres away from
    // it.
    const std::string other = "- {use: bonus-rival, name: Other, target: RexGoal, at: [0.4, 0, -3]";
    const Case cases[] = {
        {other + "}\n", true, false, true, false, "a rival dies"},
        {"- {use: bonus-start-line, name: Line, rival: Fido, at: [0.4, 0, -3]}\n", false, true, false, true,
         "a start line fires"},
        {"- {name: Line, at: [0.4, 0, -3], BoxCollider: {size: [1, 2, 1], isTrigger: true}, "
         "RagdollDeadTrigger: {}}\n",
         false, true, false, false, "a trigger that only the runner's own collider fires does not"},
        {other + ", BoxCollider: {size: [1, 1, 1], isTrigger: true}, BonusLevelAIStartTrigger: {AI: Fido}}\n",
         true, false, false, true, "a rival that carries a start line: the line fires, and the rival lives"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        Load(Text("- {use: bonus-runner, at: [0, 0, -3]}\n", c.objects));
        RunSteps(3);
        // Some cases have a rival, some a line, so the guards keep Find from names that the scene
        // lacks.
        if (c.hasOther) {
            EXPECT_EQ(Dead("Other"), c.otherDies);
        }
        EXPECT_EQ(Rival("Fido").IsRunning(), c.fidoStarts);
        // The start lines here are all set to Fido, so a line has fired exactly when he runs.
        const bool fired = c.fidoStarts;
        if (c.hasLine) {
            EXPECT_EQ(Find<Trigger>("Line").isTriggered(), fired);
        }
        if (c.hasOther && !c.otherDies) {
            EXPECT_TRUE(Find<Trigger>("Other").isTriggered());
        }
        EXPECT_FALSE(Dead());
    }
}

TEST_F(BonusRunnerContactsTest, ATriggerIsToldOfTheRunnerItselfNotOfItsSensor) {
    Load(
        "- {use: bonus-runner, at: [0, 0, -3]}\n"
        "- {name: Door, at: [0.4, 0, -3], BoxCollider: {size: [1, 2, 1], isTrigger: true}, Doorway: {}}\n");
    RunSteps(3);
    EXPECT_EQ(Find<Doorway>("Door").entrant, "BonusRunner");
}

TEST_F(BonusRivalsTest, ALockedStartLineStartsNoRival) {
    struct Case {
        bool keyCollected;
        bool starts;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.keyCollected ? "key collected" : "key not collected");
        NewWorld();
        // The runner begins 3 metres short of the line, so the key's state is settled before they
        // touch. At z = 10 both are clear of the rivals, which leaves the line as the one thing
        // that could start Rex.
        Load(
            "- {name: Key, Key: {}}\n- {use: bonus-runner, at: [-3, 0, 10]}\n"
            "- {use: bonus-start-line, name: Line, rival: Rex, at: [0, 0, 10], BonusLevelAIStartTrigger: "
            "{hasKey: true, "
            "keys: [Key]}}\n");
        if (c.keyCollected) Find<Key>("Key").Collect();
        RunFrames(1);
        Find<RigidBody>("BonusRunner").MoveTo({0, 0, 10});
        RunSteps(3);
        EXPECT_EQ(Rival().IsRunning(), c.starts);
        // A locked line has to count as not fired too, so a visit without the key leaves no mark
        // on it.
        EXPECT_EQ(Find<BonusLevelAIStartTrigger>("Line").isTriggered(), c.starts);
    }
}

}  // namespace
}  // namespace game
