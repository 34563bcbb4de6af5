/*
 * Runs the end-of-level screens inside small state machines written as scene text, and checks the
 * balance, labels, buttons and saved progress that they leave behind. The success tests go through
 * Escape, which prepares the save, the reward table and the pick-ups before it sends "Escaped",
 * because the payout happens on that event. The fail tests go through Open and then send "Died" as
 * often as a case needs, because the buttons on offer depend on the fails before. Forget separates
 * the cases of a table, so that no balance or fail count reaches the next one.
 */
#include "game/flow/level_end.h"

#include <climits>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "flow_test.h"
#include "game/flow/ui_coin_collect.h"
#include "game/foundation/save_keys.h"
#include "game/level/coins.h"
#include "platform/publisher.h"
#include "platform/settings.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;

// An animator whose state tells which of "Play" and "Hide" it heard last.
constexpr const char* kCard =
    "Animator: {controller: {parameters: {Play: trigger, Hide: trigger}, states: {Idle: {}, Played: {}, "
    "Hidden: {}}, transitions: [{from: any, to: Played, if: Play, fade: 0}, {from: any, to: Hidden, if: "
    "Hide, "
    "fade: 0}]}}";

// The success screen, and the machine that pays on "Escaped", shows the screen, and goes on with "X3" to the
// tripled payout or with "NoThanks" to Next.
std::string SuccessScreen() {
    // X3 and NoThanks have no onClick entry here, so a click reaches only the listeners that the
    // running state adds, and the test sends the event itself. The test also sets Paid before it
    // sends X3, which lets one machine play both a paid and an unpaid video.
    return Text(R"(    variables: {Collected: int, Paid: {bool: false}, ShowProgress: {bool: true}}
    states:
      Playing: {on: {Escaped: Collect}}
      Collect:
        do:
          - CollectCoins:
              SceneLabel: {var: LevelLabel}
              CoinTexts: {var: CoinTexts}
              LevelCoinTable: coins
              UCoinCollect: Reward
              CollectedCoin: {var: Collected}
        then: Success
      Success:
        do:
          - LevelSuccessView:
              NextX3Button: X3
              NoThanksButton: NoThanks
              DefaultCollect: Reward
              X3Collect: Triple
              ButtonCoinLabel: X3Label
              CollectedCoin: {var: Collected}
              LevelCompleteText: Complete
              ActivateProgressAnimation: {var: ShowProgress}
              LevelProgressor: Progress
        on: {X3: Triple, NoThanks: Next}
      Triple:
        do:
          - CollectTripleCoin:
              CollectedCoin: {var: Collected}
              NoThanksButton: NoThanks
              CoinTexts: {var: CoinTexts}
              X3Collect: Triple
              LevelCompleteText: Complete
              RVSuccess: {var: Paid}
        then: Next
      Next: {}
- name: Screen
  Canvas: {}
  children:
    - {use: coin-counter, name: Coins, amount: 0}
    - {name: Total, Rectangle: {}, TextLabel: {}}
    - {use: coin-reward, name: Reward, counter: Coins}
    - {use: coin-reward, name: Triple, counter: Coins}
    - {name: X3, Rectangle: {size: [200, 80]}, Image: {}, Button: {}, children: [{name: X3Label, Rectangle: {}, TextLabel: {}}]}
    - {name: NoThanks, Rectangle: {size: [200, 80]}, Image: {}, Button: {}}
    - {name: Complete, )",
                kCard, R"(}
    - {name: Progress, Progressor: {}, )",
                kCard, R"(}
- {name: Pickups, CoinManager: {}}
)");
}

// The reward worked out in Collect travels in the local Collected, which both Success and Triple
// read, so one call of Escape prepares everything that the later states need.
class LevelEndTest : public FlowTest {
protected:
    // Pays the level with that label, on a save that holds `coins`, after `picked` coins were picked up.
    void Escape(int coins, int label, int picked) {
        // The balance has to be saved before "Escaped", because Collect adds the reward to it on
        // entry.
        Save().Save(SaveKeys::Coin, coins);
        // The keys are shown levels, one more than LevelLabel: label 4 finds key 5 and its 200.
        AddFile("data/coins.yaml", "type: IntDictionaryData\nSerializedData: {5: 200, 6: 300}");
        LoadFlow(SuccessScreen());
        // The labels exist only once the scene is loaded, and Collect writes to them, so the list
        // is filled between LoadFlow and "Escaped".
        Global<std::vector<Ref<TextLabel>>>("CoinTexts")
            .Set({Find<TextLabel>("Total"), Find<TextLabel>("Coins/Amount")});
        Global<int>("LevelLabel").Set(label);
        CoinManager::Instance->OnCoinCollected(picked);
        RunFrames(1);
        Flow().SendEvent("Escaped");
        // SendEvent runs Collect and its "then" within the call, so Success is reached without
        // another frame.
        ASSERT_EQ(State(), "Success");
    }

    int Coins() { return Save().Load(SaveKeys::Coin); }
    int Collected() { return Flow().Local<int>("Collected").Get(); }
    std::string Text(std::string_view path) { return Find<TextLabel>(path).text; }
    std::string Card(std::string_view path) { return std::string(Find<Animator>(path).StateName()); }
    // Looks only at the direct children of the cell, and gives 0 while no coin has set off.
    int FlyingCoins(std::string_view cell) {
        int count = 0;
        for (const Ref<SceneObject>& child : Find(cell).Children()) count += child->Name() == "FlyingCoin";
        return count;
    }
};

TEST_F(LevelEndTest, ALevelPaysItsRewardAndThePickedUpCoinsAndEveryTotalStopsAtTheLargestInt) {
    struct Case {
        int coins, label, picked;
        int total, collected;
        const char* what;
    };
    // Label 4 pays 200 from the table plus 15 picked up, so 215, and 100 + 215 = 315. Label 9 has
    // no entry and pays 750. In the third case INT_MAX - 100 + 315 would overflow, so the balance
    // is clipped while the reward stays 315. In the last, 200 + INT_MAX clips the reward itself.
    const Case cases[] = {
        {100, 4, 15, 315, 215, "the table's reward for shown level 5, and the coins picked up"},
        {100, 9, 0, 850, 750, "a level that the table leaves out"},
        {INT_MAX - 100, 5, 15, INT_MAX, 315, "the total stops at the largest int"},
        {0, 4, INT_MAX, INT_MAX, INT_MAX, "so does the reward"},
    };
    for (const Case& c : cases) {
        Forget();
        Escape(c.coins, c.label, c.picked);
        EXPECT_EQ(Coins(), c.total) << c.what;
        EXPECT_EQ(Collected(), c.collected) << c.what;
        EXPECT_EQ(Text("Total"), engine::Text(c.total)) << c.what;
        // The card shows what the balance gained, not what was earned: in the third case that is
        // +100, although Collected is 315.
        EXPECT_EQ(Text("Reward/Collected"), engine::Text("+", c.total - c.coins)) << c.what;
        EXPECT_EQ(TimesLogged(engine::Text("Coin collected: ", c.picked)), 1) << c.what;
    }
}

TEST_F(LevelEndTest, TheSuccessScreenFliesTheCoinsAfterTwoAndAHalfSecondsAndOffersTheTripleAfterThree) {
    Escape(100, 4, 15);
    EXPECT_EQ(Text("Coins/Amount"), "100") << "the counter counts up from the old balance";
    EXPECT_FALSE(Find("X3").IsActive());
    EXPECT_TRUE(Find("NoThanks").IsActive());
    // One frame lets the animator act on its trigger before the card is read.
    RunFrames(1);
    EXPECT_EQ(Card("Progress"), "Played");

    // The waits add up from the start of the screen: no coin at about 2.45 s, coins at 2.55 s, X3
    // still hidden at 2.95 s and shown at 3.05 s. The 0.05 s on either side leaves room for whole
    // frames.
    RunSeconds(2.45);
    EXPECT_EQ(FlyingCoins("Reward"), 0);
    RunSeconds(0.1);
    EXPECT_GT(FlyingCoins("Reward"), 0);
    RunSeconds(0.4);
    EXPECT_FALSE(Find("X3").IsActive());
    RunSeconds(0.1);
    EXPECT_TRUE(Find("X3").IsActive());
    // 3 x 215 = 645 is the whole reward after tripling, not the 430 that the video would add.
    EXPECT_EQ(Text("X3Label"), "+645");
}

TEST_F(LevelEndTest, TheSuccessScreenLetsGoQuietlyWhenItsButtonsAreAlreadyGone) {
    // As when the game ends while the screen shows.
    Escape(100, 4, 15);
    // LevelSuccessView is bound to both objects, and on leaving it normally lets go of the button
    // and hides the level text, so its exit has to cope with either being gone.
    Find("X3").Destroy();
    Find("Complete").Destroy();
    RunFrames(1);
    Flow().SendEvent("NoThanks");
    RunFrames(1);
    EXPECT_EQ(State(), "Next");
}

TEST_F(LevelEndTest, TheTriplePayoutAfterAPaidVideoGivesTheRewardThreeTimesInAll) {
    struct Case {
        int coins;
        bool clicked, paid;
        const char* next;  // the event that leaves the screen
        int total;
        bool hiddenAtOnce;  // the level text
        const char* what;
    };
    // Escape has already paid 215, so a paid video adds only 2 x 215 = 430, and 315 + 430 = 745.
    // In the last case INT_MAX - 400 + 215 leaves room for 185, so adding 430 stops at the largest
    // int.
    const Case cases[] = {
        {100, true, true, "X3", 745, false, "a paid video: 315 + 2 x 215"},
        {100, true, false, "X3", 315, true, "a video that did not pay"},
        {100, false, false, "NoThanks", 315, true, "no thanks"},
        {INT_MAX - 400, true, true, "X3", INT_MAX, false, "the tripled total stops at the largest int"},
    };
    for (const Case& c : cases) {
        Forget();
        Escape(c.coins, 4, 15);
        // X3 appears after three seconds, so it is on the screen by the time of the click.
        RunSeconds(3.2);
        if (c.clicked) {
            // The click locks the button but does not leave the screen; the event sent below does
            // that.
            Find<Button>("X3").onClick.Invoke();
            EXPECT_FALSE(Find<Button>("X3").interactable) << c.what;
        }
        // Paid must be set before the event, because CollectTripleCoin reads it as soon as Triple
        // is entered.
        Flow().Local<bool>("Paid").Set(c.paid);
        Flow().SendEvent(c.next);
        // No frame has run since the event, so this also shows that the coins are saved on
        // entering Triple and not after its wait.
        EXPECT_EQ(Coins(), c.total) << c.what;
        RunFrames(1);
        // An unpaid exit hides the level text straight away, while a paid one keeps it until the
        // triple payout has been shown.
        EXPECT_EQ(Card("Complete") == "Hidden", c.hiddenAtOnce) << c.what;
        if (c.paid) {
            EXPECT_EQ(State(), "Triple") << c.what;
            EXPECT_FALSE(Find("NoThanks").IsActive()) << c.what;
            EXPECT_EQ(Text("Total"), engine::Text(c.total)) << c.what;
            // This card shows three times Collected even when the balance is clipped: the last
            // case also reads +645, though the balance rose by only 400 in all.
            EXPECT_EQ(Text("Triple/Collected"), "+645") << c.what;
            // Triple holds for two seconds: 1.9 s falls just short of that, and 0.2 s more goes
            // past it.
            RunSeconds(1.9);
            EXPECT_EQ(State(), "Triple") << c.what;
            RunSeconds(0.2);
            EXPECT_EQ(Card("Complete"), "Hidden") << c.what;
        }
        EXPECT_EQ(State(), "Next") << c.what;
        // A click earlier in the case may have locked the button, so it is unlocked first. A
        // listener left behind would lock it again on this click.
        Find<Button>("X3").SetInteractable(true);
        Find<Button>("X3").onClick.Invoke();
        EXPECT_TRUE(Find<Button>("X3").interactable) << "the screen has let go of the button; " << c.what;
    }
}

// --- The fail screen

std::string FailScreen() {
    // Restart and Skip send their events through onClick entries in the scene, while Revive and
    // LoseIt lead to no other state here. Both outcomes run SetLevelSceneIndex, but only Skipped
    // passes Success: true, which makes a skip count as a win.
    return R"(    variables: {Point: object, Mission: {bool: false}, Waypoints: {int: 2}}
    states:
      Playing: {on: {Died: Fail}}
      Fail:
        do:
          - FailView:
              RestartButton: Restart
              ReviveButton: Revive
              LoseItButton: LoseIt
              SkipButton: Skip
              CheckPoint: {var: Point}
              LevelLabel: {var: LevelLabel}
              LevelSceneIndex: {var: LevelSceneIndex}
              LastWaypointIndex: {var: Waypoints}
              PlayingMission: {var: Mission}
        on: {Restart: Restarted, Skip: Skipped}
      Restarted:
        do: [SetLevelSceneIndex: {LevelSceneIndex: {var: LevelSceneIndex}, LevelLabel: {var: LevelLabel}, SceneIndexes: levels}]
        then: Playing
      Skipped:
        do:
          - SetLevelSceneIndex: {LevelSceneIndex: {var: LevelSceneIndex}, LevelLabel: {var: LevelLabel}, Success: true, SceneIndexes: levels}
        then: Playing
- name: Screen
  Canvas: {}
  children:
    - {name: Restart, Rectangle: {}, Image: {}, Button: {onClick: [{on: Flow, call: StateMachine.SendEvent, with: Restart}]}}
    - {name: Revive, Rectangle: {}, Image: {}, Button: {interactable: false}}
    - {name: LoseIt, Rectangle: {}, Image: {}, Button: {}}
    - {name: Skip, Rectangle: {}, Image: {}, Button: {onClick: [{on: Flow, call: StateMachine.SendEvent, with: Skip}]}}
- {name: Checkpoint, at: [10, 0, 0]}
)";
}

// Open runs once per case and Fail any number of times after it, so the fails of a case follow one
// another in the same scene.
class FailScreenTest : public FlowTest {
protected:
    void Open(bool videos) {
        Use<platform::Settings>().ads = videos ? platform::AdSupply::Fill : platform::AdSupply::Empty;
        Use<platform::Publisher>().Initialize();
        AddMissionList(10);
        // Without this mark the level choice takes the save for an old one and starts again from
        // level 0, which would lose the saved 3 of the skip test.
        Save().Save(SaveKeys::v150, true);
        LoadFlow(FailScreen());
        RunFrames(3);
    }
    // Fails the level with that label, and tells which buttons show.
    std::string Fail(int label) {
        Global<int>("LevelLabel").Set(label);
        Flow().SendEvent("Died");
        std::string shown;
        // The names are visited in a fixed order, so the result can be compared as text: "Skip
        // LoseIt", never "LoseIt Skip".
        for (const char* button : {"Restart", "Skip", "Revive", "LoseIt"}) {
            if (Find(button).IsActive()) shown += Text(shown.empty() ? "" : " ", button);
        }
        // Leaves Fail without passing through Restarted or Skipped, so no level is chosen and the
        // next "Died" finds the machine in Playing.
        Flow().SetState("Playing");
        return shown;
    }
};

TEST_F(FailScreenTest, SkipComesOnTheSecondFailInARowAndReviveNeedsACheckpointBothOnlyWithAVideo) {
    struct Case {
        bool videos, checkpoint, mission;
        std::vector<int> labels;
        std::vector<std::string> shown;
        const char* what;
    };
    // Restart stands alone when neither Skip nor Revive is offered, and LoseIt accompanies either
    // of those. For labels 4, 4, 4 Skip shows on the second fail only, and then takes the place of
    // Revive; the third fail goes back to Restart, or to Revive with a checkpoint.
    const Case cases[] = {
        {true, false, false, {4, 4, 4}, {"Restart", "Skip LoseIt", "Restart"}, "without a checkpoint"},
        {true,
         true,
         false,
         {4, 4, 4, 4},
         {"Revive LoseIt", "Skip LoseIt", "Revive LoseIt", "Revive LoseIt"},
         "with a checkpoint"},
        {false, true, false, {4, 4, 4}, {"Restart", "Restart", "Restart"}, "without a video"},
        {true, false, false, {0, 0}, {"Skip LoseIt", "Restart"}, "level 0 counts its first fail as a repeat"},
        {true, false, false, {4, 5, 5}, {"Restart", "Restart", "Skip LoseIt"}, "a new level starts again"},
        {true,
         true,
         true,
         {4, 4, 4},
         {"Revive LoseIt", "Revive LoseIt", "Revive LoseIt"},
         "missions never skip"},
    };
    for (const Case& c : cases) {
        Forget();
        Open(c.videos);
        // Point stays unset in the other cases, and that is how the screen learns that there is no
        // checkpoint.
        if (c.checkpoint) Flow().Local<Ref<SceneObject>>("Point").Set(Find("Checkpoint"));
        Flow().Local<bool>("Mission").Set(c.mission);
        std::vector<std::string> shown;
        for (const int label : c.labels) shown.push_back(Fail(label));
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST_F(FailScreenTest, ReviveAsksForAVideoWithTheLevelAndItsCheckpointAndTheScreenLetsGoOfItsButtons) {
    Open(true);
    Flow().Local<Ref<SceneObject>>("Point").Set(Find("Checkpoint"));
    Global<int>("LevelSceneIndex").Set(3);
    Global<int>("LevelLabel").Set(6);
    Flow().SendEvent("Died");
    // The scene declares Revive with interactable: false, so it was the screen that enabled it.
    EXPECT_TRUE(Find<Button>("Revive").interactable);
    Find<Button>("Revive").onClick.Invoke();
    // The level is reported as shown, so label 6 becomes level:7, and checkpoint:2 is the starting
    // value of Waypoints.
    EXPECT_THAT(Entries(EntryKind::Analytics),
                Contains("ReviveWithCheckpoint=level:7 scene_index:3 checkpoint:2"));

    Flow().SetState("Playing");
    Find<Button>("Revive").onClick.Invoke();
    // The entry of the first click is still in the list, so a count of 1 means that the second
    // click added none.
    EXPECT_EQ(std::ranges::count(Entries(EntryKind::Analytics),
                                 "ReviveWithCheckpoint=level:7 scene_index:3 checkpoint:2"),
              1)
        << "the screen has let go of the button";
}

TEST_F(FailScreenTest, SkipMovesTheLevelOrderOnAsAWinWithoutPayingAndRestartKeepsIt) {
    struct Case {
        const char* button;
        int level, chosen;
    };
    // Both start from a saved count of 3. Skip raises it to 4 and chooses place 4 + 1 = 5; Restart
    // keeps 3 and chooses place 4.
    const Case cases[] = {{"Skip", 4, 5}, {"Restart", 3, 4}};
    for (const Case& c : cases) {
        Forget();
        Save().Save(SaveKeys::Level, 3);
        Save().Save(SaveKeys::Coin, 120);
        Open(true);
        // A label of 0 would count the first fail as a repeat and bring Skip instead of Restart.
        Global<int>("LevelLabel").Set(3);
        Flow().SendEvent("Died");
        if (std::string_view(c.button) == "Skip") {  // offered on the second fail in a row
            Flow().SetState("Playing");
            Flow().SendEvent("Died");
        }
        ASSERT_TRUE(Find(c.button).IsActive()) << c.button;
        Find<Button>(c.button).onClick.Invoke();
        // The click runs the event, the level choice and the "then" in one call, so the machine is
        // already back in Playing.
        EXPECT_EQ(State(), "Playing") << c.button;
        EXPECT_EQ(Save().Load(SaveKeys::Level), c.level) << c.button;
        EXPECT_EQ(GlobalValue<int>("LevelLabel"), c.level) << c.button;
        EXPECT_EQ(GlobalValue<int>("LevelSceneIndex"), c.chosen) << c.button;
        EXPECT_EQ(Save().Load(SaveKeys::Coin), 120) << c.button;
    }
}

}  // namespace
}  // namespace game
