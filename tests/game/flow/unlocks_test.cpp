/*
 * Builds the unlock screen from text, puts it on a state machine and checks what each event does
 * to the panels, the save, the item data and the market. AddItems writes the data files and loads
 * the scene, a test then sets the machine's variables and sends an event, and the actions leave
 * their results in those variables, in the items and in the state of the market machine. The loops
 * over cases call Forget before AddItems, so that nothing saved or unlocked by one case reaches
 * the next. A second fixture plays the icon's flash by itself, with no flow around it.
 */
#include "game/flow/unlocks.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "flow_test.h"
#include "game/flow/unlock_vfx.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/progressor.h"
#include "game/foundation/save_keys.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// One panel of the unlock screen, its objects named after their fields.
std::string Panel(std::string_view kind) {
    // The kind goes in front of each name, as in DogBar and OutfitBar, so both panels can stand in
    // one scene and still be found by name. The view, the bar and the New icon start switched off,
    // while the four buttons start switched on: a button missing from Buttons() later was hidden
    // by the screen.
    return Text(R"(
    - name: )",
                kind, R"(View
      active: false
      children:
        - {name: )",
                kind, R"(Image, Image: {}}
        - {name: )",
                kind, R"(ImageBG, Image: {}}
        - {name: )",
                kind, R"(Sparks, ParticleSystem: {burst: 5, lifetime: 1}}
        - {name: )",
                kind, R"(Bar, active: false, Progressor: {Time: 0.5}}
        - {name: )",
                kind, R"(Video, Rectangle: {}, Button: {}}
        - {name: )",
                kind, R"(Free, Rectangle: {}, Button: {}}
        - {name: )",
                kind, R"(Lose, Rectangle: {}, Button: {}}
        - {name: )",
                kind, R"(Next, Rectangle: {}, Button: {}}
        - {name: )",
                kind, R"(New, active: false}
)");
}

// Gives the action its fields for one panel, each pointing at an object that Panel() names:
// DogUnlockButton is DogVideo, DogRedIcon is DogNew. The fourteen spaces are the indentation of
// the fields under UnlockVisual; with another depth the lines would no longer belong to that
// action.
std::string PanelFields(std::string_view kind) {
    return Text("              ", kind, "Image: ", kind, "Image\n              ", kind, "ImageBG: ", kind,
                "ImageBG\n              ", kind, "UnlockParticle: ", kind, "Sparks\n              ", kind,
                "View: ", kind, "View\n              ", kind, "Progressor: ", kind, "Bar\n              ",
                kind, "UnlockButton: ", kind, "Video\n              ", kind, "UnlockFreeButton: ", kind,
                "Free\n              ", kind, "LoseButton: ", kind, "Lose\n              ", kind,
                "NextButton: ", kind, "Next\n              ", kind, "RedIcon: ", kind, "New\n");
}

// The unlock screen, a market machine that tells which refresh it heard last, and a machine that shows the
// screen on "Show" (going on to Shown, or to Passed when there was nothing to show), completes an item on
// "Video", runs the special levels on "Special" and picks the upcoming dog on "Upcoming".
std::string UnlockScreen() {
    // The events are listed on the machine itself and not in one state, so a test can send them
    // whatever state is active. Video, Special and Upcoming go back to Idle by themselves, while
    // Shown stays until Leave. The market has no way back to Idle, so the last refresh it heard
    // stays readable as its state.
    return Text(
        R"(    variables: {Mission: {bool: false}, Unlocked: MarketItemData, Dog: template, Paid: {bool: true}, Clicked: object, Upcoming: template}
    on: {Show: Shown, Video: Video, Special: Special, Upcoming: Upcoming, Leave: Idle}
    states:
      Idle: {}
      Shown:
        do:
          - UnlockVisual:
              LevelLabel: {var: LevelLabel}
              marketDictionary: progress
              NextEvent: Nothing
              MissionProgressView: MapProgress
              PlayingMission: {var: Mission}
              UnlockedVisual: {var: Unlocked}
              GameMarket: Market
              UnlockedDog: {var: Dog}
)",
        PanelFields("Dog"), PanelFields("Outfit"), R"(        on: {Nothing: Passed}
      Passed: {}
      Video:
        do:
          - UnlockRVVisual:
              UnlockedData: {var: Unlocked}
              UnlockedDog: {var: Dog}
              ClickedItem: {var: Clicked}
              GameMarket: Market
              DogProxy: dogs
              DogMarketItemProxy: dog-items
              RVSuccess: {var: Paid}
        then: Idle
      Special:
        do: [UnlockRVVisualSpecialCase: {LevelLabel: {var: LevelLabel}, VPData: progress, SpecialUnlockedLevels: [5, 8], GameMarket: Market}]
        then: Idle
      Upcoming:
        do: [SetIngameUpcomingDog: {LevelLabel: {var: LevelLabel}, UpcomingDog: {var: Upcoming}, VisualProgressData: progress}]
        then: Idle
- name: Market
  StateMachine:
    on: {RefreshDog: Dogs, RefreshOutfit: Outfits}
    states: {Idle: {}, Dogs: {}, Outfits: {}}
- name: Screen
  Canvas: {}
  children:
    - name: MapProgress
      Animator: {controller: {parameters: {Hide: trigger}, states: {Shown: {}, Hidden: {}}, transitions: [{from: any, to: Hidden, if: Hide, fade: 0}]}}
)",
        Panel("Dog"), Panel("Outfit"));
}

class UnlockTest : public FlowTest {
protected:
    // The progress table 3: a dog, 8: an outfit, 15: a dog; the first dog needs no video. `table` may put
    // the items, and a toy, elsewhere.
    void AddItems(std::string_view extraObjects = "",
                  std::string_view table = "{3: dog-a, 8: outfit-b, 15: dog-c}") {
        // The files are written before LoadFlow because the scene names progress, dogs and
        // dog-items. The `dogs` list starts with one dog and `dog-items` with none, which is what
        // the sizes expected after a video are counted from. Only dog-a and toy-d leave out
        // needsRV.
        AddFile("data/dog-a.yaml", "type: MarketItemData\nType: Dog\nsceneObject: beagle\nicon: paw");
        AddFile("data/outfit-b.yaml",
                "type: MarketItemData\nType: Outfit\nsceneObject: runner\nneedsRV: true\nicon: star");
        AddFile("data/dog-c.yaml",
                "type: MarketItemData\nType: Dog\nsceneObject: husky\nneedsRV: true\nicon: bone-icon");
        AddFile("data/toy-d.yaml", "type: MarketItemData\nType: Toy\nsceneObject: toy-ball\nicon: star");
        AddFile("data/progress.yaml", Text("type: IntMarketItemDictionaryData\nSerializedData: ", table));
        AddFile("data/dogs.yaml", "type: SceneObjectListData\nSerializedData: [sheepdog]");
        AddFile("data/dog-items.yaml", "type: MarketItemListData\nSerializedData: []");
        LoadFlow(UnlockScreen(), extraObjects);
        RunFrames(1);
    }
    // The label is one less than the level that was won: ShowAt(7) stands for level 8. Both values
    // are set before the event, since the action reads them when its state is entered.
    void ShowAt(int label, bool mission = false) {
        Global<int>("LevelLabel").Set(label);
        Flow().Local<bool>("Mission").Set(mission);
        Flow().SendEvent("Show");
    }

    // Gives the item that the screen works on too, so a test can compare addresses and see the
    // flags that the actions changed.
    MarketItemData& Item(const std::string& name) { return Use<Content>().Load<MarketItemData>(name); }
    bool Shown(std::string_view path) { return Find(path).IsSwitchedOn(); }
    std::string Market() { return std::string(Find<StateMachine>("Market").ActiveStateName()); }
    // Lists the buttons in the fixed order Video, Free, Lose, Next; the expected lists must keep
    // that order, as they are compared element by element.
    std::vector<std::string> Buttons(std::string_view kind) {
        std::vector<std::string> shown;
        for (const char* button : {"Video", "Free", "Lose", "Next"})
            if (Shown(Text(kind, button))) shown.push_back(button);
        return shown;
    }
    Ref<MarketItemData> Unlocked() { return Flow().Local<Ref<MarketItemData>>("Unlocked").Get(); }
    ZTUI::Progressor& Bar(std::string_view kind) { return Find<ZTUI::Progressor>(Text(kind, "Bar")); }
};

// Each case ends in one of three ways: a bar on its way to the next key, an item unlocked at its
// own level, or no panel at all, in which case the screen sends Nothing and the machine goes on to
// Passed.
TEST_F(UnlockTest, AfterAWinTheScreenShowsTheWayToTheNextItemOrUnlocksTheItemOfThatLevel) {
    using Names = std::vector<std::string>;
    struct Case {
        int label;                    // the level just won is this + 1
        bool mission;                 // played again from the mission screen
        const char* unlockedAlready;  // an item that the save has unlocked
        const char* panel;            // "Dog", "Outfit", or none when the screen goes on at once
        float from, to;               // the bar, at once and in the end
        const char* unlocks;          // the item unlocked now
        Names buttons;
        const char* refresh;  // what the market hears
        const char* what;
    };
    // The bar ends at the share of the way between the key behind and the key ahead. Level 5 lies
    // between 3 and 8, so it ends at (5 - 3) / (8 - 3) = 0.4; level 10 lies between 8 and 15 and
    // ends at 2 / 7; level 1 counts from 0 and ends at 1 / 3. On the way, the bar starts a quarter
    // below its end: 0.4 - 0.25 = 0.15, and 1 / 3 - 0.25 = 0.0833. At a level that unlocks its
    // item it runs from 0 to 1.
    const Case cases[] = {
        {0,
         false,
         nullptr,
         "Dog",
         0.0833f,
         1.0f / 3,
         nullptr,
         {"Next"},
         "Idle",
         "before the first key, from 0"},
        {4,
         false,
         nullptr,
         "Outfit",
         0.15f,
         0.4f,
         nullptr,
         {"Next"},
         "Idle",
         "level 5 on the way from 3 to 8"},
        {7,
         false,
         nullptr,
         "Outfit",
         0,
         1,
         "outfit-b",
         {"Video", "Lose"},
         "Outfits",
         "level 8 unlocks its outfit"},
        {2, false, nullptr, "Dog", 0, 1, "dog-a", {"Free", "Lose"}, "Dogs", "a dog that needs no video"},
        {7,
         false,
         "outfit-b",
         nullptr,
         0,
         0,
         nullptr,
         {},
         "Idle",
         "level 8 again, its outfit unlocked already"},
        {9, false, nullptr, "Dog", 0.0357f, 2.0f / 7, nullptr, {"Next"}, "Idle", "key 8 was passed by"},
        {19, false, nullptr, nullptr, 0, 0, nullptr, {}, "Idle", "past the last key"},
        {7, true, nullptr, nullptr, 0, 0, nullptr, {}, "Idle", "a mission played again"},
    };
    for (const Case& c : cases) {
        Forget();
        // Written after Forget, which would wipe it, and before AddItems, so that the save already
        // has the item unlocked when the scene is loaded.
        if (c.unlockedAlready) Save().Save(SaveKeys::IsUnlocked(c.unlockedAlready), true);
        AddItems();
        // Holds a dog beforehand, so that finding the variable empty afterwards shows that the
        // screen cleared it.
        Flow().Local<Ref<Template>>("Dog").Set(Item("dog-c").SceneObject());
        ShowAt(c.label, c.mission);

        EXPECT_FALSE(Flow().Local<Ref<Template>>("Dog").Get()) << "emptied; " << c.what;
        EXPECT_EQ(State(), c.panel ? "Shown" : "Passed") << c.what;
        EXPECT_EQ(Shown("DogView"), c.panel && std::string_view(c.panel) == "Dog") << c.what;
        EXPECT_EQ(Shown("OutfitView"), c.panel && std::string_view(c.panel) == "Outfit") << c.what;
        EXPECT_EQ(Market(), c.refresh) << c.what;
        EXPECT_EQ(Unlocked(), c.unlocks ? &Item(c.unlocks) : nullptr) << c.what;
        // True in the case that unlocks the outfit now and in the one where the save had it
        // unlocked. In the case of level 5 the outfit is the item ahead, and being shown on the
        // panel must not unlock it.
        EXPECT_EQ(Item("outfit-b").isUnlocked(),
                  (c.unlocks && std::string_view(c.unlocks) == "outfit-b") || c.unlockedAlready)
            << "only the level's own item is unlocked; " << c.what;
        if (c.unlocks) {
            EXPECT_TRUE(Save().Load(SaveKeys::IsUnlocked(c.unlocks))) << c.what;
            // Unlocking is the first of two stages. The item is not complete until the second one,
            // and that goes for dog-a too, which needs no video.
            EXPECT_FALSE(Item(c.unlocks).CompletelyUnlocked()) << c.what;
            EXPECT_EQ(TimesLogged(Text(c.panel, " unlock")), 1) << c.what;
        }
        // Read before another frame runs, because the bar starts moving with time. The frame after
        // it lets the map bar's animator act on its Hide trigger, which is expected even when no
        // panel is shown.
        const float atOnce = c.panel ? Bar(c.panel).GetCurrentValue() : 0;
        RunFrames(1);
        EXPECT_EQ(Find<Animator>("MapProgress").StateName(), "Hidden") << "the map bar goes; " << c.what;
        if (!c.panel) continue;

        const std::string kind = c.panel;
        EXPECT_EQ(Buttons(kind), c.buttons) << c.what;
        EXPECT_EQ(Shown(kind + "New"), c.unlocks != nullptr) << c.what;
        EXPECT_TRUE(Shown(kind + "Bar")) << c.what;
        EXPECT_EQ(Find<ParticleSystem>(kind + "Sparks").IsPlaying(), c.unlocks != nullptr) << c.what;
        const Ref<Sprite> icon = Find<Image>(kind + "Image").sprite;
        EXPECT_TRUE(icon) << c.what;
        EXPECT_EQ(Find<Image>(kind + "ImageBG").sprite, icon) << c.what;
        EXPECT_NEAR(atOnce, c.from, 1e-3) << c.what;
        EXPECT_NEAR(Bar(kind).TargetValue(), c.to, 1e-3) << c.what;
        // The bars are given a Time of 0.5 seconds, so after 0.6 the fill has to be complete.
        RunSeconds(0.6);
        EXPECT_NEAR(Bar(kind).GetCurrentValue(), c.to, 1e-3) << "it fills; " << c.what;

        Flow().SendEvent("Leave");
        EXPECT_FALSE(Shown("DogView") || Shown("OutfitView")) << "leaving hides the panels; " << c.what;
    }
}

// Only the type Dog gets the dog panel. With a toy at key 3, level 1 shows the outfit panel
// without telling the market anything, and level 3 unlocks the toy, refreshes the outfits and logs
// the unlock under the outfit's name.
TEST_F(UnlockTest, AnItemThatIsNoDogTakesTheOutfitPanelAndItsRefresh) {
    struct Case {
        int label;
        const char* refresh;
        const char* what;
    };
    const Case cases[] = {
        {0, "Idle", "on the way to the toy"},
        {2, "Outfits", "the toy of the level"},
    };
    for (const Case& c : cases) {
        Forget();
        AddItems("", "{3: toy-d, 8: dog-a}");
        ShowAt(c.label);

        EXPECT_EQ(State(), "Shown") << c.what;
        EXPECT_TRUE(Shown("OutfitView")) << c.what;
        EXPECT_FALSE(Shown("DogView")) << c.what;
        EXPECT_EQ(Market(), c.refresh) << c.what;
    }
    EXPECT_EQ(TimesLogged("Outfit unlock"), 1);
}

TEST_F(UnlockTest, AVideoThatPaidOutCompletesTheUnlockedItemOrTheClickedCell) {
    struct Case {
        const char* item;
        bool paid;
        bool asCell;  // the item of a market cell, not of the unlock screen
        const char* refresh;
        bool upcoming;  // the dog becomes the unlocked dog
        int dogs;       // usable dogs afterwards
        const char* what;
    };
    // A dog won on the unlock screen becomes the unlocked dog in the variable Dog and is not added
    // to the list, so one usable dog remains. A dog bought in the market is added to both lists, 1
    // + 1 = 2 usable dogs, and the market is not told to refresh. An outfit changes neither list.
    // A video that did not pay changes nothing in either place.
    const Case cases[] = {
        {"outfit-b", true, false, "Outfits", false, 1, "an outfit of the unlock screen"},
        {"dog-c", true, false, "Dogs", true, 1, "a dog of the unlock screen"},
        {"dog-c", false, false, "Idle", false, 1, "a video that did not pay"},
        {"dog-c", true, true, "Idle", false, 2, "a dog of the market"},
        {"outfit-b", true, true, "Idle", false, 1, "an outfit of the market"},
        {"dog-c", false, true, "Idle", false, 1, "a market video that did not pay"},
    };
    for (const Case& c : cases) {
        Forget();
        AddItems(Text("- {use: market-cell, name: Cell, item: ", c.item, "}\n"));
        MarketItemData& item = Item(c.item);
        // The item enters with its first stage done, as it would after its level; the video is
        // left to add the second.
        item.Unlock();
        Flow().Local<bool>("Paid").Set(c.paid);
        // Just one of the two variables is filled, and from that the action knows where the item
        // came from: a clicked cell, or the item that the unlock screen left behind.
        if (c.asCell) {
            Flow().Local<Ref<SceneObject>>("Clicked").Set(&Find("Cell"));
        } else {
            Flow().Local<Ref<MarketItemData>>("Unlocked").Set(&item);
        }
        Flow().SendEvent("Video");

        EXPECT_EQ(State(), "Idle") << c.what;
        EXPECT_EQ(item.CompletelyUnlocked(), c.paid) << c.what;
        EXPECT_EQ(Save().Load(SaveKeys::RV(c.item)), c.paid) << c.what;
        EXPECT_EQ(Market(), c.refresh) << c.what;
        EXPECT_EQ(Flow().Local<Ref<Template>>("Dog").Get() == item.SceneObject(), c.upcoming) << c.what;
        EXPECT_EQ(Use<Content>().Load<SceneObjectListData>("dogs").Data().size(), static_cast<size_t>(c.dogs))
            << c.what;
        // This list started empty while the other started with one dog, so it stays one shorter in
        // all cases.
        EXPECT_EQ(Use<Content>().Load<MarketItemListData>("dog-items").Data().size(),
                  static_cast<size_t>(c.dogs - 1))
            << c.what;
        // It is enough that some analytics entry contains the item's name; the exact form of the
        // entry is left open.
        const bool designEvent = std::ranges::any_of(
            Entries(EntryKind::Analytics),
            [&](const std::string& entry) { return entry.find(c.item) != std::string::npos; });
        EXPECT_EQ(designEvent, c.paid) << c.what;
        if (c.asCell) {
            EXPECT_EQ(Find("Cell/Owned").IsSwitchedOn(), c.paid) << "the cell is drawn anew; " << c.what;
        }
    }
}

TEST_F(UnlockTest, TheListedLevelsCompleteTheirItemWithoutAVideo) {
    struct Case {
        int label;
        const char* refresh;
        const char* logged;
        const char* what;
    };
    // An item is completed only if its level is both listed in SpecialUnlockedLevels and a key of
    // the table. Level 8 is both, level 5 is listed without being a key and leaves a line in the
    // log, and level 3 is the key of dog-a without being listed, so that dog stays locked.
    const Case cases[] = {
        {7, "Outfits", "Special unlocked", "level 8 completes its outfit"},
        {4, "Idle", "VPData does not contains lvl 5", "level 5 is listed, but not in the table"},
        {2, "Idle", nullptr, "level 3 is not listed"},
    };
    for (const Case& c : cases) {
        Forget();
        AddItems();
        Global<int>("LevelLabel").Set(c.label);
        Flow().SendEvent("Special");
        EXPECT_EQ(Market(), c.refresh) << c.what;
        EXPECT_EQ(Item("outfit-b").CompletelyUnlocked(), c.label == 7) << c.what;
        EXPECT_FALSE(Item("dog-a").isUnlocked()) << c.what;
        if (c.logged) {
            EXPECT_EQ(TimesLogged(c.logged), 1) << c.what;
        }
    }

    // An item that is complete already is left as it is.
    Find<StateMachine>("Market").SetState("Idle");
    // The world of the last case is used again. Level 3 was not listed, so the outfit is still
    // untouched here: the first Special completes it and the second finds it complete, which is
    // why two events leave a single line in the log.
    Global<int>("LevelLabel").Set(7);
    Flow().SendEvent("Special");
    Flow().SendEvent("Special");
    EXPECT_EQ(TimesLogged("Special unlocked"), 1);
    EXPECT_EQ(Market(), "Outfits");
}

TEST_F(UnlockTest, TheDogOfTheNextItemChasesTheRunnerALevelEarly) {
    // Resting has the tag AI and comes first, but it is inactive and has no machine. The news has
    // to get past it to Rex.
    constexpr const char* kDog = R"(- name: Pack
  children:
    - {name: Resting, active: false, tag: AI}
    - name: Rex
      tag: AI
      StateMachine: {on: {DogsChanged: Changing}, states: {Waiting: {}, Changing: {}}}
)";
    struct Case {
        int label;
        bool dog;
        const char* what;
    };
    // The action looks one level beyond the one being played, so label 1 is level 2 and reads key
    // 3. Only a dog fills the variable: key 8 is an outfit, and for level 15 there is no key 16.
    const Case cases[] = {
        {1, true, "level 2 looks ahead to the dog of 3"},
        {6, false, "level 7 looks ahead to the outfit of 8"},
        {13, true, "level 14 looks ahead to the dog of 15"},
        {14, false, "level 15 looks ahead to nothing"},
    };
    for (const Case& c : cases) {
        Forget();
        AddItems(kDog);
        Global<int>("LevelLabel").Set(c.label);
        Flow().SendEvent("Upcoming");
        const Ref<Template> upcoming = Flow().Local<Ref<Template>>("Upcoming").Get();
        EXPECT_EQ(bool(upcoming), c.dog) << c.what;
        EXPECT_EQ(TimesLogged(Text("Ingame dog lvl : ", c.label + 1)), 1) << c.what;
        // The variable is filled at once, but the dogs hear DogsChanged only with the next step,
        // so the state is checked on both sides of RunSteps.
        EXPECT_EQ(Find<StateMachine>("Rex").ActiveStateName(), "Waiting") << "not yet; " << c.what;
        RunSteps(1);
        EXPECT_EQ(Find<StateMachine>("Rex").ActiveStateName(), c.dog ? "Changing" : "Waiting") << c.what;
    }
    EXPECT_EQ(Flow().Local<Ref<Template>>("Upcoming").Get(), nullptr);
}

// --- The unlock screen's flash

class UnlockFlashTest : public WorldTest {
protected:
    // Both animations drive the same number. The first fades from 1 to 0 in 0.4 seconds and then
    // jumps to its reset value 0.1; the second takes no time and leaves 0.25. The delay comes
    // once, before the first of them.
    static constexpr const char* kIcon = R"(
- name: Icon
  Image: {}
  UnlockVFX:
    Delay: 0.5
    Animations:
      - {Keyword: _Flash, Value: 1, EndValue: 0, ResetValue: 0.1, Time: 0.4}
      - {Keyword: _Flash, Value: 0, EndValue: 1, ResetValue: 0.25, Time: 0}
)";

    float Flash() { return Find<Image>("Icon").material.flash; }
};

TEST_F(UnlockFlashTest, TheIconsMaterialRunsEachAnimationInTurnAfterTheDelayAndEndsOnItsResetValue) {
    LoadScene(kIcon);
    RunFrames(1);
    auto& flash = Find<UnlockVFX>("Icon");
    flash.Play();
    RunSeconds(0.45);
    EXPECT_EQ(Flash(), 0) << "the delay";
    // Now 0.7 seconds have passed since Play: 0.5 of delay and 0.2 of the 0.4 second fade, hence
    // 0.5. At 1.0 the fade has been over since 0.9, and the second animation has followed it
    // without another delay.
    RunSeconds(0.25);
    EXPECT_NEAR(Flash(), 0.5, 0.05) << "half way down from white";
    RunSeconds(0.3);
    EXPECT_EQ(Flash(), 0.25f)
        << "the first ends on its reset value, and the second, of no time, sets its own";

    // Playing again starts from the first animation, after the delay.
    flash.Play();
    // During the new delay the material keeps the value of the last run. At 0.6 seconds the fade
    // is 0.1 into its 0.4, which makes about 0.75, well above the 0.25 it had.
    RunSeconds(0.45);
    EXPECT_EQ(Flash(), 0.25f);
    RunSeconds(0.15);
    EXPECT_GT(Flash(), 0.5f);

    // Disabled, it stops where it is.
    flash.SetEnabled(false);
    const float stopped = Flash();
    RunSeconds(1);
    EXPECT_EQ(Flash(), stopped);
}

TEST_F(UnlockFlashTest, AnIconAskingForANumberThatTheMaterialLacksIsRefused) {
    std::string scene = kIcon;
    // Replaces the first keyword only, 6 being the length of "_Flash". The second animation stays
    // valid, so one unknown name is enough to have the scene refused.
    scene.replace(scene.find("_Flash"), 6, "_Glow");
    EXPECT_THAT(Refusal(scene), HasSubstr("_Glow"));
}

}  // namespace
}  // namespace game
