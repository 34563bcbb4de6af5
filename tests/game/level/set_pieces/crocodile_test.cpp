#include "game/level/set_pieces/crocodile.h"
#include "engine/animation/animator.h"
#include "game/level/revive_manager.h"
#include "game/player/ragdoll_controller.h"
#include "support/runner_test.h"

namespace game {
namespace {

constexpr float kSpeed = 2;  // metres a second
constexpr float kStroke = kSpeed * kNormalStepTime;

// A crocodile at the origin facing -x, and a quarry that the test moves about.
constexpr const char* kPond = R"(
- {name: Level, ReviveManager: {}}
- name: Crocodile
  turn: [0, -90, 0]
  RigidBody: {kinematic: true, useGravity: false}
  Crocodile: {moveSpeed: 2}
  Animator: {controller: {parameters: {isSwimming: bool, isAttacking_1: bool}, states: {Still: {}}}}
- {name: Quarry}
)";

class CrocodileTest : public WorldTest {
protected:
    void StartPond(Vec3 quarry) {
        NewWorld();
        LoadScene(kPond);
        RunFrames(1);
        crocodile = Find<Crocodile>("Crocodile");
        Find("Quarry").SetPosition(quarry);
    }

    Vec3 Position() const { return crocodile->Object().Position(); }
    bool Is(const char* parameter) const { return crocodile->Sibling<Animator>()->GetBool(parameter); }

    Ref<Crocodile> crocodile;
};

// The height of the quarry never counts: neither in how near it is, nor in where the crocodile swims.
TEST_F(CrocodileTest, ItSwimsFlatAtItsQuarryWithinItsBoundsAndSnapsWhenNear) {
    const struct {
        const char* name;
        Vec3 quarry;
        Bounds bounds;
        int steps;
        Vec3 position;  // after those steps, and the stroke made at once
        Vec3 facing;
        bool chasing;
        bool attacking;
    } cases[] = {
        {"swims", {10, 3, 0}, {{-20, -1, -20}, {20, 1, 20}}, 10, {11 * kStroke, 0, 0}, kRight, true, false},
        {"swims at a slant",
         {6, -2, 8},
         {{-20, -1, -20}, {20, 1, 20}},
         5,
         Vec3{0.6f, 0, 0.8f} * (6 * kStroke),
         {0.6f, 0, 0.8f},
         true,
         false},
        // Its stroke would take it past the bank, so it stays, but turns to watch.
        {"held by the bank",
         {6, 0, 8},
         {{-1, -1, -1}, {1, 1, kStroke / 2}},
         5,
         {0, 0, 0},
         {0.6f, 0, 0.8f},
         true,
         false},
        // Already near at the start: it snaps at once, without a stroke or a turn.
        {"near at the start",
         {1.4f, 5, 0},
         {{-20, -1, -20}, {20, 1, 20}},
         3,
         {0, 0, 0},
         -kRight,
         false,
         true},
        {"reaches it",
         {1.5f + 2.5f * kStroke, 0, 0},
         {{-20, -1, -20}, {20, 1, 20}},
         10,
         {3 * kStroke, 0, 0},
         kRight,
         false,
         true},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        StartPond(sample.quarry);
        crocodile->MoveToPlayer(Find("Quarry"), sample.bounds);
        RunSteps(sample.steps);

        EXPECT_THAT(Position(), IsNear(sample.position));
        EXPECT_THAT(crocodile->Object().Forward(), IsNear(sample.facing));
        EXPECT_EQ(crocodile->IsChasing(), sample.chasing);
        EXPECT_TRUE(Is("isSwimming"));
        EXPECT_EQ(Is("isAttacking_1"), sample.attacking);
    }
}

// A new chase takes the place of the old one, and a revive stops it where it is, with its animator as it was.
TEST_F(CrocodileTest, ANewChaseReplacesTheOldAndAReviveStopsItInPlace) {
    StartPond({10, 0, 0});
    const Bounds water{{-20, -1, -20}, {20, 1, 20}};
    crocodile->MoveToPlayer(Find("Quarry"), water);
    RunSteps(5);
    Find("Quarry").SetPosition({-10, 0, 0});
    crocodile->MoveToPlayer(Find("Quarry"), water);
    RunSteps(2);
    // Six strokes out, three back.
    EXPECT_THAT(Position(), IsNear({3 * kStroke, 0, 0}));

    ReviveManager::Instance->OnRevive.Invoke();
    RunSteps(5);
    EXPECT_FALSE(crocodile->IsChasing());
    EXPECT_THAT(Position(), IsNear({3 * kStroke, 0, 0}));
    EXPECT_TRUE(Is("isSwimming"));
}

class CrocodileTriggerTest : public RunnerTest {};

// The runner is chased by its ragdoll's first body; the water's own box keeps the crocodile in. A pond locked
// by a key that lies elsewhere sets nothing off.
TEST_F(CrocodileTriggerTest, TheRunnerEnteringThePondSetsItsCrocodilesOffUnlessItIsLocked) {
    const struct {
        const char* name;
        const char* lock;
        bool chased;
    } cases[] = {{"open", "", true}, {"locked", "hasKey: true, keys: [Key], ", false}};
    for (const auto& [name, lock, chased] : cases) {
        SCOPED_TRACE(name);
        NewWorld();
        StartOnStreet(Text(R"(
- name: Pond
  at: [8, 0, 0]
  BoxCollider: {size: [6, 2, 4], center: [0, 1, 0], isTrigger: true}
  CrocodileTrigger: {)",
                           lock, R"(crocodiles: [Near, Far]}
- {name: Near, at: [11, 0.2, 1], RigidBody: {kinematic: true}, Crocodile: {moveSpeed: 3}, Animator: {controller: {parameters: {isSwimming: bool, isAttacking_1: bool}, states: {Still: {}}}}}
- {name: Far, at: [60, 0.2, 1], RigidBody: {kinematic: true}, Crocodile: {moveSpeed: 3}, Animator: {controller: {parameters: {isSwimming: bool, isAttacking_1: bool}, states: {Still: {}}}}}
- {use: key, at: [150, 0, 20]}
)"));
        ASSERT_TRUE(RunPast(5.5f));
        RunSteps(1);
        Crocodile& near = Find<Crocodile>("Near");
        Crocodile& far = Find<Crocodile>("Far");
        EXPECT_EQ(near.IsChasing(), chased);
        // Far lies outside the water, so not one of its strokes may be made.
        EXPECT_EQ(far.IsChasing(), chased);
        RunSteps(10);
        EXPECT_THAT(far.Object().Position(), IsNear({60, 0.2f, 1}));
        if (chased) {
            EXPECT_LT(near.Object().Position().x, 11 - 5 * 3 * kNormalStepTime);
            const Vec3 body = runner->Get<RagdollController>()->Rigidbodies().at(0)->Object().Position();
            const Vec3 heading = near.Object().Forward();
            EXPECT_NEAR(heading.y, 0, 1e-4f);
            EXPECT_LT(heading.x, -0.5f) << "it should face the runner's body, at x " << body.x;
        } else {
            EXPECT_THAT(near.Object().Position(), IsNear({11, 0.2f, 1}));
        }
    }
}

}  // namespace
}  // namespace game
