/*
 * Checks how the next level is chosen, using small state machines that run an action on entering a
 * state. The saved count under Level is the source: SetLevelSceneIndex turns it into a place in
 * the level list and publishes place and count as the globals LevelSceneIndex and LevelLabel. A
 * machine enters its first state on the first frame after LoadFlow, so a test can still set
 * variables in between. The last two tests use the same pattern for the overlay camera and the
 * shader warm-up.
 */
#include "game/flow/level_selection.h"

#include <climits>
#include <optional>
#include <set>

#include "engine/camera/camera.h"
#include "engine/render/graphics.h"
#include "flow_test.h"
#include "game/foundation/save_keys.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Chooses on entering Choose, and waits in Chosen for "Again".
std::string ChoiceMachine(bool success) {
    // Success is fixed when the machine is built, so every "Again" repeats the same outcome.
    return Text(R"(    variables: {Mission: {bool: false}}
    states:
      Choose:
        do:
          - SetLevelSceneIndex:
              LevelSceneIndex: {var: LevelSceneIndex}
              LevelLabel: {var: LevelLabel}
              Success: )",
                success ? "true" : "false", R"(
              SceneIndexes: levels
              PlayingMission: {var: Mission}
        then: Chosen
      Chosen: {on: {Again: Choose}}
)");
}

class LevelChoiceTest : public FlowTest {
protected:
    // The mission list and the save have to be ready before the frame, because that is when the
    // choice is made.
    void Choose(int count, bool success) {
        AddMissionList(count);
        LoadFlow(ChoiceMachine(success));
        RunFrames(1);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(State(), "Chosen");
    }
    int Chosen() { return GlobalValue<int>("LevelSceneIndex"); }
};

struct Choice {
    std::optional<int> level;  // saved; none for a save without it
    bool current;              // the save has "v150"
    bool success;
    int count;       // levels in the list
    int chosen;      // the place chosen; 0 for one drawn from 1 to count - 1
    int savedLevel;  // "Level" afterwards, and LevelLabel
    bool finished;   // "Finishedv150" was written
    const char* what;
};

TEST_F(LevelChoiceTest, TheNextLevelFollowsTheSavedCountAndPastTheListComesAtRandom) {
    // The place is the count plus one, after a win has raised the count: 18 becomes 19 and gives
    // place 20. A win at 19 makes 20, which is past a list of 20, so a place is drawn and
    // Finishedv150 is written. A fail at 20 also draws, but writes no Finishedv150. Without v150
    // the saved 7 is first taken as 0.
    const Choice cases[] = {
        {7, false, false, 20, 1, 0, false, "an old save starts again from the first level"},
        {7, false, true, 20, 2, 1, false, "an old save after a win goes on to the second"},
        {5, true, false, 20, 6, 5, false, "the first level not yet won"},
        {std::nullopt, true, false, 3, 1, 0, false, "a new save"},
        {18, true, true, 20, 20, 19, false, "a win before the last goes on to the last"},
        {19, true, true, 20, 0, 20, true, "winning the last level"},
        {20, true, false, 20, 0, 20, false, "past the list"},
        {0, true, true, 1, 0, 1, true, "a list of one: the draw gives its only level"},
        {-3, true, false, 20, 1, 0, false, "a negative count is none"},
        {-3, true, true, 20, 2, 1, false, "a negative count is none, after a win"},
        {INT_MAX, true, true, 20, 0, INT_MAX, true, "the count stops at the largest int"},
    };
    for (const Choice& c : cases) {
        Forget();
        if (c.level) Save().Save(SaveKeys::Level, *c.level);
        if (c.current) Save().Save(SaveKeys::v150, true);
        Choose(c.count, c.success);

        if (c.chosen == 0) {
            EXPECT_GE(Chosen(), 1) << c.what;
            // The last level is never drawn, hence count - 1; the max keeps the range at 1 to 1
            // for a list of one.
            EXPECT_LE(Chosen(), std::max(c.count - 1, 1)) << c.what;
            EXPECT_EQ(TimesLogged("Random level"), 1) << c.what;
        } else {
            EXPECT_EQ(Chosen(), c.chosen) << c.what;
            EXPECT_EQ(TimesLogged("Random level"), 0) << c.what;
        }
        EXPECT_EQ(Save().Load(SaveKeys::Level), c.savedLevel) << c.what;
        EXPECT_EQ(GlobalValue<int>("LevelLabel"), c.savedLevel) << c.what;
        // The mark is there afterwards even if the save lacked it, so an old save is reset only
        // once.
        EXPECT_TRUE(Save().Load(SaveKeys::v150)) << c.what;
        EXPECT_EQ(Save().KeyExists(SaveKeys::Finishedv150), c.finished) << c.what;
        EXPECT_EQ(TimesLogged(Text("LevelSceneIndex: ", Chosen())), 1) << c.what;
    }
}

TEST_F(LevelChoiceTest, PastTheListEachChoiceDrawsAnyLevelButTheLast) {
    Save().Save(SaveKeys::v150, true);
    Save().Save(SaveKeys::Level, 25);
    Choose(20, false);
    // Read before the loop, while the action has run just once.
    EXPECT_EQ(TimesLogged("Current level : 25scene indexes : 20"), 1);
    std::set<int> drawn;
    // With even draws, 300 tries would miss one of the 19 places in fewer than two runs in a
    // million. Far fewer tries would make the size check below fail now and then.
    for (int i = 0; i < 300; ++i) {
        // Inserting before sending "Again" also records the draw that Choose made.
        drawn.insert(Chosen());
        Flow().SendEvent("Again");
    }
    EXPECT_EQ(drawn.size(), 19u);
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 19);
    EXPECT_EQ(Save().Load(SaveKeys::Level), 25) << "a fail does not count";
}

TEST_F(LevelChoiceTest, PlayingAMissionReadsAndWritesNothing) {
    Save().Save(SaveKeys::Level, 7);
    AddMissionList(20);
    LoadFlow(ChoiceMachine(true));
    // Set after LoadFlow, when the local exists, and before the first frame, when the action reads
    // it. Without a mission this save would change: no v150 turns 7 into 0, and the win makes it
    // 1.
    Flow().Local<bool>("Mission").Set(true);
    Global<int>("LevelSceneIndex").Set(9);
    RunFrames(1);
    EXPECT_EQ(State(), "Chosen");
    EXPECT_EQ(Chosen(), 9);
    EXPECT_EQ(Save().Load(SaveKeys::Level), 7);
    EXPECT_FALSE(Save().KeyExists(SaveKeys::v150)) << "not even an old save is brought up to date";
}

struct Return {
    bool usingMission;
    int level;
    const char* order;        // SceneIndexes
    std::vector<int> chosen;  // any of these
    int errors;
    const char* what;
};

TEST_F(LevelChoiceTest, BackToNormalLevelTakesThePlaceOfTheSavedCountFromItsOrder) {
    // Here the count is a zero-based index into the order: 1 takes the 7 from [4, 7, 9]. A count
    // of 5 is past the end, so 7 or 9 is drawn, and an order of one falls back on its first entry.
    const Return cases[] = {
        {false, 1, "[4, 7, 9]", {3}, 0, "without a mission nothing changes"},
        {true, 1, "[4, 7, 9]", {7}, 0, "the entry of the count"},
        {true, 5, "[4, 7, 9]", {7, 9}, 0, "past the order, any but the first"},
        {true, 3, "[4]", {4}, 0, "past an order of one, its only entry"},
        {true, 3, "[]", {3}, 1, "an empty order"},
    };
    for (const Return& c : cases) {
        Forget();
        Save().Save(SaveKeys::Level, c.level);
        LoadFlow(Text(R"(    variables: {Using: {bool: )", c.usingMission ? "true" : "false",
                      R"(}, Order: {int list: )", c.order,
                      R"(}}
    states:
      Back:
        do:
          - BackToNormalLevel:
              LevelSceneIndex: {var: LevelSceneIndex}
              LevelLabel: {var: LevelLabel}
              SceneIndexes: {var: Order}
              UsingMission: {var: Using}
        then: Done
      Done: {}
)"));
        // Neither 3 nor -1 is a value that a successful return would write in these cases, so an
        // untouched global can be told from a written one.
        Global<int>("LevelSceneIndex").Set(3);
        Global<int>("LevelLabel").Set(-1);
        RunFrames(1);
        EXPECT_EQ(State(), "Done") << c.what;
        // The matcher looks for the result in the list of allowed values, so one check covers both
        // fixed and drawn places.
        EXPECT_THAT(c.chosen, testing::Contains(Chosen())) << c.what;
        EXPECT_EQ(TakeErrors().size(), static_cast<size_t>(c.errors)) << c.what;
        // A successful return also clears Using. An empty order reports an error and leaves the
        // globals and Using as they were.
        const bool changed = c.usingMission && c.errors == 0;
        EXPECT_EQ(GlobalValue<int>("LevelLabel"), changed ? c.level : -1) << c.what;
        EXPECT_EQ(Flow().Local<bool>("Using").Get(), c.usingMission && !changed) << c.what;
        EXPECT_EQ(Save().Load(SaveKeys::Level), c.level) << c.what;
    }
}

TEST_F(LevelChoiceTest, TheUICameraIsAppendedToTheMainCameraEachTime) {
    LoadFlow(R"(    states:
      Inject:
        do: [InjectUICamera: {UICamera: Overlay}]
        then: Again
      Again:
        do: [InjectUICamera: {UICamera: Overlay}]
)",
             "- {name: Main, Camera: {}}\n- {name: Overlay, Camera: {role: Overlay}}\n");
    RunFrames(1);
    const Ref<Camera> overlay = Find<Camera>("Overlay");
    // Both states ran the action, and it appends without looking for an earlier entry, so the same
    // camera stands in the stack twice.
    EXPECT_THAT(Find<Camera>("Main").stack, ElementsAre(overlay, overlay));
}

TEST_F(LevelChoiceTest, ShaderWarmUpHoldsItsStateForASecondOfRealTime) {
    AddFile("data/shaders.yaml", "variants: [Lit, BlobShadow]");
    LoadFlow(R"(    states:
      Warm:
        do: [LoadShaderVariant: {VariantCollection: shaders}]
        then: Warmed
      Warmed: {}
)");
    // At a quarter of normal speed, a hold on scaled time would last four seconds, so leaving
    // after one shows that the hold ignores the scale.
    Time().SetScale(0.25f);
    RunFrames(1);
    EXPECT_TRUE(Use<Graphics>().IsWarmedUp(ShaderVariant::Lit));
    EXPECT_TRUE(Use<Graphics>().IsWarmedUp(ShaderVariant::BlobShadow));
    EXPECT_FALSE(Use<Graphics>().IsWarmedUp(ShaderVariant::Sky));
    // The variants are ready after the first frame, yet the state still waits: it holds at 0.95 s
    // and has moved on by 1.05 s.
    RunSeconds(0.95);
    EXPECT_EQ(State(), "Warm");
    RunSeconds(0.1);
    EXPECT_EQ(State(), "Warmed");
}

}  // namespace
}  // namespace game
