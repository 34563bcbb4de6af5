/*
 * Drives three gift actions through small machines written as content text: SetGiftBoxes picks the
 * toy for a level, CheckGift puts up the gift screen, and UnboxGift plays the opening after a
 * video. The first tests send Again and read the Toy and HasGift variables. The later ones fill
 * those two themselves, send Check and follow the machine to Done. A click and a machine event are
 * separate steps here: onClick reaches what listens to the button, while the test sends Take or
 * Lose itself to change the state.
 */
#include "game/flow/gift_boxes.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "flow_test.h"
#include "game/foundation/market_data.h"
#include "game/foundation/save_keys.h"
#include "platform/publisher.h"
#include "platform/settings.h"

namespace game {
namespace {

MarketItemData& Toy(std::string_view name) {
    return Use<Content>().Load<MarketItemData>(std::string(name));
}

// Holds the toys that both fixtures below use. AddToys is called from their Load and Open and not
// from a constructor, because Forget makes a new world between the cases of a table and the files
// have to be added to that one.
class GiftTest : public FlowTest {
protected:
    // Four toys: the ball and the duck need a video, the bone and the frisbee do not. The ball's model has a
    // body.
    void AddToys() {
        AddFile("data/ball.yaml", R"(
Type: Toy
needsRV: true
sceneObject: {name: Ball, RigidBody: {mass: 1}, SphereCollider: {radius: 0.2}, Shape: {kind: Sphere}}
)");
        AddFile("data/bone.yaml", "Type: Toy\nsceneObject: {name: Bone, Shape: {kind: Capsule}}");
        AddFile("data/frisbee.yaml", "Type: Toy\nsceneObject: {name: Frisbee, Shape: {kind: Disc}}");
        AddFile("data/duck.yaml",
                "Type: Toy\nneedsRV: true\nsceneObject: {name: Duck, Shape: {kind: Sphere}}");
    }
};

class SetGiftBoxesTest : public GiftTest {
protected:
    // The table, and a machine that decides again on each "Again".
    void Load(std::string_view table) {
        AddToys();
        AddFile("data/toys.yaml", Text("type: IntMarketItemDictionaryData\nSerializedData: ", table));
        // Deciding falls back to Idle by itself, so the machine is ready for the next Again
        // without a frame in between. LevelLabel is a global variable, while Toy and HasGift
        // belong to the machine, which is why Decide reaches them in different ways.
        LoadFlow(R"(    variables: {Toy: MarketItemData, HasGift: bool}
    states:
      Idle: {on: {Again: Deciding}}
      Deciding:
        do: [SetGiftBoxes: {LevelLabel: {var: LevelLabel}, DictionaryData: toys, CurrentToy: {var: Toy}, HasGift: {var: HasGift}}]
        then: Idle
)");
        RunFrames(1);
    }

    // The toy that a decision gives, or "none".
    std::string Decide(int label) {
        // The label has to be set before the event, since the decision is made while SendEvent
        // runs and its result is read right after it.
        Global<int>("LevelLabel").Set(label);
        Flow().SendEvent("Again");
        const Ref<MarketItemData> toy = Flow().Local<Ref<MarketItemData>>("Toy").Get();
        // The two results must agree on every decision: HasGift is true exactly when Toy holds
        // something. A toy left over from an earlier decision would show up here.
        EXPECT_EQ(Flow().Local<bool>("HasGift").Get(), static_cast<bool>(toy));
        return toy ? toy->Name() : "none";
    }
};

// Repeats each decision 400 times to tell a sure gift from a chance. With the table 3, 10, 12,
// label 1 means level 3, whose own toy comes every time. Label 4 means level 6, which has no
// entry; 6 leaves 2 when divided by 4, so the next entry, 10, gives the bone now and then.
// Remainders 2 and 3 allow the chance, 0 and 1 do not.
TEST_F(SetGiftBoxesTest, ALevelGivesItsOwnToyAndSomeLevelsTheNextToyByChance) {
    struct Case {
        int label;             // the gift level is this + 2
        const char* unlocked;  // a toy unlocked beforehand, or ""
        const char* gift;      // the toy, or "none"
        bool byChance;         // only now and then
        bool inRange;          // an entry above the gift level decided
        const char* what;
    };
    const Case cases[] = {
        {1, "", "ball", false, false, "3: the toy of its own level"},
        {0, "", "none", false, false, "2: below 5 only a level's own toy comes"},
        {2, "", "none", false, false, "4: the same"},
        {1, "ball", "none", false, false, "3: its own toy unlocked already"},
        {4, "", "bone", true, true, "6: the next toy, by chance"},
        {5, "", "bone", true, true, "7: the same"},
        {9, "", "frisbee", true, true, "11: the toy after the bone's 10"},
        {6, "", "none", false, false, "8 leaves 0"},
        {7, "", "none", false, false, "9 leaves 1"},
        {8, "", "bone", false, false, "10: its own toy, on a level of chances"},
        {8, "bone", "none", false, false, "10: its own toy unlocked, and no chance for the frisbee"},
        {4, "bone", "none", false, true, "6: the next toy unlocked already decides against a gift"},
        {12, "", "none", false, false, "14: past the table, though it leaves 2"},
    };
    constexpr int kTries = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        // The flag goes in after Forget, which swaps in an empty save, and before the table is
        // loaded. An empty name means that nothing is unlocked beforehand.
        if (*c.unlocked) Save().Save(SaveKeys::IsUnlocked(c.unlocked), true);
        Load("{3: ball, 10: bone, 12: frisbee}");
        int given = 0;
        for (int i = 0; i < kTries; ++i) {
            const std::string gift = Decide(c.label);
            if (gift != "none") {
                // A case that expects "none" fails here as soon as a toy comes, as no toy has that
                // name.
                EXPECT_EQ(gift, c.gift);
                ++given;
            }
        }
        if (c.byChance) {
            // Of 400 tries, 113 to 167 gifts pass. The band is wide because the count varies by
            // chance; fewer tries would need a wider one.
            EXPECT_GT(given, kTries * 0.28);
            EXPECT_LT(given, kTries * 0.42);
        } else {
            // Without chance it is all or nothing. Level 10 must give the bone 400 times, although
            // its remainder of 2 would also allow a chance.
            EXPECT_EQ(given, std::string_view(c.gift) == "none" ? 0 : kTries);
        }
        // The log counts start again with Forget, so they cover this case's decisions alone. The
        // level and its remainder are logged on every try, gift or not: for label 4, "Level Label
        // : 6 mod : 2".
        EXPECT_EQ(TimesLogged("Gift box activated"), given);
        EXPECT_EQ(TimesLogged("Gift in range"), c.inRange ? kTries : 0);
        EXPECT_EQ(TimesLogged(Text("Set gift box level : ", c.label + 2)), kTries);
        EXPECT_EQ(TimesLogged(Text("Level Label : ", c.label + 2, " mod : ", (c.label + 2) % 4)), kTries);
    }
}

// Level 3 sets the variables and level 4 has to clear them again, as the machine keeps its
// variables between decisions. The log count staying at 1 shows that the second decision activated
// nothing.
TEST_F(SetGiftBoxesTest, ALevelWithoutAGiftForgetsTheGiftOfTheLevelBefore) {
    Load("{3: ball}");
    EXPECT_EQ(Decide(1), "ball");
    EXPECT_EQ(TimesLogged("Gift box activated"), 1);
    EXPECT_EQ(Decide(2), "none");
    EXPECT_EQ(TimesLogged("Gift box activated"), 1);
}

// The gift screen: CheckGift on "Check", then "Take" to UnboxGift or "Lose" to Done.
constexpr const char* kGiftScreen =
    R"(    variables: {Toy: MarketItemData, HasGift: bool, NewToy: bool, Paid: bool, Box: object}
    states:
      Idle: {on: {Check: Checking}}
      Checking:
        do:
          - CheckGift:
              NextEvent: NoGift
              CurrentGift: {var: Toy}
              HasGift: {var: HasGift}
              TakeButton: Take
              LoseButton: Lose
              GiftView: View
              GiftBoxParticle: Sparkles
              GiftCamera: Camera
              GiftPlace: Place
              GiftBox: test-box
              GiftPlaceParent: Stage
              NewToy: {var: NewToy}
              giftBoxInstance: {var: Box}
        on: {NoGift: Done, Take: Unboxing, Lose: Done}
      Unboxing:
        do:
          - UnboxGift:
              GiftPlaceParent: Stage
              GiftView: View
              GiftCamera: Camera
              TakeButton: Take
              LoseButton: Lose
              GiftBoxParticle: Sparkles
              CurrentGift: {var: Toy}
              NewToy: {var: NewToy}
              RVSuccess: {var: Paid}
              giftBoxInstance: {var: Box}
        then: Done
      Done: {on: {Check: Checking}}
- name: Screen
  Canvas: {}
  children:
    - name: View
      active: false
      Rectangle: {anchor: Fill}
      children:
        - {name: Take, Rectangle: {size: [200, 80]}, Image: {}, Button: {}}
        - {name: Lose, active: false, Rectangle: {size: [200, 80]}, at: [0, -200, 0], Image: {}, Button: {}}
- name: Stage
  active: false
  children:
    - {name: Place, at: [0, 1, 2.25], children: [{name: OldToy}]}
    - {name: Sparkles, active: false}
- {name: Camera, active: false, Camera: {role: InFrontOfCanvas, layers: [12]}}
)";

class GiftScreenTest : public GiftTest {
protected:
    // The screen for that toy, or for no gift, with or without a video to be had.
    void Open(std::string_view toy, bool videos = true) {
        // The supply is chosen before the publisher is initialized. Both are set up on each Open,
        // since a case may come right after a Forget.
        Use<platform::Settings>().ads = videos ? platform::AdSupply::Fill : platform::AdSupply::Empty;
        Use<platform::Publisher>().Initialize();
        AddToys();
        AddFile("templates/test-box.yaml", R"(
name: GiftBox
Animator: {controller: {parameters: {Play: trigger}, states: {Closed: {}, Open: {}}, transitions: [{from: Closed, to: Open, if: Play, fade: 0}]}}
)");
        LoadFlow(kGiftScreen);
        // Lets the machine settle in Idle before Check is sent; besides Done, that is the only
        // state that answers it.
        RunFrames(2);
        // With an empty name Toy and HasGift keep their initial values, and CheckGift answers with
        // NoGift.
        if (!toy.empty()) {
            Flow().Local<Ref<MarketItemData>>("Toy").Set(Toy(toy));
            Flow().Local<bool>("HasGift").Set(true);
        }
        Flow().SendEvent("Check");
    }

    bool Shown(std::string_view path) { return Find(path).IsActive(); }
    // The box that CheckGift made, as it left it in the machine's variable. The reference turns
    // false once the box is destroyed, which the tests look for after one more frame.
    Ref<SceneObject> Box() { return Flow().Local<Ref<SceneObject>>("Box").Get(); }
    bool NewToy() { return Flow().Local<bool>("NewToy").Get(); }
    Button& Take() { return Find<Button>("Take"); }
};

TEST_F(GiftScreenTest, WithoutAGiftTheScreenGoesOnAtOnceAndShowsNothing) {
    Open("");
    EXPECT_EQ(State(), "Done");
    RunFrames(1);
    for (const char* path : {"View", "Stage", "Camera", "Lose"})
        EXPECT_FALSE(Find(path).IsSwitchedOn()) << path;
    // The two are Place and Sparkles; a box would be the third child. Place likewise keeps just
    // its OldToy.
    EXPECT_EQ(Find("Stage").ChildCount(), 2u) << "no box";
    EXPECT_EQ(Find("Place").ChildCount(), 1u) << "no toy";
    EXPECT_FALSE(Box());
    EXPECT_EQ(TimesLogged("HasGift"), 0);
}

TEST_F(GiftScreenTest,
       TheScreenShowsTheClosedBoxAndTheToyWhichIsOfferedFromNowOnAndCompleteIfItNeedsNoVideo) {
    struct Case {
        const char* toy;
        bool videos;
        bool complete;  // at once, needing no video
    };
    const Case cases[] = {{"ball", true, false}, {"bone", true, true}, {"duck", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toy);
        Forget();
        Open(c.toy, c.videos);
        EXPECT_EQ(State(), "Checking");
        EXPECT_EQ(TimesLogged("HasGift"), 1);
        for (const char* path : {"View", "Stage", "Camera", "Lose", "Sparkles"})
            EXPECT_TRUE(Shown(path)) << path;
        EXPECT_TRUE(Shown("Take"));
        EXPECT_EQ(Take().interactable, c.videos) << "shown, but it takes no press without a video";

        ASSERT_TRUE(Box());
        EXPECT_EQ(Box()->Parent().Pointer(), &Find("Stage"));
        // Place stands at (0, 1, 2.25), so the box sits at the same depth, one unit lower.
        EXPECT_THAT(Box()->LocalPosition(), IsNear({0, 0, 2.25f}));
        EXPECT_THAT(Box()->LocalScale(), IsNear({0.3f, 0.3f, 0.3f}));
        EXPECT_THAT(Box()->Forward(), IsNear(-kForward)) << "its front towards the camera";

        RunFrames(1);
        SceneObject& place = Find("Place");
        ASSERT_EQ(place.ChildCount(), 1u) << "the earlier toy is replaced";
        SceneObject& model = place.Child(0);
        EXPECT_NE(model.Name(), "OldToy");
        EXPECT_THAT(model.LocalPosition(), IsNear({}));
        // The gift camera's layers are [12], so a model left on another layer would not be drawn
        // by it.
        EXPECT_EQ(model.Layer(), 12);
        // Of these toys only the ball has a body. It must be kinematic, or gravity would pull the
        // toy out of its place.
        if (const Ref<RigidBody> body = model.Get<RigidBody>()) {
            EXPECT_TRUE(body->IsKinematic());
        }

        // Showing a toy saves it as unlocked in all three cases, but the video flag is saved at
        // once only for the bone, which needs no video. The ball and the duck stay incomplete.
        EXPECT_TRUE(Save().Load(SaveKeys::IsUnlocked(c.toy)));
        EXPECT_EQ(Toy(c.toy).CompletelyUnlocked(), c.complete);
        EXPECT_EQ(Save().Load(SaveKeys::RV(c.toy)), c.complete);
        EXPECT_EQ(NewToy(), c.complete);
    }
}

TEST_F(GiftScreenTest, LeavingTheGiftClosesTheScreenAndKeepsTheToyOffered) {
    Open("ball");
    // The click alone stops the sparkles; the rest of the screen closes when the Lose event takes
    // the machine out of Checking.
    Find<Button>("Lose").onClick.Invoke();
    EXPECT_FALSE(Shown("Sparkles"));
    Flow().SendEvent("Lose");
    EXPECT_EQ(State(), "Done");
    for (const char* path : {"View", "Stage", "Camera"}) EXPECT_FALSE(Shown(path)) << path;
    RunFrames(1);
    EXPECT_FALSE(Box()) << "destroyed";
    EXPECT_TRUE(Toy("ball").isUnlocked());
    EXPECT_FALSE(Toy("ball").CompletelyUnlocked());
    EXPECT_FALSE(NewToy());

    // The next gift screen shows one box and one toy again.
    Flow().SendEvent("Check");
    RunFrames(1);
    // Place, Sparkles and the new box. A box left from the first visit would make it four.
    EXPECT_EQ(Find("Stage").ChildCount(), 3u);
    EXPECT_EQ(Find("Place").ChildCount(), 1u);
}

TEST_F(GiftScreenTest, APaidVideoOpensTheBoxCompletesTheToyAndClosesTheScreenThreeSecondsLater) {
    Open("ball");
    // The click comes before the event, so that leaving Checking does not close the screen. Paid
    // also has to be set by then, because UnboxGift decides by it on entry.
    Take().onClick.Invoke();
    Flow().Local<bool>("Paid").Set(true);
    Flow().SendEvent("Take");
    EXPECT_EQ(State(), "Unboxing");
    RunFrames(1);
    EXPECT_EQ(Box()->Get<Animator>()->StateName(), "Open");
    EXPECT_FALSE(Take().interactable);
    EXPECT_FALSE(Shown("Lose"));
    EXPECT_FALSE(Shown("Sparkles"));
    EXPECT_TRUE(Toy("ball").CompletelyUnlocked());
    EXPECT_TRUE(Save().Load(SaveKeys::RV("ball")));
    EXPECT_TRUE(NewToy());

    // The two waits enclose the three seconds: still unboxing after 2.9, done by 3.1.
    RunSeconds(2.9);
    EXPECT_EQ(State(), "Unboxing");
    EXPECT_TRUE(Shown("View")) << "the take kept the screen for the opening";
    RunSeconds(0.2);
    EXPECT_EQ(State(), "Done");
    for (const char* path : {"View", "Stage", "Camera"}) EXPECT_FALSE(Shown(path)) << path;
    RunFrames(1);
    EXPECT_FALSE(Box());
}

// Paid is left false, so UnboxGift finishes as it is entered and the machine is in Done before a
// frame has run. The toy keeps the unlock from being shown, without the video's part.
TEST_F(GiftScreenTest, AVideoThatDidNotPayClosesTheScreenAtOnceAndLeavesTheToyIncomplete) {
    Open("ball");
    Take().onClick.Invoke();
    Flow().SendEvent("Take");
    EXPECT_EQ(State(), "Done");
    for (const char* path : {"View", "Stage", "Camera"}) EXPECT_FALSE(Shown(path)) << path;
    RunFrames(1);
    EXPECT_FALSE(Box());
    EXPECT_TRUE(Toy("ball").isUnlocked());
    EXPECT_FALSE(Toy("ball").CompletelyUnlocked());
    EXPECT_FALSE(NewToy());
}

}  // namespace
}  // namespace game
