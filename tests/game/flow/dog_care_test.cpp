/*
 * Plays a dog yard through a state machine whose states run the dog-care actions, and checks
 * cells, models, coins and the dog afterwards. OpenYard() writes the ladders and the save before
 * it loads the scene; Go() then sends the event named after a state and runs a frame. Actions pass
 * values on through the machine's variables: Walk sets Moved, which Pay waits for, and the checks
 * that read NewLoaded and NewToy also take them down. Stages are saved from 0, while the labels
 * show levels from 1.
 */
#include "game/flow/dogcare/dog_care_upgrades.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "flow_test.h"
#include "game/flow/dogcare/ui_upgradable.h"
#include "game/flow/dogcare/yard_dogs.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/upgrade_data.h"
#include "platform/publisher.h"
#include "platform/settings.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A ladder of three stages: the part starts at the first, and the next two cost 300 and 500.
constexpr const char* kLadder =
    "type: UpgradeableItemData\nUpgradeItems: [{Cost: 0}, {Cost: 300, Icon: paw}, "
    "{Cost: 500, Icon: star}]\n";

// An upgrade cell for the stage holder and the ladder of that name.
std::string Cell(std::string_view name, std::string_view holder, std::string_view ladder) {
    // The indent places the cell among the children of Screen, so it has to match YardScene. Cost,
    // Coin and the others are meant as the cell's own children, which is why two cells can use the
    // same names.
    return Text("    - name: ", name, R"(
      Rectangle: {}
      UIUpgradable: {Transforms: [)",
                holder, "], UpgradeableItem: ", ladder, R"(, Cost: Cost, CoinIcon: Coin, VideoIcon: Video,
                     UpgradeIcon: Next, Button: Buy, lvlText: Level, Finger: Finger}
      children:
        - {name: Cost, Rectangle: {}, TextLabel: {}, I18NText: {}}
        - {name: Coin, Rectangle: {}, Image: {}}
        - {name: Video, Rectangle: {}, Image: {}}
        - {name: Next, Rectangle: {}, Image: {}}
        - {name: Buy, Rectangle: {}, Image: {}, Button: {}}
        - {name: Level, Rectangle: {}, TextLabel: {}}
        - {name: Finger, Rectangle: {}, Image: {}}
)");
}

// A holder with three stage models, each twice as tall as it is wide.
std::string Holder(std::string_view name, float x) {
    // Indented deeper than a cell, because holders go under Content. The number in a child's name
    // is its stage, and the height of 2 lets the upgrade test tell the model's own scale from a
    // plain 1.
    return Text("        - {name: ", name, ", at: [", x,
                R"(, 0, 3], children: [{name: Stage0, scale: [1, 2, 1]},
                    {name: Stage1, scale: [1, 2, 1]}, {name: Stage2, scale: [1, 2, 1]}]}
)");
}

// The yard's machine, which enters each state on the event of that name and goes back to Idle once the
// state's actions have finished; an Ads machine that notes the call for a video; the yard with the player's
// dog, two parts, a dog place that is switched off, and the camera rig; and a screen with two coin texts and
// the cells of both parts.
std::string YardScene(std::string_view machineExtras = "") {
    // States with `then: Idle` are ready for the next event once their action has finished. Drag
    // has no such end and stays on, while Bought and Declined are dead ends that tell a test which
    // way Pay went. machineExtras follows the last state, so it has to keep the indent of the
    // machine's text.
    return Text(R"(- name: DogCare
  StateMachine:
    variables:
      Places: DogCareCenterDogPlace list
      Pup: {object: Pup}
      Texts: {TextLabel list: [Total, Counter]}
      NoTexts: TextLabel list
      Moved: bool
      Speed: {float: 5}
      NewLoaded: bool
      NewToy: bool
    events: [Paid, ShowUpgradeVideo]
    states:
      Idle:
        on: {Open: Open, OpenQuietly: OpenQuietly, Walk: Walk, Pay: Pay, PayWithoutLeaving: PayWithoutLeaving,
             Upgrade: Upgrade, Remind: Remind, Check: Check, Drag: Drag}
      Open:
        do: [InitializeDogCareCenter: {DogCareParts: [KennelCell, BowlCell], PlacesArray: {var: Places},
                                       CoinTexts: {var: Texts}, Character: {var: Pup}}]
        then: Idle
      OpenQuietly:
        do: [InitializeDogCareCenter: {DogCareParts: [KennelCell], PlacesArray: {var: Places},
                                       CoinTexts: {var: NoTexts}, Character: {var: Pup}}]
        then: Idle
      Walk:
        do: [MoveCharacterToUpgrade: {Character: {var: Pup}, Upgraded: Kennel, CharacterSpeed: {var: Speed},
                                      Moved: {var: Moved}}]
        then: Idle
      Pay:
        do: [CheckUpgradableAffordable: {Upgradable: KennelCell, CoinTexts: {var: Texts}, Moved: {var: Moved},
                                         Affordable: Paid, ShowRVEvent: ShowUpgradeVideo}]
        then: Declined
        on: {Paid: Bought}
      # Affordable leads nowhere here, so the state stays after the payment.
      PayWithoutLeaving:
        do: [CheckUpgradableAffordable: {Upgradable: KennelCell, CoinTexts: {var: Texts}, Moved: {var: Moved},
                                         Affordable: Paid, ShowRVEvent: ShowUpgradeVideo}]
        then: Declined
      Bought: {}
      Declined: {}
      Upgrade:
        do: [UpgradeDogCenter: {DogCarePart: KennelCell, CoinParticle: burst}]
        then: Idle
      Remind:
        do: [FCons: {items: [KennelCell, BowlCell], Finger: ToyFinger, NewToy: {var: NewToy}}]
        then: Idle
      Check:
        do: [CheckDogCareUpgradables: {DogCareParts: [KennelCell, BowlCell], RedIcon: RedIcon, NewLoaded: {var: NewLoaded}}]
        then: Idle
      Drag:
        do: [ControlDogCareCamera: {cam: Rig, ChildObjects: Content}]
)",
                machineExtras, R"(
  children:
    - name: Content
      active: false
      children:
        - {name: Pup, children: [{name: Model, Animator: {controller: {parameters: {Speed: float}, states: {Idle: {}}}}}]}
)",
                Holder("Kennel", 10), Holder("Bowl", 20), R"(
        - {name: Spot, active: false, DogCareCenterDogPlace: {DogsProxy: {SerializedData: []}}}
    - {name: Rig, turn: [0, 30, 0], children: [{name: Eye, at: [0, 3, -10]}]}
- name: Ads
  StateMachine:
    states:
      Waiting: {on: {ShowUpgradeVideo: Asked}}
      Asked: {}
- {use: audio-manager}
- name: Screen
  Canvas: {}
  children:
    - {name: Total, Rectangle: {}, TextLabel: {}}
    - {name: Counter, Rectangle: {}, TextLabel: {}}
    - {name: RedIcon, Rectangle: {}, Image: {}}
    - {name: ToyFinger, Rectangle: {}, Image: {}, active: false}
)",
                Cell("KennelCell", "Kennel", "kennel"), Cell("BowlCell", "Bowl", "bowl"));
}

class DogCareTest : public FlowTest {
protected:
    // The yard on a save with these coins and stages; stages left out are the first.
    void OpenYard(int coins, int kennelStage = 0, int bowlStage = 0, bool videos = false) {
        // The supply of videos is chosen before the publisher starts, and the save is written
        // before the scene loads, so both are settled when the yard's objects come up.
        Use<platform::Settings>().ads = videos ? platform::AdSupply::Fill : platform::AdSupply::Empty;
        Use<platform::Publisher>().Initialize();
        AddFile("data/kennel.yaml", kLadder);
        AddFile("data/bowl.yaml", kLadder);
        AddFile("templates/burst.yaml", "name: Burst\n");
        Save().Save(SaveKeys::Coin, coins);
        Save().Save(SaveKeys::Index("kennel"), kennelStage);
        Save().Save(SaveKeys::Index("bowl"), bowlStage);
        LoadScene(YardScene());
        RunFrames(3);
    }

    // Enters the state of that name and runs a frame.
    void Go(std::string_view state) {
        // Idle is the state that listens for these events, so the machine has to be back in it.
        // Bought and Drag do not return by themselves; after them a test has to set the state.
        Yard().SendEvent(state);
        RunFrames(1);
    }

    StateMachine& Yard() { return Find<StateMachine>("DogCare"); }
    std::string YardState() { return std::string(Yard().ActiveStateName()); }
    bool Shown(std::string_view path) { return Find(path).IsActive(); }
    std::string Label(std::string_view path) { return Find<TextLabel>(path).text; }
    int Coins() { return Save().Load(SaveKeys::Coin); }
};

TEST_F(DogCareTest, ACellShowsThePriceWhenTheCoinsPayAndTheRemindersNeedStrictlyMore) {
    struct Case {
        int coins;
        bool price, finger, redIcon;
    };
    // The kennel's next stage costs 300. With 299 coins the cell offers a video, and 300 is enough
    // to show the price, but the finger and the red icon wait for 301. The bowl is at its last
    // stage, so the kennel alone can cause a reminder.
    const Case cases[] = {
        {299, false, false, false},
        {300, true, false, false},
        {301, true, true, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.coins);
        Forget();
        OpenYard(one.coins, 0, 2);
        Go("Open");
        EXPECT_EQ(Shown("KennelCell/Cost"), one.price);
        EXPECT_EQ(Shown("KennelCell/Coin"), one.price);
        EXPECT_EQ(Shown("KennelCell/Video"), !one.price);
        EXPECT_EQ(Label("KennelCell/Cost"), "300");
        EXPECT_EQ(Label("KennelCell/Level"), "1");
        EXPECT_TRUE(Find<Button>("KennelCell/Buy").interactable);
        EXPECT_TRUE(Shown("KennelCell/Next"));
        EXPECT_EQ(Find<Image>("KennelCell/Next").sprite->Name(), "paw");

        Go("Remind");
        EXPECT_EQ(Shown("KennelCell/Finger"), one.finger);
        EXPECT_FALSE(Shown("BowlCell/Finger")) << "at the top";
        // Without this flag Check shows no red icon. It is taken down in all three cases, even
        // when the coins are too few.
        Yard().Local<bool>("NewLoaded").Set(true);
        Go("Check");
        EXPECT_EQ(Shown("RedIcon"), one.redIcon);
        EXPECT_FALSE(Yard().Local<bool>("NewLoaded").Get());
    }
}

TEST_F(DogCareTest, EachPartShowsTheModelOfItsSavedStageAndNoneWithoutAStage) {
    struct Case {
        int stage;
        std::vector<bool> shown;
        const char* level;
        const char* cost;
    };
    // Stage s shows model s, level s + 1 and the price of item s + 1, so stage 1 reads level 2 and
    // 500. At -1 that gives no model, level 0 and the first item's cost of 0; at 2 there is no
    // next item, hence MAX.
    const Case cases[] = {
        {-1, {false, false, false}, "0", "0"},
        {0, {true, false, false}, "1", "300"},
        {1, {false, true, false}, "2", "500"},
        {2, {false, false, true}, "3", "MAX"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.stage);
        Forget();
        OpenYard(1000, one.stage);
        // Moved out of place first, so that the position checked below has to come from Open.
        Yard().Local<Ref<SceneObject>>("Pup")->SetLocalPosition({7, 7, 7});
        Go("Open");
        // Content is still switched off here, so what counts is each stage's own switch.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Find(Text("Kennel/Stage", i)).IsSwitchedOn(), one.shown[i]) << i;
        EXPECT_EQ(Label("KennelCell/Level"), one.level);
        EXPECT_EQ(Label("KennelCell/Cost"), one.cost);
        EXPECT_THAT(Find("Pup").LocalPosition(), IsNear({2, 0.15f, -0.27f}));
        EXPECT_EQ(Label("Total"), "1000");
        EXPECT_EQ(Label("Counter"), "1000");
    }
}

TEST_F(DogCareTest, WithEveryPartAtTheTopEachCellReadsMaxAndTakesNoClickAndNothingReminds) {
    OpenYard(5000, 2, 2);
    Go("Open");
    Go("Remind");
    Yard().Local<bool>("NewLoaded").Set(true);
    Go("Check");
    for (const char* cell : {"KennelCell", "BowlCell"}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(Label(Text(cell, "/Cost")), "MAX");
        EXPECT_TRUE(Shown(Text(cell, "/Cost")));
        EXPECT_TRUE(Shown(Text(cell, "/Coin")));
        EXPECT_FALSE(Shown(Text(cell, "/Video")));
        EXPECT_FALSE(Shown(Text(cell, "/Next")));
        EXPECT_FALSE(Shown(Text(cell, "/Finger")));
        EXPECT_FALSE(Find<Button>(Text(cell, "/Buy")).interactable);
    }
    EXPECT_FALSE(Shown("RedIcon"));
}

TEST_F(DogCareTest, TheRedIconComesOnceAfterALoadForTheFirstPartThatTheCoinsMoreThanPayFor) {
    OpenYard(301, 2, 0);
    Go("Open");
    Go("Check");
    EXPECT_FALSE(Shown("RedIcon")) << "not after a load";

    Yard().Local<bool>("NewLoaded").Set(true);
    Go("Check");
    EXPECT_TRUE(Shown("RedIcon")) << "the bowl, after the kennel at the top";
    // The Check before this one took NewLoaded down, so this one hides the icon again although the
    // coins have not changed.
    Go("Check");
    EXPECT_FALSE(Shown("RedIcon"));
}

TEST_F(DogCareTest, TheNewToyHintShowsOnceAfterAToyWasWon) {
    // With no coins neither cell has a reminder of its own, so the hint depends on NewToy alone.
    OpenYard(0);
    Yard().Local<bool>("NewToy").Set(true);
    Go("Remind");
    EXPECT_TRUE(Shown("ToyFinger"));
    EXPECT_FALSE(Yard().Local<bool>("NewToy").Get());
}

TEST_F(DogCareTest, TheYardSetsUpWithoutCoinTextsAndFindsItsDogPlacesSwitchedOffOrNot) {
    OpenYard(700);
    // This state passes an empty list of texts and just the kennel's cell. The price shows that
    // the setup got through without texts, and Total stays blank because it was not handed over.
    Go("OpenQuietly");
    EXPECT_EQ(YardState(), "Idle");
    EXPECT_EQ(Label("KennelCell/Cost"), "300");
    EXPECT_EQ(Label("Total"), "");
    EXPECT_THAT(Find("Pup").LocalPosition(), IsNear({2, 0.15f, -0.27f}));
    const std::vector<Ref<DogCareCenterDogPlace>> places =
        Yard().Local<std::vector<Ref<DogCareCenterDogPlace>>>("Places").Get();
    // Asserted because places[0] would be out of range on an empty list. Spot and the Content
    // above it are both switched off, so the search has to take in inactive objects.
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0]->Object().Name(), "Spot");
}

// The kennel stands at x = 10, so the dog walks to x = 6.
TEST_F(DogCareTest, TheDogWalksAlongXToFourLeftOfThePartUnlessItIsWithinOneOfThatAlready) {
    struct Case {
        float from;
        bool walks;
    };
    // Within 1 of x = 6 the dog stays put: from 4.9 the gap is 1.1 and it walks, from 6.9 it is
    // 0.9 and it stays. From 12 it walks towards -x.
    const Case cases[] = {{0, true}, {4.9f, true}, {5.5f, false}, {6.9f, false}, {12, true}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.from);
        Forget();
        OpenYard(0);
        SceneObject& pup = Find("Pup");
        pup.SetPosition({one.from, 0, 1});
        Go("Walk");
        if (one.walks) {
            EXPECT_EQ(YardState(), "Walk");
            EXPECT_FLOAT_EQ(Find<Animator>("Pup/Model").GetFloat("Speed"), 1);
            EXPECT_LT(Distance(pup.Forward(), Normalized(Vec3{6 - one.from, 0, 0})), 1e-3f)
                << "it faces the way";
            ASSERT_TRUE(RunUntil([&] { return YardState() == "Idle"; }, 5));
        }
        EXPECT_EQ(YardState(), "Idle");
        // Set without a walk too; otherwise Pay would go on waiting for a dog that is already
        // there.
        EXPECT_TRUE(Yard().Local<bool>("Moved").Get());
        // A walk ends within 0.4 of the goal, not exactly on it. Without one the position is left
        // untouched, which lets the next line compare floats directly.
        EXPECT_LT(std::abs(pup.Position().x - 6), one.walks ? 0.4f : 1.0f);
        EXPECT_EQ(one.walks, pup.Position().x != one.from);
        EXPECT_FLOAT_EQ(pup.Position().y, 0);
        EXPECT_FLOAT_EQ(pup.Position().z, 1);
        EXPECT_FLOAT_EQ(Find<Animator>("Pup/Model").GetFloat("Speed"), 0);
        // It ends up facing the part, even after walking left from 12.
        EXPECT_THAT(pup.Forward(), IsNear(kRight));
    }
}

TEST_F(DogCareTest, PayingTakesTheCostOnceAndShowsTheNewTotalBeforeAffordable) {
    OpenYard(1000);
    Yard().Local<bool>("Moved").Set(true);
    Go("Pay");
    EXPECT_EQ(YardState(), "Bought");
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(Label("Total"), "700");
    EXPECT_EQ(Label("Counter"), "700");

    // Bought has no way out, so the test puts the machine back itself.
    Yard().SetState("Idle");
    RunFrames(1);
    Go("PayWithoutLeaving");
    // Paying does not raise the kennel's stage, so the price is 300 again and 700 becomes 400. The
    // state stays on for these frames and must not charge a second time.
    RunFrames(5);
    EXPECT_EQ(YardState(), "PayWithoutLeaving");
    EXPECT_EQ(Coins(), 400) << "once for each entry of the state";
}

TEST_F(DogCareTest, PayingWaitsForTheDogToArrive) {
    OpenYard(1000);
    Go("Pay");
    // Frames pass with Moved still false and no coin is taken; one frame after it turns true the
    // payment is through.
    RunFrames(3);
    EXPECT_EQ(Coins(), 1000);
    Yard().Local<bool>("Moved").Set(true);
    RunFrames(1);
    EXPECT_EQ(YardState(), "Bought");
    EXPECT_EQ(Coins(), 700);
}

TEST_F(DogCareTest, ShortOfCoinsTheVideoIsAskedForIfThereIsOneAndAtTheTopNothingIsPaid) {
    struct Case {
        int coins, stage;
        bool videos;
        const char* state;
        const char* ads;
    };
    // With a video on offer Pay stays on, having sent its event to the Ads machine; without one it
    // ends in Declined. At the last stage there is nothing to buy, so neither the 1000 coins nor a
    // video makes a difference.
    const Case cases[] = {
        {299, 0, true, "Pay", "Asked"},
        {299, 0, false, "Declined", "Waiting"},
        {1000, 2, true, "Declined", "Waiting"},
        {1000, 2, false, "Declined", "Waiting"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(Text(one.coins, " coins, stage ", one.stage, one.videos ? ", videos" : ""));
        Forget();
        OpenYard(one.coins, one.stage, 0, one.videos);
        Yard().Local<bool>("Moved").Set(true);
        Go("Pay");
        RunFrames(3);
        EXPECT_EQ(YardState(), one.state);
        EXPECT_EQ(Find<StateMachine>("Ads").ActiveStateName(), one.ads);
        EXPECT_EQ(Coins(), one.coins);
        // Open was not run, so a payment would be the first thing to fill this label; blank shows
        // that none was made.
        EXPECT_EQ(Label("Total"), "");
    }
}

TEST_F(DogCareTest, AnUpgradeSpringsTheNextStageUpOutOfACoinBurstWithItsSound) {
    // With 0 coins the upgrade still goes through: checking and taking the price is Pay's part.
    OpenYard(0);
    Go("Open");
    Go("Upgrade");
    EXPECT_EQ(Save().Load(SaveKeys::Index("kennel")), 1);
    EXPECT_EQ(Label("KennelCell/Level"), "2");
    EXPECT_EQ(Label("KennelCell/Cost"), "500");
    SceneObject& stage = Find("Kennel/Stage1");
    EXPECT_TRUE(stage.IsSwitchedOn());
    EXPECT_FALSE(Find("Kennel/Stage0").IsSwitchedOn());
    EXPECT_FALSE(Find("Kennel/Stage2").IsSwitchedOn());
    // Caught a frame after the start, while the model is still growing towards its own height of
    // 2.
    EXPECT_LT(stage.LocalScale().y, 1);
    EXPECT_THAT(Find("Burst").Position(), IsNear({10, 1, 3}));
    EXPECT_THAT(Entries(EntryKind::Sound), Contains(HasSubstr("upgrade")));

    RunSeconds(0.8);
    EXPECT_THAT(stage.LocalScale(), IsNear({1, 2, 1}));
}

TEST_F(DogCareTest, TheCameraRigTurnsWithASidewaysDragAndTheYardComesOutTheFirstTime) {
    OpenYard(0);
    EXPECT_FALSE(Shown("Content"));
    Go("Drag");
    EXPECT_TRUE(Shown("Content"));
    // The rig was authored with a turn of 30 degrees. Entering the state undoes it, so the drag
    // below is measured from 0.
    EXPECT_THAT(Find("Rig").Forward(), IsNear(kForward)) << "back to no turn";

    Pointer().Press({100, 500});
    RunFrames(1);
    Pointer().MoveTo({200, 480});
    RunFrames(1);
    // The pointer went 100 pixels across and 20 down. The sideways part turns the rig by one
    // degree for 60 pixels, here about 1.67.
    EXPECT_NEAR(ToEuler(Find("Rig").Rotation()).y, 100.0f / 60, 0.01f);
    Pointer().Release();
    // The release gets a frame of its own, so the move that follows is made with nothing held.
    RunFrames(1);
    Pointer().MoveTo({400, 480});
    RunFrames(1);
    EXPECT_NEAR(ToEuler(Find("Rig").Rotation()).y, 100.0f / 60, 0.01f) << "only while held";
}

}  // namespace
}  // namespace game
