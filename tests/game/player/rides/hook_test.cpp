// The grappling hook: a tap in its zone throws a rope from the left paw at the hook point, the rope pulls the
// runner until it is past the drop point and lets it fly on, and nothing of a throw or pull outlives its end.
#include "game/player/modules/hook_controller.h"

#include <algorithm>
#include <string>

#include "game/level/triggers/hook_triggers.h"
#include "game/player/rides/ride_scene_test.h"

namespace game {
namespace {

constexpr float kThrowSpeed = 45;    // metres per second, the template's
constexpr float kPullGain = 50;      // metres per second, gained each second
constexpr float kMaxPull = 15;       // metres per second
constexpr float kRunSpeed = 0.13f;   // the runner's top speed, metres per step, which rides along unscaled
constexpr float kPawRaised = 1.15f;  // metres above the feet: higher than the run ever swings a paw

// A zone from x = 3 to 9 on the street, with its hook point far ahead, and a tutorial machine.
constexpr const char* kCourse = R"(
- {name: Ring, at: [30, 6, 0]}
- {name: Drop, at: [20, 4, 0]}
- {name: Ring2}
- {name: Drop2}
- {use: zone, name: Zone, at: [6, 0, 0], width: 6, HookTrigger: {hookPoint: Ring, hookDropPoint: Drop}}
- name: Tutorial
  StateMachine:
    states:
      Waiting: {on: {TapScreen: Hinting}}
      Hinting: {on: {EndTutorial: Done}}
      Done: {}
)";

class HookTest : public RideSceneTest {
protected:
    void Start() {
        StartOnStreet(kCourse, "HookController: {levelManager: Tutorial}");
        hook = runner->Get<HookController>();
    }
    void StartScene() {
        StartRide("hook");
        hook = runner->Get<HookController>();
    }

    bool Shows(std::string_view field) const {
        return std::get<std::string>(*FieldTable(*hook).Show(field)) == "True";
    }
    std::string_view Tutorial() { return Find<StateMachine>("Tutorial").ActiveStateName(); }

    // Those not yet destroyed.
    int Ropes() const {
        const auto children = World::Current().Stage().Children();
        return static_cast<int>(std::ranges::count_if(children, [](const Ref<SceneObject>& child) {
            return child->Name() == "HookRope" && !child->IsDestroyed();
        }));
    }
    SceneObject& Rope() { return Find("HookRope"); }
    float RopeLength() { return Rope().LocalScale().z; }
    // The end of the rope nearest the runner, and the far one.
    Vec3 RopeEnd(float side) { return Rope().Position() + Rope().Forward() * side * RopeLength() / 2; }

    Vec3 Paw() const { return player->Animator()->Bone(HumanoidBone::LeftHand)->Position(); }
    // The highest that the left paw comes above the feet over that time.
    float HighestPaw(double seconds) {
        float highest = -1;
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            RunFrames(1);
            highest = std::max(highest, Paw().y - Position().y);
        }
        return highest;
    }

    Ref<HookController> hook;
};

TEST_F(HookTest, ATapInTheZoneThrowsTheRopeFromThePawAndItsPullCarriesTheRunnerOverThePit) {
    StartScene();
    ASSERT_TRUE(RunUntil([&] { return Shows("activated"); }, 3));
    EXPECT_TRUE(player->BlockJump && player->HasActiveModule);
    EXPECT_FALSE(player->IsBusy);
    EXPECT_EQ(Tutorial(), "Hinting");
    EXPECT_EQ(Ropes(), 0);

    // The throw: the runner runs on, with no jump, and the rope grows from its paw towards the ring.
    ASSERT_TRUE(RunPast(10, 1));
    player->OnInput();
    EXPECT_TRUE(Shows("usingHook"));
    EXPECT_FALSE(Shows("inHookZone") || jumps->isJumped() || player->IsBusy);
    EXPECT_EQ(Tutorial(), "Done");
    ASSERT_EQ(Ropes(), 1);
    const Vec3 ring = Find("Hook/HookPoint").Position();
    const float tappedAt = Position().x;
    RunFrames(3);
    const float length = RopeLength();
    RunFrames(1);
    EXPECT_NEAR(RopeLength() - length, kThrowSpeed / framesPerSecond, 1e-3f);
    EXPECT_THAT(Rope().Forward(), IsNear(Normalized(ring - Rope().Position()), 1e-3f));
    EXPECT_THAT(RopeEnd(-1), IsNear(Paw(), 0.5f));
    EXPECT_GT(Paw().y - Position().y, kPawRaised) << "raised to throw";
    EXPECT_GT(Position().x, tappedAt + 0.3f);
    EXPECT_FALSE(player->IsBusy || body->IsKinematic());

    // The pull: held, it starts from the runner's own speed, little on the ground, and gains 50 a second.
    ASSERT_TRUE(RunUntil([&] { return player->IsBusy; }, 1));
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(player->Animator()->StateName(), "Hook");
    Vec3 before = Position();
    RunSteps(1);
    Vec3 move = Position() - before;
    const Vec3 along = Normalized(ring - before);
    EXPECT_LT(Length(move), 0.1f);
    for (int step = 0; step < 5; ++step) {
        before = Position();
        const Vec3 last = move;
        RunSteps(1);
        move = Position() - before;
        EXPECT_THAT(move - last, IsNear(along * kPullGain * 0.02f * 0.02f, 2e-3f));
    }
    EXPECT_THAT(RopeEnd(1), IsNear(ring, 0.5f));

    // Out of the zone the module is handed back, but the pull goes on.
    ASSERT_TRUE(RunUntil([&] { return !Shows("activated"); }, 1));
    EXPECT_TRUE(Find<HookTrigger>("Hook/Zone").isTriggerExited());
    EXPECT_FALSE(player->BlockJump || player->HasActiveModule);
    EXPECT_TRUE(player->IsBusy && body->IsKinematic());

    // Past the drop point's x it lets go, at the capped pull speed along the rope and the run speed on top.
    ASSERT_TRUE(RunUntil([&] { return !body->IsKinematic(); }, 1));
    EXPECT_GT(Position().x, 17);
    EXPECT_EQ(Ropes(), 0);
    const Vec3 pull = Velocity() - Vec3{kRunSpeed, 0, 0};
    EXPECT_GE(Length(pull), kMaxPull - 1e-3f);
    EXPECT_LT(Length(pull), kMaxPull + 1);
    EXPECT_THAT(Normalized(pull), IsNear(along, 0.01f));
    EXPECT_TRUE(jumps->isJumped() && player->IsBusy && Shows("usingHook"));

    // Busy until the landing beyond the far lip, then free, its paw back in the run.
    ASSERT_TRUE(RunUntilLanded(3));
    RunFrames(1);
    EXPECT_GT(Position().x, 27.3f);
    EXPECT_FALSE(player->IsBusy || Shows("usingHook"));
    EXPECT_LT(HighestPaw(0.5), kPawRaised);
    EXPECT_TRUE(RunPast(40, 2));
}

TEST_F(HookTest, OnlyTheFirstTapInTheZoneBelowAndBeforeTheDropPointThrows) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return Shows("inHookZone"); }, 3));
    EXPECT_EQ(Tutorial(), "Hinting");

    // Where the drop point is, from the runner's feet.
    const struct {
        const char* name;
        Vec3 drop;
    } refused[] = {{"at its height", {3, 0, 0}},
                   {"above it", {3, -0.5f, 0}},
                   {"at its x", {0, 1, 0}},
                   {"beyond it", {-1, 1, 0}}};
    for (const auto& [name, drop] : refused) {
        SCOPED_TRACE(name);
        Find("Drop").SetPosition(Position() + drop);
        player->OnInput();
        EXPECT_FALSE(Shows("usingHook"));
        EXPECT_TRUE(Shows("inHookZone"));
    }
    EXPECT_EQ(TimesLogged("Hook Input in zone"), 4);
    EXPECT_EQ(Ropes(), 0);
    EXPECT_FALSE(jumps->isJumped());
    EXPECT_EQ(Tutorial(), "Hinting");

    Find("Drop").SetPosition({20, 4, 0});
    player->OnInput();
    EXPECT_TRUE(Shows("usingHook"));
    EXPECT_EQ(Tutorial(), "Done");
    RunFrames(2);
    player->OnInput();
    EXPECT_EQ(TimesLogged("Hook Input in zone"), 5);
    EXPECT_EQ(Ropes(), 1);
    EXPECT_FALSE(jumps->isJumped());
}

// Before, a stopped throw or pull left its rope in the level, and a stopped throw kept raising the paw.
TEST_F(HookTest, AThrowOrPullCutShortByAReviveOrANewThrowLeavesNoRopeAndLetsThePawDown) {
    const struct {
        const char* name;
        bool pulling;
        bool revive;  // or else a new throw
    } cases[] = {{"a revive in the throw", false, true},
                 {"a revive in the pull", true, true},
                 {"a new throw in the throw", false, false},
                 {"a new throw in the pull", true, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        NewWorld();
        Start();
        ASSERT_TRUE(RunUntil([&] { return Shows("inHookZone"); }, 3));
        player->OnInput();
        RunFrames(5);
        ASSERT_EQ(Ropes(), 1);
        ASSERT_FALSE(player->IsBusy) << "a throw of 25 metres lasts a good half second";
        if (test.pulling) {
            ASSERT_TRUE(RunUntil([&] { return player->IsBusy; }, 1));
            RunSteps(3);
        }

        if (test.revive) {
            ReviveAt({});
            EXPECT_EQ(Ropes(), 0);
            EXPECT_FALSE(Shows("usingHook"));
            RunFrames(1);
        } else {
            Find("Ring2").SetPosition(Position() + Vec3{6, 5, 0});
            Find("Drop2").SetPosition(Position() + Vec3{2, 2.5f, 0});
            hook->OnHookZone(Find("Ring2"), Find("Drop2"));
            player->OnInput();
            EXPECT_EQ(Ropes(), 1);
            EXPECT_THAT(Rope().Forward(),
                        IsNear(Normalized(Find("Ring2").Position() - Rope().Position()), 0.05f));
            ASSERT_TRUE(RunUntil([&] { return !Shows("usingHook"); }, 3));
            EXPECT_EQ(Ropes(), 0);
        }
        EXPECT_FALSE(player->IsBusy || body->IsKinematic());
        EXPECT_LT(HighestPaw(0.5), kPawRaised);
        EXPECT_EQ(Ropes(), 0);
    }
}

}  // namespace
}  // namespace game
