#include "engine/physics/physics.h"
#include "game/player/animator_parameters.h"
#include "game/player/ragdoll_controller.h"
#include "support/allocations.h"
#include "support/runner_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

using PlayerTest = RunnerTest;

// The log lines that are a bare number: those of a rising runner that is blocked.
int BlockedRises(const std::vector<std::string>& lines) {
    return static_cast<int>(std::ranges::count_if(lines, [](const std::string& line) {
        return !line.empty() && line.find_first_not_of("0123456789.-e") == line.npos && std::stof(line) > 0;
    }));
}

TEST_F(PlayerTest, RunsOverSeamsWithoutASnag) {
    struct Case {
        const char* course;
        const char* runner;
    };
    const Case cases[] = {
        {"- {use: ground, repeat: 40, from: $i * 1.7 - 2, to: $i * 1.7 - 0.3}", "Player: {acceleration: 0}"},
        // Narrower than the capsule, which stands on two seams at once.
        {"- {use: ground, repeat: 160, from: $i * 0.4 - 2, to: $i * 0.4 - 1.6}", "Player: {acceleration: 0}"},
        // Boxes of different thickness, so that a side face stands out below every seam.
        {"- {use: ground, repeat: 40, from: $i * 1.7 - 2, to: $i * 1.7 - 0.3, thickness: 0.2 + 3 * ($i % 2)}",
         "Player: {acceleration: 0}"},
        // As fast as the drive keeps up with in every step.
        {"- {use: ground, repeat: 40, from: $i * 1.7 - 2, to: $i * 1.7 - 0.3}",
         "Player: {maxSpeed: 0.16, maxBoostedSpeed: 0.16, acceleration: 0}"},
    };
    for (const Case& c : cases) {
        NewWorld();
        StartCourse(c.course, c.runner);
        ASSERT_TRUE(RunPast(4)) << c.course;
        const float stride = player->Speed();
        while (Position().x < 60) {
            const Vec3 before = Position();
            RunSteps(1);
            ASSERT_THAT(Position(), IsNear({before.x + stride, 0, 0}, 0.005f))
                << c.course << " at x " << before.x;
            ASSERT_THAT(Velocity(), IsNear({}, 0.01f)) << c.course << " at x " << before.x;
        }
    }
}

// It runs over seams, drops off a step, runs on and hangs at a wall. Allocations are counted while it runs on
// the upper ground, where nothing is logged and the physics meets nothing new.
TEST_F(PlayerTest, ARunningStepCastsAtMostThreeRaysAndAllocatesNothing) {
    StartCourse(R"(
- {use: ground, repeat: 15, from: $i * 2 - 20, to: $i * 2 - 18}
- {use: ground, from: 10, to: 40, y: -2}
- {use: wall, at: [25, -2, 0], height: 10})");
    ASSERT_TRUE(RunPast(2));
    Physics& physics = Use<Physics>();
    const size_t allocations = AllocationCount();
    uint64_t most = 0;
    const auto countRays = [&] {
        const uint64_t rays = physics.RayCount();
        RunSteps(1);
        most = std::max(most, physics.RayCount() - rays);
    };
    while (Position().x < 9) countRays();
    EXPECT_EQ(AllocationCount(), allocations);
    for (const uint64_t end = Time().StepCount() + 300; Time().StepCount() < end;) countRays();
    EXPECT_EQ(most, 3u);
    EXPECT_TRUE(IsSet("FacingWall")) << "it never reached the wall";
}

// Jumps at the wall from 2.6 before it: the runner meets it while rising, and falls along it.
TEST_F(PlayerTest, AWallBlocksARisingRunnerAndHoldsAFallingOne) {
    struct Case {
        const char* layer;
        bool holds;
    };
    for (const Case c : {Case{"$wallLayer", true}, Case{"$groundLayer", false}}) {
        NewWorld();
        StartOnStreet(Text("- {use: wall, at: [6, 0, 0], height: 20, layer: ", c.layer, "}"),
                      "Player: {acceleration: 0}");
        ASSERT_TRUE(RunPast(3.4f));
        Tap();
        ASSERT_TRUE(RunUntil([&] { return Velocity().y <= 0; }, 2)) << c.layer;

        // Stopped short of the wall by the probe; only the jump's own drift carries it on.
        EXPECT_LT(Position().x, 6 - 0.3f - 0.05f) << c.layer;
        EXPECT_FALSE(IsSet("FacingWall")) << c.layer;
        EXPECT_GT(BlockedRises(Entries(EntryKind::Log)), 0) << c.layer;

        float fastestFall = 0;
        while (jumps->isJumped()) {
            RunSteps(1);
            fastestFall = std::max(fastestFall, -Velocity().y);
        }
        const float freeFall = std::sqrt(-2 * kGravity.y * 1.9f);
        if (c.holds) {
            EXPECT_TRUE(IsSet("FacingWall"));
            EXPECT_EQ(TimesLogged("Facing started"), 1);
            EXPECT_NEAR(Position().x, 6 - 0.3f, 0.01f) << "against the wall";
            EXPECT_LT(fastestFall, 0.75f * freeFall);
        } else {
            EXPECT_FALSE(IsSet("FacingWall")) << c.layer;
            EXPECT_EQ(TimesLogged("Facing started"), 0) << c.layer;
            EXPECT_NEAR(fastestFall, freeFall, 0.5f) << c.layer;
        }
    }
}

// Hanging in mid-air, a tap leaps up off the wall and runs back the other way.
TEST_F(PlayerTest, AWallJumpLeapsUpAndRunsBack) {
    StartOnStreet("- {use: wall, at: [6, 0, 0], height: 20}", "at: [5.5, 8, 0], Player: {acceleration: 0}");
    ASSERT_TRUE(RunUntil([&] { return IsSet("FacingWall"); }, 1));
    ASSERT_GT(Position().y, 5);

    Tap();
    EXPECT_EQ(TimesLogged("Ula bu çarpıyir"), 1);
    EXPECT_NEAR(Velocity().y, 7.6f + kGravity.y * kNormalStepTime, 0.31f)
        << "the jump's speed, less a step or so";
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_THAT(runner->Forward(), IsNear(-kRight));
    EXPECT_LE(player->MovementCommand.x, 0);

    RunSeconds(0.1);
    const float drift = Velocity().x;
    RunSteps(2);
    EXPECT_NEAR(Velocity().x - drift, -50 * kNormalStepTime, 0.05f) << "the push, a tenth of a second later";
    ASSERT_TRUE(RunUntil([&] { return Position().x < 2; }, 2));
    EXPECT_FALSE(IsSet("FacingWall"));
}

// The probe sees a slope as steep as this one ahead. Untagged, it stops the runner again and again.
TEST_F(PlayerTest, ASlopeTaggedSoNeverStopsTheRunner) {
    for (const char* surface : {"Slope", "Untagged"}) {
        NewWorld();
        StartOnStreet(Text("- {use: slope, from: 4, to: 8, rise: 3.2, surface: ", surface, "}\n",
                           "- {use: ground, from: 8, to: 40, y: 3.2}"));
        ASSERT_TRUE(RunPast(3.5f));
        int stops = 0;
        while (Position().x < 8) {
            const float x = Position().x;
            RunSteps(1);
            stops += Position().x < x + 0.01f;
            ASSERT_LT(Time().StepCount(), 1000u) << surface << " stuck at " << Position().x;
        }
        EXPECT_EQ(stops > 0, surface != std::string_view("Slope")) << surface << ": " << stops;
    }
}

// The modules' listeners hear every tap first; then the first handling that applies takes it.
TEST_F(PlayerTest, ATapReachesTheListenersAndThenTheFirstHandlingThatApplies) {
    const std::string slide = R"(
- {use: ground, from: -20, to: 4, y: 3}
- {use: slider, from: 4, to: 14, y: 3, drop: 3}
- {use: ground, from: 14, to: 60})";
    struct Case {
        const char* name;
        std::string course;
        void (*setUp)(Player& player);
        bool handsBack;  // the listener clears IsBusy, as a module's hand-back does
        bool jumps;
    };
    const Case cases[] = {
        {"running", kStreet, [](Player&) {}, false, true},
        {"busy", kStreet, [](Player& player) { player.IsBusy = true; }, false, false},
        {"handed back by the tap", kStreet, [](Player& player) { player.IsBusy = true; }, true, true},
        {"jump blocked", kStreet, [](Player& player) { player.BlockJump = true; }, false, false},
        {"dead", kStreet, [](Player& player) { player.OnDead(Vec3{}); }, false, false},
        {"on a slide", slide, [](Player&) {}, false, true},
    };
    for (const Case& c : cases) {
        NewWorld();
        const bool sliding = c.course == slide;
        StartCourse(c.course, sliding ? "at: [0, 3, 0]" : "");
        ASSERT_TRUE(RunUntil([&] { return IsSet("IsSliding") == sliding && Position().x > 6; })) << c.name;
        c.setUp(*player);
        int heard = 0;
        player->InputEvent.Add(runner, [&] {
            ++heard;
            if (c.handsBack) player->IsBusy = false;
        });

        Tap();
        EXPECT_EQ(heard, 1) << c.name;
        EXPECT_EQ(jumps->isJumped(), c.jumps) << c.name;
        EXPECT_EQ(Velocity().y > 5, c.jumps) << c.name;
        EXPECT_FALSE(IsSet("IsSliding")) << c.name;
        EXPECT_EQ(IsSet("WallJumped"), sliding) << c.name;
    }
}

// A boosted runner covers more than the target's window of 0.2 in one step, so that for some of these targets
// no step ends inside it. Whatever the target, the change ends there exactly, and the lane holds again.
TEST_F(PlayerTest, ADepthChangeEndsOnItsTargetEvenWhenAStepPassesIt) {
    for (const float to :
         {0.0f, -1.15f, -1.4f, 1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.45f}) {
        NewWorld();
        StartOnStreet();
        ASSERT_TRUE(RunPast(3));
        player->OnBoost();
        RunFrames(1);
        player->ChangeDepth(to, 20);

        const auto inLane = [&] { return body->GetConstraints().frozenPosition.z; };
        EXPECT_EQ(inLane(), to == 0) << "only a change to where it is ends at once";
        ASSERT_TRUE(RunUntil(inLane, 2)) << "to " << to << ", at " << Position().z;
        EXPECT_EQ(Position().z, to);
        RunSeconds(0.5);
        EXPECT_EQ(Position().z, to) << "the lane holds";
    }
}

// The animator's "RunSpeed" shows the top speed that the last physics step allowed, over the base one.
// Without acceleration the ground holds whatever the reactions leave, up to maxBoostedSpeed; the air holds
// maxSpeed.
TEST_F(PlayerTest, StumblesAndBoostsChangeTheTopSpeedThatTheGroundCapsAndTheAirResets) {
    constexpr float kBoosted = 0.19f / 0.13f;  // the runner template's maxBoostedSpeed over its maxSpeed
    struct Case {
        const char* name;
        void (*react)(Player& player);
        bool jump;
        float after1s, after2s;  // "RunSpeed" one and two seconds later
    };
    const Case cases[] = {
        {"stumble", [](Player& player) { player.OnObstacle(); }, false, 0.6f, 1},
        {"stumble cut short",
         [](Player& player) {
             player.OnObstacle();
             player.DisableObstacleEffect();
         },
         false, 1, 1},
        {"boost", [](Player& player) { player.OnBoost(); }, false, kBoosted, 1},
        {"boost in the air", [](Player& player) { player.OnBoost(); }, true, 1, 1},
    };
    for (const Case& c : cases) {
        NewWorld();
        StartOnStreet("", "Player: {acceleration: 0}");
        ASSERT_TRUE(RunPast(3));
        if (c.jump) Tap();
        c.react(*player);
        const auto runSpeed = [&] { return player->Animator()->GetFloat(parameter::kRunSpeed); };
        RunSeconds(0.9);
        EXPECT_NEAR(runSpeed(), c.after1s, 0.01f) << c.name;
        RunSeconds(1.2);
        EXPECT_NEAR(runSpeed(), c.after2s, 1e-4f) << c.name;
    }
}

TEST_F(PlayerTest, ATurnFacesTheRunnerTheWayOfTheLookAndALookWithoutXMeansBackwards) {
    StartOnStreet();
    ASSERT_TRUE(RunPast(3));
    struct Case {
        Vec3 look;
        Vec3 facing;  // afterwards
    };
    const Case cases[] = {
        {{1, 0, 0}, kRight}, {{0, 0, 0}, -kRight}, {{-1, 0, 0}, -kRight}, {{2, 0, 0}, kRight}};
    int turns = 0;
    for (const Case& c : cases) {
        RunSteps(3);
        player->Turn(c.look);
        EXPECT_THAT(runner->Forward(), IsNear(c.facing)) << c.look.x;
        EXPECT_EQ(player->MovementCommand.x > 0, c.facing.x > 0) << c.look.x;
        EXPECT_EQ(TimesLogged("Turn?"), ++turns);
    }
}

TEST_F(PlayerTest, DiesAsAnAnimationOrARagdollAndIsRebuiltByARevive) {
    const char* mourner = R"(
- name: Mourner
  StateMachine: {states: {Waiting: {on: {PlayerRagdollDead: Mourning}}, Mourning: {}}})";
    for (const bool ragdoll : {false, true}) {
        NewWorld();
        StartOnStreet(mourner);
        ASSERT_TRUE(RunPast(3));
        const Ref<Animator> model = player->Animator();
        int jumpsHeard = 0;
        jumps->OnJumpListeners.Add(runner, [&] { ++jumpsHeard; });

        if (ragdoll) {
            EXPECT_TRUE(player->OnDead());
            const auto& bones = runner->Get<RagdollController>()->Rigidbodies();
            ASSERT_FALSE(bones.empty());
            EXPECT_NEAR(bones[0]->Velocity().x, player->Speed() * kStepsPerSecond, 0.2f)
                << "flung on at its speed";
            EXPECT_FALSE(runner->Get<Collider>()->IsEnabled());
            EXPECT_THAT(Entries(EntryKind::State), Contains("Mourner=Mourning"));
        } else {
            EXPECT_TRUE(player->OnDead(Position() + Vec3{-3, 2, 0}));
            EXPECT_THAT(runner->Forward(), IsNear(-kRight)) << "facing the killer, level";
            EXPECT_TRUE(model->RootMotion());
            EXPECT_TRUE(IsSet("Die"));
            EXPECT_THAT(Velocity(), IsNear({}));
            EXPECT_THAT(Entries(EntryKind::State), Not(Contains("Mourner=Mourning")));
        }
        EXPECT_TRUE(player->IsDead);
        EXPECT_EQ(TimesLogged("DEAD!!!!"), 1);
        EXPECT_FALSE(player->OnDead()) << ragdoll;
        EXPECT_FALSE(player->OnDead(Vec3{})) << ragdoll;
        const float fallenAt = Position().x;
        RunSeconds(1);
        EXPECT_NEAR(Position().x, fallenAt, 0.01f) << "the dead do not run";

        ReviveAt({1, 0, 0});
        RunFrames(1);
        EXPECT_FALSE(model) << "the old model is gone";
        ASSERT_TRUE(player->Animator());
        EXPECT_EQ(player->Animator()->Object().Parent(), runner);
        EXPECT_FALSE(player->Animator()->RootMotion());
        EXPECT_FALSE(player->IsDead);
        EXPECT_FALSE(runner->Get<RagdollController>()->ConvertedToRagdoll());
        EXPECT_TRUE(runner->Get<Collider>()->IsEnabled());
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_THAT(runner->Forward(), IsNear(kRight));
        EXPECT_THAT(Position(), IsNear({1, 0, 0}, 0.2f));
        EXPECT_TRUE(RunPast(6, 2)) << ragdoll;
        Tap();
        EXPECT_TRUE(jumps->isJumped()) << ragdoll;
        EXPECT_EQ(jumpsHeard, 0) << "the revive took the old listeners off";
    }
}

TEST_F(PlayerTest, CannotDieWhileATimelineDrivesIt) {
    StartOnStreet();
    ASSERT_TRUE(RunPast(1));
    player->OnTimelineStarted();
    EXPECT_FALSE(player->OnDead());
    EXPECT_FALSE(player->OnDead(Vec3{}));
    EXPECT_FALSE(player->IsDead);
    EXPECT_FALSE(runner->Get<RagdollController>()->ConvertedToRagdoll());

    const float x = Position().x;
    RunSeconds(0.5);
    EXPECT_NEAR(Position().x, x, 1e-4f) << "the timeline holds it";
    player->OnTimelineEnded();
    RunSteps(1);
    EXPECT_NEAR(Position().x, x + player->Speed(), 1e-3f) << "and lets it go at full speed";
    EXPECT_EQ(TimesLogged("Timeline Started"), 1);
    EXPECT_EQ(TimesLogged("Timeline Ended"), 1);
}

}  // namespace
}  // namespace game
