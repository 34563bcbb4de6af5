/*
 * Checks two tools for testers: a tap area that shows a hidden button after five quick taps, and a
 * screen whose three text fields set the level, the coins and a timer. The fixture loads both into
 * one scene, puts known values into the save file, the globals and the static context, and then
 * taps or types. What the fields did is read back only after at least one frame has run.
 */
#include "game/services/debug_panel.h"

#include <tuple>

#include "engine/machine/state_machine.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "support/world_test.h"

namespace game {
namespace {

// The tap area's manager with its hidden button and five labels, and the debug screen's machine with its
// three fields, in a build of the bootstrap scene and three levels. "Again" enters the screen's state anew.
constexpr const char* kScene = R"(
- name: Screen
  Canvas: {}
  children:
    - name: Taps
      Rectangle: {}
      DebugManager: {debugButton: DebugButton, IVInterval: Interval, IVMinLevel: MinLevel, ExtraDog: Extra, EndLevel: End, BlockIfNoInternet: Block}
    - {name: DebugButton, active: false, Rectangle: {}}
    - {name: Interval, Rectangle: {}, TextLabel: {}}
    - {name: MinLevel, Rectangle: {}, TextLabel: {}}
    - {name: Extra, Rectangle: {}, TextLabel: {}}
    - {name: End, Rectangle: {}, TextLabel: {}}
    - {name: Block, Rectangle: {}, TextLabel: {}}
    - {name: LevelField, Rectangle: {}, TextLabel: {}, TextInput: {label: .}}
    - {name: CoinField, Rectangle: {}, TextLabel: {}, TextInput: {label: .}}
    - {name: TimerField, Rectangle: {}, TextLabel: {}, TextInput: {label: .}}
- name: Debug
  StateMachine:
    on: {Again: Editing}
    states:
      Editing:
        do:
          - GetDebugField:
              LevelField: LevelField
              coinField: CoinField
              DeactiveTimerField: TimerField
              SceneNumber: {var: LevelSceneIndex}
              SceneLabel: {var: LevelLabel}
)";

class DebugPanelTest : public WorldTest {
protected:
    // The boot scene takes index 0 of the build, so levels 0, 1 and 2 are the scenes 1, 2 and 3.
    // The numbers expected of the level field depend on this list.
    DebugPanelTest() {
        AddFile("data/build.yaml", "scenes: [boot, level-a, level-b, level-c]");
        LoadScene(kScene);
    }

    // With a frame of 1/60 s before each tap after the first.
    void Tap(int times, double pause = 1.0 / 60) {
        for (int i = 0; i < times; ++i) {
            // No frame runs between two calls of Tap, so the first tap of a call follows the last
            // tap of the call before it at once, unless the test lets time pass in between.
            if (i > 0) RunSeconds(pause);
            Find<DebugManager>("Taps").OnClick();
        }
    }
    bool Revealed() { return Find("DebugButton").IsSwitchedOn(); }
    std::string Label(std::string_view path) { return Find<TextLabel>(path).text; }

    // What the level loop holds before the tester types anything.
    void Start() {
        SaveFile().Save(SaveKeys::Level, 7);
        SaveFile().Save(SaveKeys::Coin, 40);
        Global<int>("LevelSceneIndex").Set(2);
        Global<int>("LevelLabel").Set(7);
        StaticContext::DeActiveIVTimer = 15;
        // The texts of the last case are replaced before the frame below runs, so no earlier entry
        // is still in a field when the test starts to type.
        for (const char* field : {"LevelField", "CoinField", "TimerField"})
            Find<TextInput>(field).SetValue("");
        RunFrames(1);
    }
    void Type(std::string_view field, std::string text) {
        Find<TextInput>(field).SetValue(std::move(text));
        RunFrames(3);
    }
    std::tuple<int, int, int> Level() {
        return {SaveFile().Load(SaveKeys::Level), Global<int>("LevelSceneIndex").Get(),
                Global<int>("LevelLabel").Get()};
    }
};

TEST_F(DebugPanelTest, AQuickRunOfFiveTapsRevealsTheButtonAndWritesTheLabelsOnce) {
    StaticContext::IVIntervalInSeconds = 30;
    StaticContext::IVMinLevelIndex = 4;
    StaticContext::ExtraDogs = true;
    StaticContext::EndLevelIV = false;
    StaticContext::BlockIfNoInternetConnection = true;
    RunFrames(30);
    Tap(4);
    EXPECT_FALSE(Revealed());
    Tap(1);
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(Label("Interval"), "IVInterval : 30");
    EXPECT_EQ(Label("MinLevel"), "IVMinLevel : 4");
    EXPECT_EQ(Label("Extra"), "Extra Dog : True");
    EXPECT_EQ(Label("End"), "End Level IV : False");
    EXPECT_EQ(Label("Block"), "BlockIfNoInternet : True");

    // Later taps change nothing while the button shows.
    StaticContext::IVIntervalInSeconds = 45;
    // The interval is now 45, but the label keeps the 30 written when the button appeared.
    Tap(10);
    EXPECT_EQ(Label("Interval"), "IVInterval : 30");
}

TEST_F(DebugPanelTest, SlowTapsNeverRevealTheButtonAndOneSlowTapStartsTheRunAgain) {
    RunFrames(30);
    Tap(12, 0.5);
    EXPECT_FALSE(Revealed());
    EXPECT_EQ(Label("Interval"), "");

    RunSeconds(0.5);
    Tap(4);
    // This pause ends a run of four. The tap after it counts as the first of a new run, so the
    // next four taps reach four and not eight, and one more makes five.
    RunSeconds(0.5);
    Tap(4);
    EXPECT_FALSE(Revealed());
    Tap(1);
    EXPECT_TRUE(Revealed());
}

TEST_F(DebugPanelTest, TheLevelFieldChoosesALevelSceneOfTheBuildAndIgnoresWhatIsNoWholeNumber) {
    struct Case {
        const char* text;
        std::tuple<int, int, int> level;  // "Level", level index, level label
    };
    // A whole number n gives level n - 1, held within 0 to 2, and the scene index is one more than
    // the level: "2" gives level 1 in scene 2, "250" is held to level 2 in scene 3, and "-6" to
    // level 0 in scene 1. The other texts leave the 7, 2, 7 of Start, among them 99999999999,
    // which does not fit a 32-bit int.
    const Case cases[] = {
        {"2", {1, 2, 1}},   {"1", {0, 1, 0}},           {"0", {0, 1, 0}},   {"-6", {0, 1, 0}},
        {"3", {2, 3, 2}},   {"4", {2, 3, 2}},           {"250", {2, 3, 2}}, {"", {7, 2, 7}},
        {"abc", {7, 2, 7}}, {"2a", {7, 2, 7}},          {"1.5", {7, 2, 7}}, {" 2", {7, 2, 7}},
        {"-", {7, 2, 7}},   {"99999999999", {7, 2, 7}},
    };
    for (const Case& c : cases) {
        Start();
        Type("LevelField", c.text);
        EXPECT_EQ(Level(), c.level) << '"' << c.text << '"';
    }
}

TEST_F(DebugPanelTest, TheCoinFieldSavesEachNewBalanceOnceAndIgnoresZeroAndRubbish) {
    Start();
    for (const char* rubbish : {"0", "", "lots", "12abc", "3000000000"}) {
        Type("CoinField", rubbish);
        EXPECT_EQ(SaveFile().Load(SaveKeys::Coin), 40) << '"' << rubbish << '"';
    }
    EXPECT_EQ(TimesLogged("Value : "), 0);

    Type("CoinField", "250");
    RunFrames(30);
    EXPECT_EQ(SaveFile().Load(SaveKeys::Coin), 250);
    EXPECT_EQ(TimesLogged("Value : 250"), 1);

    // Spent meanwhile: only a new text, or a new visit of the screen, applies it again.
    SaveFile().Save(SaveKeys::Coin, 100);
    RunFrames(3);
    EXPECT_EQ(SaveFile().Load(SaveKeys::Coin), 100);
    Type("CoinField", "0");
    Type("CoinField", "250");
    EXPECT_EQ(SaveFile().Load(SaveKeys::Coin), 100) << "0 is ignored, so 250 is still the balance applied";
    // 300 takes the place of 250 as the balance last applied, so the 250 typed after it counts as
    // new again.
    Type("CoinField", "300");
    Type("CoinField", "250");
    EXPECT_EQ(SaveFile().Load(SaveKeys::Coin), 250);
    SaveFile().Save(SaveKeys::Coin, 100);
    // Entering the state again forgets the balance last applied, so the 250 still in the field is
    // saved once more. That makes the third log line, after the first entry and the return from
    // 300.
    Find<StateMachine>("Debug").SendEvent("Again");
    RunFrames(1);
    EXPECT_EQ(SaveFile().Load(SaveKeys::Coin), 250);
    EXPECT_EQ(TimesLogged("Value : 250"), 3);
}

TEST_F(DebugPanelTest, TheTimerFieldTakesTheCodesZeroToThreeAndNothingElse) {
    struct Case {
        const char* text;
        int seconds;
    };
    // The codes 0, 1, 2 and 3 give 0, 7, 10 and 15 seconds. Other texts leave the 15 that Start
    // has set, and "2.0" is refused although its value is that of a code.
    const Case cases[] = {{"2", 10},  {"0", 0},  {"3", 15}, {"1", 7},   {"9", 15},
                          {"-1", 15}, {"x", 15}, {"", 15},  {"2.0", 15}};
    for (const Case& c : cases) {
        Start();
        Type("TimerField", c.text);
        EXPECT_EQ(*StaticContext::DeActiveIVTimer, c.seconds) << '"' << c.text << '"';
    }
}

TEST_F(DebugPanelTest, RubbishInOneFieldLeavesTheOthersWorking) {
    Start();
    Find<TextInput>("LevelField").SetValue("two");
    Find<TextInput>("CoinField").SetValue("900");
    Find<TextInput>("TimerField").SetValue("1");
    // One frame handles all three fields, so the refused level text must not keep the coins and
    // the timer from being applied in that same frame.
    RunFrames(1);
    EXPECT_EQ(Level(), std::make_tuple(7, 2, 7));
    EXPECT_EQ(SaveFile().Load(SaveKeys::Coin), 900);
    EXPECT_EQ(*StaticContext::DeActiveIVTimer, 7);
}

}  // namespace
}  // namespace game
