/*
 * Follows a bonus level from its offer through loading to payout and success screen. Scenes are
 * YAML text holding a flow machine and the screens it works on; the mission comes from a data
 * file, and coins and level starts live in the save. A test prepares save, files and globals,
 * sends the flow an event, and compares the machine's state and variables with the save, labels,
 * buttons and log. Preparation has to come before the event, since much of the work is done while
 * the event is handled.
 */
#include "game/flow/bonus_level_flow.h"

#include <climits>
#include <optional>

#include "../flow/flow_test.h"
#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/flow/ui_coin_collect.h"
#include "game/foundation/mission_data.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "game/foundation/ui_manager.h"
#include "game/level/coins.h"

namespace game {
namespace {

// The bonus offer's panel with its three buttons, and a machine that checks for a bonus level on "Check" and
// goes to Skipped on its skip event.
constexpr const char* kOffer = R"(    variables: {Mission: MissionData}
    states:
      Idle: {on: {Check: Checking}}
      Checking:
        do:
          - CheckBonusLevel:
              BonusLevelView: Offer
              LevelLabel: {var: LevelLabel}
              Skip: NoBonus
              NoThanksButton: Offer/NoThanks
              PlayFreeButton: Offer/Free
              PlayWithRVButton: Offer/Video
              CurrentMission: {var: Mission}
              PredefinedLevels: predefined
        on: {NoBonus: Skipped}
      Skipped: {}
- name: Screen
  Canvas: {}
  children:
    - name: Offer
      Rectangle: {}
      children:
        - {name: NoThanks, Rectangle: {}, Image: {}, Button: {}}
        - {name: Free, Rectangle: {}, Image: {}, Button: {}}
        - {name: Video, Rectangle: {}, Image: {}, Button: {}}
)";

// The bonus payout on "Won" and its success screen, left on "Next".
constexpr const char* kSuccess = R"(    variables: {Mission: MissionData, Collected: int}
    states:
      Playing: {on: {Won: Collect}}
      Collect:
        do:
          - BonusLevelCollectCoins: {CoinTexts: {var: CoinTexts}, UCoinCollect: Reward, CollectedCoin: {var: Collected}, CurrentMission: {var: Mission}}
          - BonusLevelSuccessViewController:
              NextX3Button: X3
              NoThanksButton: NoThanks
              DefaultCollect: Reward
              ButtonCoinLabel: X3Label
              MissionLabel: MissionText
              CollectedCoin: {var: Collected}
              CurrentMission: {var: Mission}
              LevelCompleteText: Complete
              Progressor: Progress
        on: {Next: Done}
      Done: {}
- name: Screen
  Canvas: {}
  children:
    - {use: coin-counter, name: Coins, amount: 0}
    - {name: Total, Rectangle: {}, TextLabel: {}}
    - {use: coin-reward, name: Reward, counter: Coins}
    - {name: X3, active: false, Rectangle: {size: [200, 80]}, Image: {}, Button: {}, children: [{name: X3Label, Rectangle: {}, TextLabel: {}}]}
    - {name: NoThanks, active: false, Rectangle: {size: [200, 80]}, Image: {}, Button: {}}
    - {name: MissionText, Rectangle: {}, TextLabel: {}}
    - {name: Complete, Rectangle: {}}
    - {name: Progress, Rectangle: {}}
)";

// A lasting bootstrap whose flow loads the scene of the mission in Mission on "Bonus", and again on "Again".
std::string BonusBootstrap() {
    // The loading view, the UI camera and the flow all sit under Boot, so that they outlive the
    // scene being replaced. The text of Screens is spliced in as one more child. Playing is
    // entered only on the Loaded event, which makes the state a sign that the load was announced.
    return Text(R"(- name: Boot
  ControllerBase: {}
  children:
    - {name: UICamera, Camera: {role: Overlay}}
    - )",
                Screens({{"LoadingView", "LoadingPanel: {}"}}), R"(
    - name: Flow
      StateMachine:
        variables: {Mission: MissionData, Starts: int}
        states:
          Menu: {on: {Bonus: Load}}
          Load:
            do:
              - LoadBonusLevelScene: {SceneLoadedEvent: Loaded, UICamera: UICamera, TotalLevelStart: {var: Starts}, CurrentMission: {var: Mission}}
            on: {Loaded: Playing}
          Playing: {on: {Again: Load}}
)");
}

class BonusFlowTest : public FlowTest {
protected:
    // Win loads this file by the name bonus, so it has to be added before Win asks the content for
    // it.
    void AddMission(int ingameCoin) {
        AddFile("data/bonus.yaml", Text("type: MissionData\nSceneIndex: 1\nIngameCoin: ", ingameCoin,
                                        "\nSceneInfo: Run them down!\n"));
    }

    // Pays the bonus mission of `ingameCoin` on a save that holds `coins`; with a CoinManager that has
    // `picked` coins, unless that is empty.
    void Win(int coins, int ingameCoin, std::optional<int> picked) {
        // The old total is saved before the flow loads, so that the counter and the payout both
        // start from it. Won is sent last, when the mission, the labels and the picked coins are
        // in place, and the payout is done by the time it returns.
        Save().Save(SaveKeys::Coin, coins);
        AddMission(ingameCoin);
        LoadFlow(kSuccess, picked ? "- {name: Pickups, CoinManager: {}}\n" : "");
        // Two labels are registered: Total, which gets the new sum at once, and the counter's own
        // label, which counts up to it.
        Global<std::vector<Ref<TextLabel>>>("CoinTexts")
            .Set({Find<TextLabel>("Total"), Find<TextLabel>("Coins/Amount")});
        Flow().Local<Ref<MissionData>>("Mission").Set(Use<Content>().Load<MissionData>("bonus"));
        RunFrames(1);
        if (picked) CoinManager::Instance->OnCoinCollected(*picked);
        Flow().SendEvent("Won");
    }

    // Reads the saved total, not a label, so it shows what was really paid.
    int Coins() { return Save().Load(SaveKeys::Coin); }
    std::string Label(std::string_view path) { return Find<TextLabel>(path).text; }
};

TEST_F(BonusFlowTest, TheBonusLevelIsNeverOfferedWhateverTheLevelAndTheRemoteInterval) {
    struct Case {
        // The logged mod is the label modulo the interval: 20 mod 10 gives 0 and 7 mod 10 gives 7.
        // With an interval of 0 nothing can be divided, and the label itself, 13, is logged.
        int label, interval;
        const char* logged;
    };
    const Case cases[] = {
        {5, 1, "Check bonus level : 5 mod : 0"},     // a predefined bonus level, and every level offers one
        {7, 10, "Check bonus level : 7 mod : 7"},    // not predefined
        {20, 10, "Check bonus level : 20 mod : 0"},  // a level of the interval
        {13, 0, "Check bonus level : 13 mod : 13"},  // no interval at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Forget();
        AddFile("data/predefined.yaml", "type: IntListData\nSerializedData: [3, 5, 20]\n");
        LoadFlow(kOffer);
        StaticContext::BonusLevelInterval = c.interval;
        Global<int>("LevelLabel").Set(c.label);
        RunFrames(1);
        Flow().SendEvent("Check");
        // The same outcome is expected of every row, even where the level is predefined or the mod
        // is 0: the skip event fires while Check is still being handled.
        EXPECT_EQ(State(), "Skipped");
        EXPECT_EQ(TimesLogged(c.logged), 1);
        EXPECT_FALSE(Find("Offer").IsActive());
        for (const char* button : {"Offer/NoThanks", "Offer/Free", "Offer/Video"}) {
            EXPECT_FALSE(Find(button).IsSwitchedOn()) << button;
        }
    }
}

TEST_F(BonusFlowTest, TheBonusPaysTheMissionsCoinsAndThosePickedUpIntoTheSavedTotal) {
    struct Case {
        int coins, ingameCoin;
        std::optional<int> picked;
        int total;
        const char* what;
    };
    const Case cases[] = {
        {1000, 120, std::nullopt, 1120, "no CoinManager: only the mission's coins"},
        {1000, 100, 6, 1106, "the mission's coins and the six picked up"},
        {1000, 100, 0, 1100, "nothing picked up"},
        {INT_MAX - 10, 100, 6, INT_MAX, "the total stops at the largest int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        Win(c.coins, c.ingameCoin, c.picked);
        // What the mission earned, before any cap on the total. With no CoinManager in the scene
        // the picked coins count as 0.
        const int reward = c.ingameCoin + c.picked.value_or(0);
        EXPECT_EQ(Coins(), c.total);
        EXPECT_EQ(Flow().Local<int>("Collected").Get(), reward);
        EXPECT_EQ(TimesLogged(Text("Coin collected: ", reward)), 1);
        EXPECT_EQ(Label("Total"), Text(c.total));
        // The label shows what was really added. In the capped row the reward is 106 but only 10
        // fits below INT_MAX, so Collected holds 106 while the label reads +10.
        EXPECT_EQ(Label("Reward/Collected"), Text("+", c.total - c.coins));
        // The counter counts in floating point, which holds small totals exactly.
        if (c.total > 100000) continue;
        EXPECT_EQ(Label("Coins/Amount"), Text(c.coins)) << "the counter counts up from the old total";
        RunSeconds(6);
        EXPECT_EQ(Label("Coins/Amount"), Text(c.total));
    }
}

TEST_F(BonusFlowTest, TheSuccessScreenShowsBothButtonsAndTheTripledRewardAtOnce) {
    Win(1000, 50, std::nullopt);
    EXPECT_EQ(State(), "Collect");
    // Both buttons are inactive in the scene text, whereas Complete and Progress start active. All
    // four checks therefore prove a change made on entering the state.
    EXPECT_TRUE(Find("X3").IsActive());
    EXPECT_TRUE(Find("NoThanks").IsActive());
    EXPECT_EQ(Label("X3Label"), "+150");
    EXPECT_EQ(Label("MissionText"), "Run them down!");
    EXPECT_FALSE(Find("Complete").IsActive());
    EXPECT_FALSE(Find("Progress").IsActive());

    // The coins fly after two and a half seconds.
    auto flying = [&] {
        int count = 0;
        for (const Ref<SceneObject>& child : Find("Reward").Children())
            count += child->Name() == "FlyingCoin";
        return count;
    };
    // The two runs end at 2.45 and 2.55 seconds, one on each side of the delay of 2.5.
    RunSeconds(2.45);
    EXPECT_EQ(flying(), 0);
    RunSeconds(0.1);
    EXPECT_GT(flying(), 0);
}

TEST_F(BonusFlowTest, TheTripleButtonTakesOneClickAndIsLetGoWhenTheScreenIsLeft) {
    Win(1000, 50, std::nullopt);
    Button& x3 = Find<Button>("X3");
    x3.onClick.Invoke();
    EXPECT_FALSE(x3.interactable);
    // Invoke calls the listeners directly, even though the button is no longer interactable. The
    // second click must leave both the button and the coins as they are.
    x3.onClick.Invoke();
    EXPECT_FALSE(x3.interactable);
    EXPECT_EQ(Coins(), 1050) << "a click pays nothing by itself";

    Flow().SendEvent("Next");
    EXPECT_EQ(State(), "Done");
    // Switched back on by hand, because a listener that was still attached would switch it off
    // again on the next click. That is how the release of the button becomes visible.
    x3.interactable = true;
    x3.onClick.Invoke();
    EXPECT_TRUE(x3.interactable) << "the screen no longer listens";
}

TEST_F(BonusFlowTest, LeavingTheSuccessScreenStampsTheLastAdvertisementOnlyWhenTheBonusCameWithAVideo) {
    for (const bool withVideo : {false, true}) {
        SCOPED_TRACE(withVideo ? "with a video" : "free");
        Forget();
        Win(1000, 50, std::nullopt);
        // Set after the payout and before the screen is left, so the flag has to be read later
        // than the payout for this test to pass.
        StaticContext::BonusLevelWithRV = withVideo;
        const Clock::WallTime before = StaticContext::LatestAdTime();
        // Moves the clock on, so that a stamp made on leaving differs from the time read just
        // before.
        RunSeconds(5);
        Flow().SendEvent("Next");
        EXPECT_EQ(StaticContext::LatestAdTime() != before, withVideo);
        if (withVideo) {
            EXPECT_EQ(StaticContext::LatestAdTime(), Time().WallNow());
        }
    }
}

TEST_F(BonusFlowTest, TheSuccessScreenLetsGoQuietlyWhenItsButtonIsAlreadyGone) {
    Win(1000, 50, std::nullopt);
    Find("X3").Destroy();
    // The frame lets the destruction take effect. Leaving the state must then cope with a button
    // that no longer exists instead of removing its listener from it.
    RunFrames(1);
    Flow().SendEvent("Next");
    EXPECT_EQ(State(), "Done");
}

TEST_F(BonusFlowTest, TheBonusMissionNamesThePlaceOfTheBonusSceneInTheBuild) {
    Content& content = Use<Content>();
    // No file is added here, so the mission and the list of scenes are those of the content
    // itself. Reordering the build's scenes without changing the mission's SceneIndex makes this
    // fail.
    EXPECT_EQ(content.SceneAt(content.Load<MissionData>("bonus-mission").SceneIndex), "bonus-level");
}

TEST_F(BonusFlowTest,
       TheBonusSceneLoadsBehindTheLoadingViewAndIsAnnouncedWhenItsAnimationEndsOrAfter2Point2s) {
    struct Case {
        // Empty means that the animation never finishes; 0 means that it had finished before the
        // load began.
        std::optional<double> panelFinishesAt;  // seconds after the load began
        double announcedFrom, announcedBy;
        const char* what;
    };
    const Case cases[] = {
        {std::nullopt, 2.2, 2.26, "an animation that never finishes is cut short"},
        {1.5, 1.5, 1.56, "the animation finishes first"},
        {0, 0.7, 0.8, "the animation had finished already: the hold and the load alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        Save().Save(SaveKeys::TotalStart, 6);
        // The position in this list is the scene index: boot is 0 and bonus-test is 1, which is
        // the mission's SceneIndex.
        AddFile("data/build.yaml", "scenes: [boot, bonus-test]");
        AddFile("scenes/bonus-test.yaml", "[{name: BonusCamera, Camera: {}}]");
        AddFile("data/bonus.yaml", "type: MissionData\nSceneIndex: 1\n");
        LoadScene(BonusBootstrap());
        StateMachine& flow = Find<StateMachine>("Boot/Flow");
        flow.Local<Ref<MissionData>>("Mission").Set(Use<Content>().Load<MissionData>("bonus"));
        RunFrames(1);
        LoadingPanel& panel = Find<LoadingPanel>("LoadingView");
        panel.IsFinished = c.panelFinishesAt == 0.0;
        // Slowed on purpose, so that the return to normal speed at the start of the load can be
        // seen.
        Time().SetScale(0.5f);

        flow.SendEvent("Bonus");
        EXPECT_EQ(Time().Scale(), 1);
        EXPECT_EQ(TimesLogged("SceneLoad Wanted"), 1);
        EXPECT_EQ(Save().Load(SaveKeys::TotalStart), 7);
        EXPECT_EQ(flow.Local<int>("Starts").Get(), 7);
        EXPECT_FALSE(Find<UIAnimatable>("LoadingView").IsActive()) << "the machine shows it, if it wants it";

        const double start = Time().Now();
        std::optional<double> tookOver;
        // The limit of 5 seconds ends the loop when the load is never announced; the checks on the
        // time below then fail.
        while (flow.ActiveStateName() != "Playing" && Time().Now() - start < 5) {
            RunFrames(1);
            const double at = Time().Now() - start;
            // Stands in for the end of the panel's animation. It runs once at most, and not at all
            // where the panel is already finished or never finishes.
            if (c.panelFinishesAt && at >= *c.panelFinishesAt && !panel.IsFinished) panel.OnFinished();
            // Keeps only the first moment at which the new scene is current. It has to fall
            // between 0.7 and 0.76 in every row, so the panel delays the announcement but not the
            // change of scene.
            if (!tookOver && World::Current().SceneName() == "bonus-test") tookOver = at;
        }
        ASSERT_TRUE(tookOver);
        EXPECT_GE(*tookOver, 0.7);
        EXPECT_LE(*tookOver, 0.76);
        const double announced = Time().Now() - start;
        EXPECT_GE(announced, c.announcedFrom);
        EXPECT_LE(announced, c.announcedBy);
        // True even in the row where the animation never ended: cutting it short also marks the
        // panel as finished.
        EXPECT_TRUE(panel.IsFinished);
        EXPECT_EQ(TimesLogged("Async ended"), 1);
        // The UI camera from the lasting part must be stacked on the new scene's camera, and only
        // once.
        EXPECT_THAT(Find<Camera>("BonusCamera").stack,
                    testing::ElementsAre(Ref<Camera>(Find<Camera>("UICamera"))));

        // A second load from within the bonus level, using the same flow and panel, must add one
        // more start and be announced again.
        flow.SendEvent("Again");
        EXPECT_EQ(Save().Load(SaveKeys::TotalStart), 8) << "each bonus load counts as a start";
        ASSERT_TRUE(RunUntil([&] { return flow.ActiveStateName() == "Playing"; }, 5));
    }
}

}  // namespace
}  // namespace game
