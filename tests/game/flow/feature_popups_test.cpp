#include "game/flow/feature_popups.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow_test.h"
#include "game/foundation/market_data.h"
#include "game/foundation/save_keys.h"
#include "platform/publisher.h"
#include "platform/settings.h"

namespace game {
namespace {

// A pop-up as the menu has it, with the game's own animation and a next button.
std::string Popup(std::string_view name) {
    return Text("    - {name: ", name,
                R"(, active: false, Rectangle: {anchor: Fill}, Animator: {controller: unlock-popup},
       children: [{name: Dim, Rectangle: {anchor: Fill}, Image: {}}, {name: Card, Rectangle: {}, Image: {}},
                  {name: Picture, Rectangle: {}, Image: {}}, {name: Next, Rectangle: {}, Image: {}, Button: {}}]}
)");
}

// The menu's machine with the three actions, going by the level index `Index`, which "Again" enters anew; and
// the menu's buttons in a row after a button of another kind, beside the pop-ups and a backdrop that they
// share.
std::string Menu(int index) {
    return Text(R"(- name: Menu
  StateMachine:
    variables: {Index: {int: )",
                index, R"(}, Unlocked: {bool: false}}
    on: {Again: Checking, DogCareCenter: DogCare}
    states:
      Checking:
        do:
          - CheckDogCareUnlock:
              DogCareButton: DogCareButton
              DogCareUnlockView: DogCarePopup
              UnlockNextButton: DogCarePopup/Next
              Panel: Backdrop
              PopupAnimator: DogCarePopup
              SceneIndex: {var: Index}
              HasUnlock: {var: Unlocked}
          - CheckMissionUnlock:
              MissionButton: MissionButton
              MissionUnlockView: MissionPopup
              UnlockNextButton: MissionPopup/Next
              DogCareButton: DogCareButton
              Panel: Backdrop
              PopupAnimator: MissionPopup
              SceneIndex: {var: Index}
          - CheckToysUnlock:
              ToysButton: ToysButton
              ToysUnlockView: ToysPopup
              UnlockNextButton: ToysPopup/Next
              Panel: Backdrop
              ToyIcon: ToysPopup/Picture
              PopupAnimator: ToysPopup
              DCCDefaultIcon: DogCareButton/Icon
              DCCIcon: DogCareButton/ToyIcon
              DictionaryData: toys
      DogCare: {}
- name: Screen
  Canvas: {}
  children:
    - name: Row
      Rectangle: {}
      children:
        - {name: Market, Rectangle: {}}
        - name: DogCareButton
          Rectangle: {}
          children: [{name: Icon, Rectangle: {}, Image: {}}, {name: ToyIcon, active: false, Rectangle: {}, Image: {}}]
        - {name: MissionButton, Rectangle: {}}
        - {name: ToysButton, Rectangle: {}}
    - {name: Backdrop, Rectangle: {anchor: Fill}, Image: {}}
)",
                Popup("DogCarePopup"), Popup("MissionPopup"), Popup("ToysPopup"));
}

class FeaturePopupsTest : public FlowTest {
protected:
    FeaturePopupsTest() { AddToys(); }

    // Three toys in the table: a ball that needs a video, a rope that does not, and a frisbee that needs one.
    void AddToys() {
        AddFile("data/toys.yaml",
                "type: IntMarketItemDictionaryData\nSerializedData: {3: ball, 6: rope, 9: frisbee}");
        AddFile("data/ball.yaml", "type: MarketItemData\nType: Toy\nneedsRV: true\nicon: star");
        AddFile("data/rope.yaml", "type: MarketItemData\nType: Toy\nicon: coin");
        AddFile("data/frisbee.yaml", "type: MarketItemData\nType: Toy\nneedsRV: true\nicon: paw");
    }

    // Loads the menu at that level index on a save that holds `saved`, and enters the state once.
    void Open(int index, std::initializer_list<const SaveKey<bool>*> saved = {}) {
        for (const SaveKey<bool>* key : saved) Save().Save(*key, true);
        LoadScene(Menu(index));
        woken = {Shown("DogCareButton"), Shown("MissionButton"), Shown("ToysButton")};
        RunFrames(1);
    }
    void Forget() {
        FlowTest::Forget();
        AddToys();
    }

    // The index that the level loop has moved on to, in the next entry of the state.
    void Enter(int index) {
        Find<StateMachine>("Menu").Local<int>("Index").Set(index);
        Find<StateMachine>("Menu").SendEvent("Again");
        RunFrames(1);
    }
    void Next(std::string_view popup) {
        Find<Button>(Text(popup, "/Next")).onClick.Invoke();
        RunFrames(1);
    }

    bool Shown(std::string_view path) { return Find(path).IsSwitchedOn(); }
    std::string Animation(std::string_view popup) { return std::string(Find<Animator>(popup).StateName()); }
    bool Saved(const SaveKey<bool>& key) { return Save().Load(key); }
    std::string MenuState() { return std::string(Find<StateMachine>("Menu").ActiveStateName()); }
    size_t PlaceOf(std::string_view path) {
        const SceneObject& row = Find("Row");
        for (size_t i = 0; i < row.ChildCount(); ++i) {
            if (&row.Child(i) == &Find(path)) return i;
        }
        return row.ChildCount();
    }

    // Which of the three buttons showed once the machine had woken.
    struct {
        bool dogCare, missions, toys;
    } woken{};
};

TEST_F(FeaturePopupsTest, TheDogCareButtonAndPopupFollowTheLevelIndexAndTheSaveFlag) {
    struct Case {
        int index;
        bool unlocked;  // saved before
        bool buttonOnWaking, savedOnWaking, popup, buttonOnEntry;
        const char* what;
    };
    const Case cases[] = {
        {4, false, false, false, false, false, "before the pop-up's level"},
        {5, false, false, false, true, false, "the pop-up's level"},
        {5, true, true, true, false, true, "the pop-up's level, answered before"},
        {6, false, false, false, false, true,
         "a first launch past the pop-up reveals the button without saving"},
        {7, false, true, true, false, true, "from 7 on, waking opens the feature for good"},
        {2, true, true, true, false, true, "once open, the button shows at any level"},
    };
    for (const Case& c : cases) {
        Forget();
        Open(c.index, c.unlocked ? std::initializer_list{&SaveKeys::DogCareUnlocked}
                                 : std::initializer_list<const SaveKey<bool>*>{});
        EXPECT_EQ(woken.dogCare, c.buttonOnWaking) << c.what;
        EXPECT_EQ(Saved(SaveKeys::DogCareUnlocked), c.savedOnWaking) << c.what;
        EXPECT_EQ(Shown("DogCarePopup"), c.popup) << c.what;
        EXPECT_EQ(Shown("DogCareButton"), c.buttonOnEntry) << c.what;
        EXPECT_EQ(Shown("Backdrop"), c.popup || c.index < 5)
            << "only hidden where the pop-up is done with; " << c.what;
        EXPECT_EQ(Find<StateMachine>("Menu").Local<bool>("Unlocked").Get(), c.popup) << c.what;
    }
}

TEST_F(FeaturePopupsTest, TheDogCarePopupsNextButtonOpensTheFeatureForGoodAndLeadsToTheDogCareCenter) {
    Open(5);
    RunFrames(1);
    EXPECT_EQ(Animation("DogCarePopup"), "Opening");

    Next("DogCarePopup");
    EXPECT_TRUE(Saved(SaveKeys::DogCareUnlocked));
    EXPECT_TRUE(Shown("DogCareButton"));
    RunFrames(1);
    EXPECT_EQ(Animation("DogCarePopup"), "Closing");
    RunSeconds(1.1);
    EXPECT_EQ(MenuState(), "Checking");
    RunSeconds(0.15);
    EXPECT_EQ(MenuState(), "DogCare");

    // Back on the menu at the same level, the pop-up has been seen.
    Enter(5);
    EXPECT_FALSE(Shown("DogCarePopup"));
    EXPECT_TRUE(Shown("DogCareButton"));
    Next("DogCarePopup");
    RunSeconds(1.5);
    EXPECT_EQ(MenuState(), "Checking") << "the next button has been let go of";
}

TEST_F(FeaturePopupsTest, TheMissionsPopupShowsWhenPlayReachesIndexElevenButNotOnALaunchThere) {
    // Below 11 the button stays hidden, whichever the index of waking or of entry.
    for (int index = 0; index <= 10; ++index) {
        Forget();
        Open(index);
        EXPECT_FALSE(woken.missions) << index;
        EXPECT_FALSE(Shown("MissionButton")) << index;
        EXPECT_FALSE(Saved(SaveKeys::MissionUnlocked)) << index;
    }

    // A launch at 11 or later opens the feature as the machine wakes, without a pop-up.
    for (int index : {11, 12}) {
        Forget();
        Open(index);
        EXPECT_TRUE(woken.missions) << index;
        EXPECT_TRUE(Saved(SaveKeys::MissionUnlocked)) << index;
        EXPECT_FALSE(Shown("MissionPopup")) << index;
        EXPECT_TRUE(Shown("MissionButton")) << index;
    }

    // Reaching 11 in play shows it, and brings the dog care button one place forward.
    Forget();
    Open(10, {&SaveKeys::DogCareUnlocked});
    ASSERT_EQ(PlaceOf("DogCareButton"), 1u);
    Enter(11);
    EXPECT_TRUE(Shown("MissionPopup"));
    EXPECT_FALSE(Shown("MissionButton"));
    EXPECT_EQ(PlaceOf("DogCareButton"), 0u);
    RunFrames(1);
    EXPECT_EQ(Animation("MissionPopup"), "Opening");
    Next("MissionPopup");
    EXPECT_TRUE(Saved(SaveKeys::MissionUnlocked));
    EXPECT_TRUE(Shown("MissionButton"));
    RunFrames(1);
    EXPECT_EQ(Animation("MissionPopup"), "Closing");
    RunSeconds(1.5);
    EXPECT_EQ(MenuState(), "Checking") << "the missions pop-up leads nowhere else";

    // At 11 again the answered pop-up is left alone; from 12 on it is hidden.
    Find("MissionPopup").SetActive(true);
    Enter(11);
    EXPECT_TRUE(Shown("MissionPopup"));
    Enter(12);
    EXPECT_FALSE(Shown("MissionPopup"));
    EXPECT_FALSE(Shown("Backdrop"));
}

TEST_F(FeaturePopupsTest, TheToysPopupWaitsForAToyThatIsUnlockedInFullAndShowsItOnTheDogCareButton) {
    // Unlocked, but the ball's video was not watched, and the rope's unlock was in another run.
    for (const char* toy : {"ball", "rope"}) Save().Save(SaveKeys::IsUnlocked(toy), true);
    Save().Save(SaveKeys::RV("frisbee"), true);
    Open(30);
    EXPECT_FALSE(woken.toys);
    EXPECT_FALSE(Shown("ToysPopup"));
    EXPECT_FALSE(Shown("ToysButton"));
    EXPECT_EQ(TimesLogged("Toys unlock view"), 0);

    // As a gift box would, at any level.
    Use<Content>().Load<MarketItemData>("frisbee").UnlockWithRV();
    Enter(1);
    EXPECT_TRUE(Shown("ToysPopup"));
    EXPECT_FALSE(Shown("ToysButton"));
    EXPECT_EQ(Find<Image>("ToysPopup/Picture").sprite->Name(), "paw");
    EXPECT_EQ(Find<Image>("DogCareButton/ToyIcon").sprite->Name(), "paw");
    EXPECT_TRUE(Shown("DogCareButton/ToyIcon"));
    EXPECT_FALSE(Shown("DogCareButton/Icon"));
    EXPECT_EQ(TimesLogged("Toys unlock view"), 1);

    Next("ToysPopup");
    EXPECT_TRUE(Saved(SaveKeys::ToysUnlocked));
    EXPECT_TRUE(Shown("ToysButton"));
    EXPECT_EQ(TimesLogged("Next button "), 1);
    RunFrames(1);
    EXPECT_EQ(Animation("ToysPopup"), "Closing");

    // The next launch shows the button at once, and never the pop-up.
    Forget();
    Open(1, {&SaveKeys::ToysUnlocked});
    EXPECT_TRUE(woken.toys);
    EXPECT_FALSE(Shown("ToysPopup"));
    EXPECT_FALSE(Shown("Backdrop"));
}

// --- The rate-us panel

constexpr const char* kRateUs = R"(
- name: RateUs
  active: false
  Animator:
    controller:
      parameters: {Show: trigger, Hide: trigger}
      states: {Closed: {}, Open: {}, Gone: {}}
      transitions: [{from: any, to: Open, if: Show, fade: 0}, {from: any, to: Gone, if: Hide, fade: 0}]
  RateUsPanel: {YesButton: Yes, NoButton: No}
  children:
    - {name: Yes, Button: {}}
    - {name: No, Button: {}}
)";

class RateUsTest : public FlowTest {
protected:
    // Enables the panel at that level label, and runs the frame that plays its animator.
    void Show(int label) {
        Global<int>("LevelLabel").Set(label);
        Find("RateUs").SetActive(true);
        RunFrames(1);
    }
    void Hide() { Find("RateUs").SetActive(false); }
    void Press(std::string_view button) {
        Find<Button>(button).onClick.Invoke();
        RunFrames(1);
    }
    std::string Panel() { return std::string(Find<Animator>("RateUs").StateName()); }
};

TEST_F(RateUsTest, ThePanelAsksOnceOnASaveAndOnlyAtLevelLabelEight) {
    LoadScene(kRateUs);
    for (int label : {7, 9}) {
        Show(label);
        EXPECT_EQ(Panel(), "Closed") << label;
        Hide();
    }
    EXPECT_FALSE(Save().Load(SaveKeys::RateUsShowed));

    Show(8);
    EXPECT_EQ(Panel(), "Open");
    EXPECT_TRUE(Save().Load(SaveKeys::RateUsShowed)) << "saved as it shows, before any answer";
    Hide();
    Show(8);
    EXPECT_EQ(Panel(), "Closed");

    // Nor after the game starts again.
    NewWorld();
    LoadScene(kRateUs);
    Show(8);
    EXPECT_EQ(Panel(), "Closed");
}

TEST_F(RateUsTest, RateOpensTheStorePageAndHidesThePanelASecondLaterAndNotNowHidesItAtOnce) {
    Use<platform::Settings>().storePageAddress = "https://example.org/store/zoomies";
    LoadScene(kRateUs);
    Show(8);
    Press("Yes");
    EXPECT_EQ(TimesLogged("Opening https://example.org/store/zoomies"), 1);
    RunSeconds(0.9);
    EXPECT_EQ(Panel(), "Open");
    RunSeconds(0.15);
    EXPECT_EQ(Panel(), "Gone");
    Press("Yes");
    Press("No");
    EXPECT_EQ(TimesLogged("Opening"), 1) << "both buttons have been let go of";

    Forget();
    LoadScene(kRateUs);
    Show(8);
    Press("No");
    EXPECT_EQ(Panel(), "Gone");
    Find<Animator>("RateUs").Play("Open");
    Press("Yes");
    EXPECT_EQ(Panel(), "Open");
    EXPECT_EQ(TimesLogged("Opening"), 0);
}

TEST_F(RateUsTest, TheStorePageAndThePrivacyPageOpenOnlyAtWebAddresses) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/zoomies", true},
        {"http://example.org/zoomies", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"zoomies://rate", false},
        {"https://example.org/a b", false},
        {"", false},
    };
    for (const Case& c : cases) {
        Forget();
        Use<platform::Settings>().storePageAddress = c.address;
        Use<platform::Settings>().privacyPolicyAddress = c.address;
        LoadScene(kRateUs);
        Show(8);
        Press("Yes");
        // What the settings' privacy button calls.
        Use<platform::Publisher>().OpenPrivacyPage();
        EXPECT_EQ(TimesLogged(engine::Text("Opening ", c.address)), c.opened ? 2 : 0) << c.address;
        EXPECT_EQ(TakeErrors().size(), c.opened ? 0u : 2u) << c.address;
    }
}

}  // namespace
}  // namespace game
