/*
 * Runs the coin, waypoint, gift box and helper managers in small street scenes written as text,
 * and checks their counters and the objects they switch on or off. A test starts its street before
 * it looks up a manager, since the managers exist only as objects of that scene. The coin,
 * waypoint and gift box tests then send the runner past a given x, so an object's place decides
 * whether it is reached. Reviving partway separates what a manager keeps from what it starts
 * again.
 */
#include "game/level/coins.h"
#include "game/level/gift_box_manager.h"
#include "game/level/player_level_helper.h"
#include "game/level/waypoints.h"
#include "support/runner_test.h"

namespace game {
namespace {

using LevelManagersTest = RunnerTest;

constexpr const char* kAudio = R"(
- name: Audio
  AudioManager:
    Clips: [{Name: Coin, AudioClip: chime}]
    EffectGroup: effect-group
    ExtraLoudGroup: extra-loud-group
    MainMixer: main-mixer
)";

// The row pays 1 a coin and Big 5; Stray lies outside the manager, Unseen is switched off.
TEST_F(LevelManagersTest, CoinsPayTheirAmountAndOnlyThoseBelowTheManagerCount) {
    // The Coin clip in kAudio names chime, so the sound is added before the scene that refers to
    // it starts.
    AddFile("sounds/chime.yaml", "{length: 0.1}\n");
    StartOnStreet(Text(kAudio, R"(
- name: Coins
  CoinManager: {}
  children:
    - {use: coin-row, at: [3, 0, 0], count: 3}
    - {use: coin, name: Big, at: [8, 0, 0], amount: 5}
    - {use: coin, name: Unseen, at: [90, 0, 0], active: false}
- {use: coin, name: Stray, at: [11, 0, 0]}
)"));
    CoinManager& coins = Find<CoinManager>("Coins");
    // Three row coins at 1 and Big at 5 make 8. Neither Stray nor Unseen adds to the total.
    EXPECT_EQ(coins.TotalCoins(), 8);
    EXPECT_EQ(coins.CoinsCollected(), 0);

    ASSERT_TRUE(RunPast(12));
    // Stray at x 11 is still paid for, so 8 + 1 = 9 are collected and the count may exceed the
    // total.
    EXPECT_EQ(coins.CoinsCollected(), 9);
    EXPECT_EQ(coins.TotalCoins(), 8);
    for (const char* coin : {"Coin0", "Coin2", "Big", "Stray"}) {
        SCOPED_TRACE(coin);
        EXPECT_FALSE(Find(Text(coin, "/Look")).IsActive());
        EXPECT_TRUE(Find(coin).IsActive());
    }
    // One chime sounds for each coin picked up, whatever its amount: three from the row, Big and
    // Stray.
    EXPECT_EQ(std::ranges::count(Entries(EntryKind::Sound), "chime"), 5);

    coins.OnCoinCollected(4);
    EXPECT_EQ(coins.CoinsCollected(), 13);
}

TEST_F(LevelManagersTest, ARevivePaysNoCoinBackAndOnlyARepeatingCoinPaysAgain) {
    StartOnStreet(R"(
- name: Coins
  CoinManager: {}
  children:
    - {use: coin, name: Once, at: [3, 0, 0]}
    - {use: coin, name: Again, at: [5, 0, 0], Coin: {triggerOnce: false}}
)");
    CoinManager& coins = Find<CoinManager>("Coins");
    ASSERT_TRUE(RunPast(6));
    EXPECT_EQ(coins.CoinsCollected(), 2);

    ReviveAt({});
    EXPECT_EQ(coins.CoinsCollected(), 2);
    EXPECT_TRUE(Find<Coin>("Once").isTriggered());
    EXPECT_FALSE(Find("Once/Look").IsActive());
    EXPECT_EQ(TimesLogged("On revive from : Once"), 0);

    // Once stays spent through the revive, so the second run adds only Again: 2 + 1 = 3.
    ASSERT_TRUE(RunPast(6));
    EXPECT_EQ(coins.CoinsCollected(), 3);
}

// The second waypoint is either beside the runner's lane or switched off.
TEST_F(LevelManagersTest, TheLastWaypointEndsTheUnbrokenRunFromTheFirst) {
    struct Case {
        const char* second;
        int passed;
    };
    // Beside the lane, Second is missed and breaks the run after First, though Third is triggered,
    // giving 1. Switched off, it breaks nothing, and First and Third give 2.
    for (const Case& test : {Case{"at: [6, 0, 20]", 1}, Case{"at: [6, 0, 0], active: false", 2}}) {
        SCOPED_TRACE(test.second);
        NewWorld();
        StartOnStreet(Text(R"(
- name: Waypoints
  WaypointManager: {}
  children:
    - {use: waypoint, name: First, at: [3, 0, 0]}
    - {use: waypoint, name: Second, )",
                           test.second, R"(}
    - {use: waypoint, name: Third, at: [9, 0, 0]}
)"));
        WaypointManager& waypoints = Find<WaypointManager>("Waypoints");
        EXPECT_EQ(waypoints.GetLastWaypoint(), 0);
        ASSERT_TRUE(RunPast(10));
        EXPECT_TRUE(Find<WaypointTrigger>("Third").isTriggered());
        EXPECT_EQ(waypoints.GetLastWaypoint(), test.passed);

        ReviveAt({});
        EXPECT_EQ(waypoints.GetLastWaypoint(), 0);
        // The revive set the count to 0 and made First ready again, so passing x 3 counts it anew.
        ASSERT_TRUE(RunPast(4));
        EXPECT_EQ(waypoints.GetLastWaypoint(), 1);
    }
}

// Activated twice, each box calls the manager twice; the outcome is the same.
TEST_F(LevelManagersTest, OneGiftBoxPickedUpRemovesEveryBox) {
    StartOnStreet(R"(
- name: Gifts
  GiftBoxManager: {}
  children:
    - {use: zone, name: Near, at: [4, 0, 0], active: false, EventListTrigger: {}}
    - {use: zone, name: Far, at: [60, 0, 0], active: false, EventListTrigger: {}}
)");
    GiftBoxManager& gifts = Find<GiftBoxManager>("Gifts");
    gifts.ActivateGiftBoxes();
    gifts.ActivateGiftBoxes();
    EXPECT_TRUE(Find("Near").IsActive());
    EXPECT_TRUE(Find("Far").IsActive());
    EXPECT_FALSE(gifts.IsCollected());

    // The run ends far short of Far at x 60, so only the pick-up of Near can have removed it.
    ASSERT_TRUE(RunPast(5));
    EXPECT_TRUE(gifts.IsCollected());
    EXPECT_FALSE(Find("Near").IsActive());
    EXPECT_FALSE(Find("Far").IsActive());

    // A new activation clears the collected state and brings back boxes that the pick-up removed.
    gifts.ActivateGiftBoxes();
    EXPECT_FALSE(gifts.IsCollected());
    EXPECT_TRUE(Find("Far").IsActive());
}

TEST_F(LevelManagersTest, TheHelperShowsEveryHelpingSetPiece) {
    StartOnStreet(R"(
- {name: Helper, PlayerLevelHelper: {HelperTriggers: [Ramp, Pad]}}
- {name: Ramp, active: false}
- {name: Pad, active: false}
)");
    // Both pieces start switched off and are tied to the helper only by its list of names, so this
    // call alone must show them.
    Find<PlayerLevelHelper>("Helper").ActivateHelpers();
    EXPECT_TRUE(Find("Ramp").IsActive());
    EXPECT_TRUE(Find("Pad").IsActive());
}

}  // namespace
}  // namespace game
