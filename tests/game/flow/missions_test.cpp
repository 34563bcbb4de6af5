/*
 * Tests the mission screen and the actions behind it, in a scene written as text. Open puts the
 * mission files and their list in place, loads a flow machine with the screen, sets how many
 * levels are won and sends the event that fills the cells. The tests then send Rate or Label, or
 * click a cell, and read the outcome from scene objects, variables, the save and the log.
 * LevelSceneIndex and LevelLabel are shared globals, so they are set before the event whose
 * actions read them.
 */
#include "game/flow/missions.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "flow_test.h"
#include "game/foundation/mission_data.h"
#include "game/foundation/progressor.h"
#include "game/foundation/save_keys.h"
#include "game/level/coins.h"

namespace game {
namespace {

// Cells are 330 high with 20 between them, as the screen's 350 a cell expects.
constexpr float kCellPitch = 350, kCellSpacing = 20;

// Gives the text of one cell as it is before it has a mission: icon and stars off, question mark
// on, button dead. A test can thus tell a filled cell from an untouched one. The indentation
// matters, since MissionScreen pastes the text straight under the children of Content.
std::string Cell(int i) {
    return Text(R"(
            - name: Cell)",
                i, R"(
              Rectangle: {}
              Image: {}
              Button: {interactable: false, onClick: [{on: ., call: UIMission.OnClick}]}
              UIMission: {Icon: Icon, Label: Label, Info: Info, QuestionMark: Question, cellButton: ., Stars: Stars}
              children:
                - {name: Icon, active: false, Rectangle: {}, Image: {}}
                - {name: Label, Rectangle: {}, TextLabel: {}, I18NText: {}}
                - {name: Info, Rectangle: {}, TextLabel: {}, I18NText: {}}
                - {name: Question, Rectangle: {}, Image: {}}
                - name: Stars
                  active: false
                  children: [{name: Star0, active: false}, {name: Star1, active: false}, {name: Star2, active: false}]
)");
}

// The mission screen with `cells` cells, and a machine that fills it on "Open", rates the level on "Rate",
// shows the map bar on "Label" and goes to Chosen when a cell is clicked.
std::string MissionScreen(int cells) {
    std::string list;
    for (int i = 0; i < cells; ++i) list += Cell(i);
    // The three working states go back to Idle by themselves, so a test can send one event after
    // another and take Idle as the sign that the actions are done. In Label the order counts:
    // SetMissionLabel writes NewMap, which GameplayView then reads.
    return Text(R"(    variables: {NewMap: {bool: false}, Shown: {int: 0}}
    on: {Open: Open, Rate: Rate, Label: Label, PlayMission: Chosen}
    states:
      Idle: {}
      Open:
        do:
          - InitializeMissions:
              SceneIndex: {var: LevelSceneIndex}
              SceneLabel: {var: LevelLabel}
              LoadEvent: PlayMission
              MissionsParent: Content
              ContentView: Content
              MissionScroll: Scroll
              MissionListData: levels
        then: Idle
      Rate:
        do: [SetMissionInfo: {MissionsParent: Content, SceneLevelIndex: {var: LevelSceneIndex}}]
        then: Idle
      Label:
        do:
          - SetMissionLabel:
              SceneIndex: {var: LevelSceneIndex}
              MissionsParent: Content
              MissionLabel_I18N: MissionLabel
              NewMaps: {SerializedData: {5: Forest, 12: Snow}}
              Level: {var: Shown}
              MissionListData: levels
              LevelCompleteProgressor: MapBar
              MissionName_1: MapName
              MissionName_2: BannerName
              ActivateProgressAnimation: {var: NewMap}
          - GameplayView: {PlayAnimation: {var: NewMap}, ViewAnimator: Banner}
        then: Idle
      Chosen: {}
- name: Screen
  Canvas: {}
  children:
    - name: Scroll
      Rectangle: {size: [500, 600]}
      Clip: {}
      ScrollView: {content: Content}
      children:
        - name: Content
          Rectangle: {anchor: Top, pivot: [0.5, 1], size: [500, 0]}
          Layout: {columns: 1, cell: [480, 330], spacing: [0, 20], fitHeight: true}
          children:)",
                list, R"(
    - {name: MissionLabel, Rectangle: {}, TextLabel: {}, I18NText: {}}
    - {name: MapName, Rectangle: {}, TextLabel: {}, I18NText: {}}
    - {name: BannerName, Rectangle: {}, TextLabel: {}, I18NText: {}}
    - {name: MapBar, Progressor: {Time: 0.5}}
    - name: Banner
      Animator:
        controller:
          parameters: {NewMap: trigger}
          states: {Idle: {}, Shown: {}}
          transitions: [{from: any, to: Shown, if: NewMap, fade: 0}]
)");
}

class MissionTest : public FlowTest {
protected:
    // Three missions: level i at place i of the build, with 20 coins to pick up.
    void AddMissions() {
        for (int i = 1; i <= 3; ++i) {
            AddFile(Text("data/m", i, ".yaml"),
                    Text("SceneIndex: ", i, "\nIngameCoin: 20\nSceneLabel: Street ", i, "\nSceneInfo: Run ",
                         i, "\nIcon: paw"));
        }
        AddFile("data/levels.yaml", "SerializedData: [m1, m2, m3]");
    }

    // Opens the screen with that many levels won, and `objects` in the scene.
    void Open(int cells, int won, std::string_view objects = "") {
        AddMissions();
        LoadFlow(MissionScreen(cells), objects);
        Global<int>("LevelLabel").Set(won);
        RunFrames(1);
        Flow().SendEvent("Open");
        ASSERT_EQ(State(), "Idle");
    }

    // Hides the free function of the same name inside the fixture: that one gives a piece of scene
    // text, this one the live component.
    UIMission& Cell(int i) { return Find<UIMission>(Text("Cell", i)); }
    int StarsShown(int i) {
        int shown = 0;
        for (const Ref<SceneObject>& star : Find(Text("Cell", i, "/Stars")).Children())
            shown += star->IsSwitchedOn();
        return shown;
    }
    float ScrollPosition() { return Find<ScrollView>("Scroll").VerticalPosition(); }
    // The content's height with that many cells.
    static float Height(int cells) { return static_cast<float>(cells) * kCellPitch - kCellSpacing; }
};

// A cell is filled only if its level is won and a mission and a cell exist for it, so drawn is the
// smallest of won, the three missions and cells. With 4 cells and 10 won that is 3; with 2 cells
// and 3 won it is 2.
TEST_F(MissionTest, TheScreenGivesEachWonLevelItsCellOnceAndScrollsDownToTheLast) {
    struct Case {
        int cells, won;
        int drawn;  // cells given their mission
        const char* what;
    };
    const Case cases[] = {
        {4, 0, 0, "nothing won yet: the screen stays at the top"},
        {4, 2, 2, "two levels won"},
        {4, 10, 3, "past the end of the list, where levels come at random, each mission once"},
        {2, 3, 2, "more missions than cells"},
    };
    for (const Case& c : cases) {
        Forget();
        Open(c.cells, c.won);
        for (int i = 0; i < c.cells; ++i) {
            const bool drawn = i < c.drawn;
            const std::string label = Text("cell ", i, ": ", c.what);
            EXPECT_EQ(Find(Text("Cell", i, "/Icon")).IsSwitchedOn(), drawn) << label;
            EXPECT_EQ(Find(Text("Cell", i, "/Question")).IsSwitchedOn(), !drawn) << label;
            EXPECT_EQ(Find(Text("Cell", i, "/Stars")).IsSwitchedOn(), drawn) << label;
            EXPECT_EQ(Find<Button>(Text("Cell", i)).interactable, drawn) << label;
            EXPECT_EQ(Find<TextLabel>(Text("Cell", i, "/Label")).text, drawn ? Text("Street ", i + 1) : "")
                << label;
            EXPECT_EQ(Find<TextLabel>(Text("Cell", i, "/Info")).text, drawn ? Text("Run ", i + 1) : "")
                << label;
        }
        // The view moves down one pitch for each filled cell, as a share of the content's height.
        // Four cells are 4 * 350 - 20 = 1380 high, so two filled give 1 - 700 / 1380, about 0.49.
        // With two cells, both filled, 700 / 680 is over 1, as the last cell has no spacing below
        // it, and the clamp gives 0.
        const float expected =
            std::clamp(1 - kCellPitch * static_cast<float>(c.drawn) / Height(c.cells), 0.0f, 1.0f);
        EXPECT_NEAR(ScrollPosition(), expected, 1e-4) << c.what;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << c.what;
    }
}

// Shown and saved stars follow different rules: filling the screen again can add stars but does
// not take them away, while SetStar changes the save even when the rating drops.
TEST_F(MissionTest, ACellShowsItsSavedStarsAndKeepsThemWhenALaterRatingIsLower) {
    Save().Save(SaveKeys::Star("m1"), 2);
    Open(3, 1);
    EXPECT_EQ(StarsShown(0), 2);
    EXPECT_TRUE(Find("Cell0/Stars/Star1").IsSwitchedOn());

    MissionData& mission = *Cell(0).MissionData;
    mission.SetStar(1);
    Flow().SendEvent("Open");
    EXPECT_EQ(StarsShown(0), 2) << "a star once shown stays";
    EXPECT_EQ(Save().Load(SaveKeys::Star("m1")), 1) << "the lower rating is saved";

    mission.SetStar(3);
    Flow().SendEvent("Open");
    EXPECT_EQ(StarsShown(0), 3);

    // After a restart the cell shows what the save holds.
    NewWorld();
    // The objects are new here but the save is kept, so the three stars must come from the
    // SetStar(3) above.
    Open(3, 1);
    EXPECT_EQ(StarsShown(0), 3);
}

TEST_F(MissionTest, AClickOnACellMakesItsMissionTheLevelToLoadAndTellsTheMachine) {
    Open(3, 3);
    Global<int>("LevelSceneIndex").Set(3);
    // The button calls UIMission.OnClick, which sends the LoadEvent handed over in the Open state;
    // the machine maps that PlayMission to Chosen.
    Find<Button>("Cell1").onClick.Invoke();
    EXPECT_EQ(GlobalValue<int>("LevelSceneIndex"), 2);
    // Open left this at 3. The click sets it to one below the scene index, the number of levels
    // that come before the chosen one.
    EXPECT_EQ(GlobalValue<int>("LevelLabel"), 1);
    EXPECT_EQ(State(), "Chosen");
    EXPECT_EQ(TimesLogged("Mission scene index: 2"), 1);
}

// The target is the mission's 20 coins or the coins in the level, whichever is less, and the stars
// depend on how many are missing: up to one gives 3, two or three give 2, four to nine give 1, ten
// or more give none. With 12 placed and 11 collected one is missing, so 3 stars; measured against
// 20 it would be nine and 1 star.
TEST_F(MissionTest, APlayedLevelIsRatedByTheCoinsItWasShortOfItsTarget) {
    struct Case {
        int levelCoins;  // the coins placed in the level
        int collected;
        int stars;
        const char* what;
    };
    const Case cases[] = {
        {25, 25, 3, "more than the target"},
        {25, 20, 3, "the target"},
        {25, 19, 3, "one short"},
        {25, 18, 2, "two short"},
        {25, 17, 2, "three short"},
        {25, 16, 1, "four short"},
        {25, 11, 1, "nine short"},
        {25, 10, 0, "ten short"},
        {25, 0, 0, "none"},
        {12, 11, 3, "a level with fewer coins than the target is rated against what it has"},
        {12, 8, 1, "four short of the level's twelve"},
    };
    for (const Case& c : cases) {
        Forget();
        Open(3, 2,
             Text("- {name: Pickups, CoinManager: {}, children: [{use: coin, amount: ", c.levelCoins,
                  "}]}\n"));
        CoinManager::Instance->OnCoinCollected(c.collected);
        Global<int>("LevelSceneIndex").Set(2);
        Flow().SendEvent("Rate");
        EXPECT_EQ(Save().Load(SaveKeys::Star("m2")), c.stars) << c.what;
        EXPECT_EQ(Cell(1).MissionData->Star(), c.stars) << c.what;
        EXPECT_FALSE(Save().KeyExists(SaveKeys::Star("m1"))) << c.what;
        EXPECT_EQ(
            TimesLogged(Text("Target coin : ", std::min(20, c.levelCoins), " colllected : ", c.collected)), 1)
            << c.what;
    }
}

TEST_F(MissionTest, ALevelWhoseCellHasNoMissionYetOrThatHasNoCoinsIsNotRated) {
    // Only the first level has been won, so the second cell has no mission when the walk reaches it.
    Open(3, 1, "- {name: Pickups, CoinManager: {}, children: [{use: coin, amount: 20}]}\n");
    // Level 2 is the current one but Cell1 is still empty. The walk has to pass it without a
    // rating and let the machine get back to Idle.
    Global<int>("LevelSceneIndex").Set(2);
    Flow().SendEvent("Rate");
    EXPECT_FALSE(Save().KeyExists(SaveKeys::Star("m2")));
    EXPECT_FALSE(Save().KeyExists(SaveKeys::Star("m1")));
    EXPECT_EQ(State(), "Idle");

    Forget();
    Open(3, 3);
    Global<int>("LevelSceneIndex").Set(2);
    Flow().SendEvent("Rate");
    EXPECT_FALSE(Save().KeyExists(SaveKeys::Star("m2"))) << "a scene without coins";
    EXPECT_EQ(State(), "Idle");
}

// Progress is the part covered of the stretch from the map before to the next one. Level 8 lies
// between 5 and 12, so it gives (8 - 5) / (12 - 5) = 3 / 7; level 3 counts from 0 and gives 3 / 5.
// A level equal to a map's own still names that map, with a full bar.
TEST_F(MissionTest, TheMapBarFillsTowardsTheNextMapAndANewMapPlaysTheBannersAnimation) {
    struct Case {
        int level;
        float progress;
        const char* name;  // of the next map, in both texts
        bool newMap;
        const char* what;
    };
    const Case cases[] = {
        {3, 0.6f, "Forest", false, "before the first map's level, from 0"},
        {5, 1, "Forest", true, "at the first map's level"},
        {8, 3.0f / 7, "Snow", false, "between the two"},
        {12, 1, "Snow", true, "at the second map's level"},
        {13, 1, "", true, "past the last map"},
    };
    for (const Case& c : cases) {
        Forget();
        Open(3, 3);
        Global<int>("LevelSceneIndex").Set(2);
        Flow().Local<int>("Shown").Set(c.level);
        Flow().SendEvent("Label");
        const auto& bar = Find<ZTUI::Progressor>("MapBar");
        EXPECT_EQ(Find<TextLabel>("MissionLabel").text, "Run 2") << c.what;
        EXPECT_EQ(Find<TextLabel>("MapName").text, c.name) << c.what;
        EXPECT_EQ(Find<TextLabel>("BannerName").text, c.name) << c.what;
        // The bar starts a tenth below its goal and fills from there: a goal of 0.6 starts at 0.5,
        // one of 1 at 0.9.
        EXPECT_NEAR(bar.GetCurrentValue(), std::clamp(c.progress - 0.1f, 0.0f, 1.0f), 1e-5) << c.what;
        EXPECT_NEAR(bar.TargetValue(), c.progress, 1e-5) << c.what;
        EXPECT_EQ(Flow().Local<bool>("NewMap").Get(), c.newMap) << c.what;
        RunSeconds(0.6);
        EXPECT_NEAR(bar.GetCurrentValue(), c.progress, 1e-5) << "it fills up; " << c.what;
        EXPECT_EQ(Find<Animator>("Banner").StateName(), c.newMap ? "Shown" : "Idle") << c.what;
    }
}

TEST_F(MissionTest, AFirstMapThatOpensAtLevelZeroCountsAsReached) {
    AddMissions();
    std::string screen = MissionScreen(3);
    const std::string maps = "{5: Forest, 12: Snow}";
    // The searched text must match the one in MissionScreen to the letter. If it were not found,
    // find would give npos and replace would throw.
    screen.replace(screen.find(maps), maps.size(), "{0: Yard, 5: Forest}");
    LoadFlow(screen);
    Global<int>("LevelSceneIndex").Set(1);
    RunFrames(1);
    // Shown keeps its first value, 0, so the level and the first map are both at 0 and the stretch
    // between them has no length. The bar is expected to be full, not the result of 0 / 0.
    Flow().SendEvent("Label");
    EXPECT_EQ(Find<ZTUI::Progressor>("MapBar").TargetValue(), 1);
    EXPECT_TRUE(Flow().Local<bool>("NewMap").Get());
    EXPECT_EQ(Find<TextLabel>("MapName").text, "Yard");
}

}  // namespace
}  // namespace game
