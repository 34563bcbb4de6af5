/*
 * Plays the dog yard in two halves. In the first, a click on a toy cell goes to the DogCare
 * machine, whose actions show the icon, tell the yard dogs to get ready, put the toy into the paw
 * of the player's dog and let it fly; the yard dogs there have small machines that only record
 * what they hear. In the second half the game's own yard dogs walk on a real lawn, and the toy is
 * handed to them directly, so that fetching, giving up and dropping can be seen without a throw.
 */
#include "game/flow/dogcare/yard_dogs.h"

#include "engine/animation/animator.h"
#include "engine/animation/spine_sway.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "flow_test.h"
#include "game/ai/ai.h"
#include "game/ai/steering_actions.h"
#include "game/flow/market/ui_item.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/market_data.h"
#include "game/foundation/save_keys.h"

namespace game {
namespace {

// More than the eight that the bar shows, so that the limit can be seen. The data files, the cells
// and the list of cells all count up to it and must agree.
constexpr int kToyCount = 10;

// A toy in the player's hands: "o" owned in full, "v" unlocked but still behind its video, "-" locked.
void OwnToy(platform::KeyValueStore& save, int index, char state) {
    // The state lies in two saved flags, unlocked and video watched. "v" writes the first only,
    // and since the test toys need a video, such a toy is not owned in full.
    const std::string name = Text("test-toy-", index);
    if (state != '-') save.Save(SaveKeys::IsUnlocked(name), true);
    if (state == 'o') save.Save(SaveKeys::RV(name), true);
}

// Ten toy cells, and a machine that sets them up on "Open", throws the clicked one on "ToyClicked" and shows
// its icon, and collects the dog places on "Collect". The player's dog stands at local x = `dogX` in the
// yard; two spots have yard dogs whose machines note what they are told, and a third spot has no machine.
std::string ToyScene(float dogX) {
    std::string cells;
    for (int i = 0; i < kToyCount; ++i)
        cells += Text("    - {use: toy-cell, name: Toy", i, ", item: test-toy-", i, "}\n");
    std::string list;
    for (int i = 0; i < kToyCount; ++i) list += Text(i ? ", " : "", "Toy", i);
    // The places of Spot1 and Spot2 move with dogX, 3 to the left and 2 to the right of the
    // player's dog, while Lonely stays put. The dog is turned by 90 degrees and so faces along x.
    // Lonely already has a child, Stone, so a dog added to it becomes its second.
    return Text(
        R"(- name: DogCare
  StateMachine:
    variables:
      Character: {object: Pup}
      Places: {DogCareCenterDogPlace list: [Spot1, Spot2, Lonely]}
      Cells: {UIItem list: [)",
        list, R"(]}
      Selected: object
      Thrown: object
      Caught: {bool: true}
      Active: bool
    states:
      Idle:
        on: {Open: Open, ToyClicked: Throw}
      Open:
        do:
          - InitializeToys: {UIToys: {var: Cells}, ClickedEvent: ToyClicked, ClickedObject: {var: Selected}}
          - SetDogs: {DogPlaces: {var: Places}, IsActive: {var: Active}}
        then: Idle
      Throw:
        do:
          - SetToyIcon: {SelectedToy: {var: Selected}, ToyIcon: Chosen}
          - ThrowToy: {SelectedToy: {var: Selected}, ThrownToy: {var: Thrown}, Character: {var: Character}, BallCaught: {var: Caught},
                       DogPlaces: {var: Places}, UIToyItems: {var: Cells}, ToyToThrow: test-toy-to-throw}
        then: Idle
  children:
    - {name: Pup, at: [)",
        dogX,
        R"(, 0, 0], turn: [0, 90, 0], children: [{use: runner-dog, name: Model, Animator: {controller: yard-pup}}]}
    - {use: test-spot, name: Spot1, at: [)",
        dogX - 3, R"(, 0, 4]}
    - {use: test-spot, name: Spot2, at: [)",
        dogX + 2, R"(, 0, 4]}
    - {name: Lonely, at: [0, 0, 8], DogCareCenterDogPlace: {DogsProxy: {SerializedData: [beagle]}}, children: [{name: Stone}]}
- name: Screen
  Canvas: {}
  children:
    - {name: Chosen, Rectangle: {}, Image: {}}
    - name: Bar
      Rectangle: {}
      children:
)",
        cells);
}

class YardDogsTest : public FlowTest {
protected:
    // Done in the constructor for tests with a single scene; a loop that calls Forget has to call
    // AddContent again before it opens the next one.
    YardDogsTest() { AddContent(); }

    void AddContent() {
        for (int i = 0; i < kToyCount; ++i)
            AddFile(Text("data/test-toy-", i, ".yaml"),
                    "type: MarketItemData\nType: Toy\nsceneObject: test-ball\nneedsRV: true\n");
        // Starts out as the bone, so a test can tell that a click has put another toy in its
        // place.
        AddFile("data/test-toy-to-throw.yaml", "type: SceneObjectData\nSerializedData: toy-bone\n");
        // A toy without drag, so that it comes down where it was aimed.
        AddFile("templates/test-ball.yaml",
                "name: TestBall\nRigidBody: {mass: 0.2, kinematic: true}\nSphereCollider: {radius: 0.1}\n");
        // A yard dog whose machine goes into a state named after what it is told.
        AddFile("templates/test-spot.yaml", R"(name: Spot
DogCareCenterDogPlace: {DogsProxy: {SerializedData: [beagle]}, AnimationName: isBarking}
children:
  - name: Dog
    NavigationAgent: {speed: 1}
    AI: {}
    StateMachine:
      variables: {Toy: object, ReadyPosition: vector}
      events: [DogCareStarted]
      states:
        Wandering: {on: {GetReadyToToy: Ready, MoveToToy: Fetching}}
        Ready: {on: {MoveToToy: Fetching}}
        Fetching: {}
)");
    }

    // The toys in these states, the scene with the player's dog at that x, and its dogs shown.
    void Open(std::string_view toys, float dogX = 2) {
        // The flags go into the save before the scene is loaded, and toys beyond the end of the
        // string stay locked. The six frames give the dogs of the spots time to appear and settle;
        // after three, a fresh model's sway is still off.
        for (int i = 0; i < std::ssize(toys); ++i) OwnToy(Save(), i, toys[static_cast<size_t>(i)]);
        LoadScene(ToyScene(dogX));
        RunFrames(6);
        Machine().SendEvent("Open");
        RunFrames(1);
    }

    StateMachine& Machine() { return Find<StateMachine>("DogCare"); }
    // One character for each cell, "x" for shown and "." for hidden, so that a failed comparison
    // displays the whole bar.
    std::string Shown() {
        std::string shown;
        for (int i = 0; i < kToyCount; ++i) shown += Find(Text("Toy", i)).IsSwitchedOn() ? 'x' : '.';
        return shown;
    }
    // The first cell whose Selected mark is active, or -1 when there is none.
    int SelectedCell() {
        for (int i = 0; i < kToyCount; ++i) {
            if (Find(Text("Toy", i, "/Selected")).IsActive()) return i;
        }
        return -1;
    }
    void Click(int cell) { Find<UIItem>(Text("Toy", cell)).OnClick(); }
    StateMachine& YardDog(std::string_view spot) { return Find<StateMachine>(Text(spot, "/Dog")); }
    // Empty until the toy has left the paw, so it also tells whether the throw has happened.
    Ref<SceneObject> Toy() { return Machine().Local<Ref<SceneObject>>("Thrown").Get(); }
};

TEST_F(YardDogsTest, TheToyBarShowsTheFirstEightToysOwnedInFullAndSelectsTheLastOneShown) {
    struct Case {
        const char* toys;
        const char* shown;
        int selected;
    };
    // Toys that are not owned in full leave gaps and the rest do not move up: in "ovo-oo" cells 1
    // and 3 stay hidden and the last one shown is 5. With ten owned toys the bar stops after
    // eight, so cell 7 is selected. With none shown, nothing is selected.
    const Case cases[] = {
        {"oooooooooo", "xxxxxxxx..", 7},
        {"ovo-oo", "x.x.xx....", 5},
        {"vv--", "..........", -1},
        {"", "..........", -1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.toys);
        Forget();
        AddContent();
        Open(one.toys);
        EXPECT_EQ(Shown(), one.shown);
        EXPECT_EQ(SelectedCell(), one.selected);
    }
}

TEST_F(YardDogsTest, RightOfTheYardTheDogsLineUpBesideThePlayersDogAndTheToyFliesFiveToFifteenToItsLeft) {
    Open("oo", 25);
    EXPECT_TRUE(Machine().Local<bool>("Active").Get());
    const Vec3 dog = Find("Pup").Position();
    // Places and landing points are checked against ranges, so several throws are made to try more
    // than one of them.
    for (int throwing = 0; throwing < 4; ++throwing) {
        SCOPED_TRACE(throwing);
        // The throw sets this to false and no dog here ever brings a toy back, so without the
        // reset the next click would only choose a toy.
        Machine().Local<bool>("Caught").Set(true);
        Click(1);
        RunFrames(1);
        EXPECT_EQ(Machine().ActiveStateName(), "Throw");
        EXPECT_EQ(SelectedCell(), 1);
        EXPECT_EQ(Find<Image>("Chosen").sprite, Find<UIItem>("Toy1").MarketItem()->Icon());
        for (const char* spot : {"Spot1", "Spot2"}) {
            SCOPED_TRACE(spot);
            EXPECT_EQ(YardDog(spot).ActiveStateName(), "Ready");
            // Taken relative to the player's dog, which stands at x = 25: a ready place lies
            // between x = 23 and x = 28 and 2.5 to 3 in front of it along z.
            const Vec3 place = YardDog(spot).Local<Vec3>("ReadyPosition").Get() - dog;
            EXPECT_GE(place.x, -2);
            EXPECT_LE(place.x, 3);
            EXPECT_GE(place.z, 2.5f);
            EXPECT_LE(place.z, 3);
            EXPECT_FLOAT_EQ(place.y, 0);
            EXPECT_FLOAT_EQ(Find<AI>(Text(spot, "/Dog")).MaxSpeed(), 5);
            EXPECT_TRUE(YardDog(spot).Object().GetBelow<Animator>()->GetBool("isRunning"));
        }

        // While the toy is in the paw it is a kinematic child of the hand bone and the variable
        // Thrown is still empty. The release is what fills the variable.
        RunSeconds(2.2);
        ASSERT_FALSE(Toy()) << "the toy is in the paw";
        const Ref<SceneObject> hand = Find<Animator>("Pup/Model").Bone(HumanoidBone::RightHand);
        ASSERT_EQ(hand->ChildCount(), 1u);
        EXPECT_TRUE(hand->Child(0).Get<RigidBody>()->IsKinematic());

        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Toy()); }, 2));
        SceneObject& toy = *Toy();
        EXPECT_FALSE(Machine().Local<bool>("Caught").Get());
        EXPECT_FALSE(toy.Parent());
        EXPECT_FALSE(toy.Get<RigidBody>()->IsKinematic());
        // The toy starts inside the reach of the dog that throws it, so its collider comes on
        // later in the flight; by the landing it has to be on again.
        EXPECT_FALSE(toy.Get<Collider>()->IsEnabled()) << "clear of the dog for a moment";
        EXPECT_EQ(YardDog("Spot1").ActiveStateName(), "Fetching");
        EXPECT_EQ(YardDog("Spot1").Local<Ref<SceneObject>>("Toy").Get().Pointer(), &toy);

        Vec3 landing;
        // Looks at the toy in each frame and stops at the first one where it falls and is no
        // higher than the dog. Asking for a downward speed keeps the way up from passing as a
        // landing.
        ASSERT_TRUE(RunUntil(
            [&] {
                landing = toy.Position();
                return toy.Get<RigidBody>()->Velocity().y < 0 && landing.y <= dog.y;
            },
            5));
        const Vec3 thrown = landing - dog;
        // Five to fifteen to the left, with 0.2 and 0.3 to spare, because the landing is read at
        // the end of a frame and not at the exact moment of contact.
        EXPECT_GE(thrown.x, -15.3f);
        EXPECT_LE(thrown.x, -4.8f);
        EXPECT_GE(thrown.z, 7.3f);
        EXPECT_LE(thrown.z, 12.7f);
        EXPECT_TRUE(toy.Get<Collider>()->IsEnabled());

        ASSERT_TRUE(RunUntil([&] { return Machine().ActiveStateName() == "Idle"; }, 3));
        EXPECT_THAT(Find("Pup").Forward(), IsNear(kRight));
        // The test dogs have no transition out of Fetching, so they are put back by hand for the
        // next round to find them wandering.
        toy.Destroy();
        for (const char* spot : {"Spot1", "Spot2"}) YardDog(spot).SetState("Wandering");
        RunFrames(1);
    }
}

TEST_F(YardDogsTest, WhileAToyIsOutAClickOnlyChoosesTheToyAndThrowsNothing) {
    Open("ooo");
    Machine().Local<bool>("Caught").Set(false);
    Click(0);
    RunFrames(1);
    EXPECT_EQ(Machine().ActiveStateName(), "Idle");
    EXPECT_EQ(SelectedCell(), 0);
    // The choice is kept in the shared data asset even though nothing is thrown, and it replaces
    // the bone that the asset started with.
    EXPECT_EQ(Use<Content>().Load<SceneObjectData>("test-toy-to-throw").Data()->Name(), "test-ball");
    RunSeconds(4);
    EXPECT_FALSE(World::Current().Stage().FindBelow("TestBall"));
    EXPECT_FALSE(Toy());
    EXPECT_EQ(YardDog("Spot1").ActiveStateName(), "Wandering");
}

TEST_F(YardDogsTest, ASpotShowsAFreshDogUnderItsMachineEachTimeItIsEnabledAndOneWithoutAMachineUnderItself) {
    Open("");
    SceneObject& dog = Find("Spot1/Dog");
    ASSERT_EQ(dog.ChildCount(), 1u);
    // Held as a Ref, which turns empty when the object is destroyed. That is how the test sees
    // below that disabling the spot removes the model and that the next one is new.
    const Ref<SceneObject> first = &dog.Child(0);
    EXPECT_EQ(first->Name(), "Beagle");
    EXPECT_THAT(first->LocalPosition(), IsNear({}));
    EXPECT_TRUE(first->Get<Animator>()->GetBool("isBarking"));
    EXPECT_TRUE(first->Get<SpineSway>()->IsEnabled());
    // Spot1 and Spot2 have machines that list the event; Lonely has no machine and adds nothing to
    // either count.
    EXPECT_EQ(TimesLogged("HAS EVENT"), 2) << "the two machines that know DogCareStarted";
    EXPECT_EQ(TimesLogged("AI not null"), 2);
    SceneObject& lonely = Find("Lonely");
    ASSERT_EQ(lonely.ChildCount(), 2u);
    EXPECT_EQ(lonely.Child(1).Name(), "Beagle");

    Find("Spot1").SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(first);
    Find("Spot1").SetActive(true);
    RunFrames(3);
    ASSERT_EQ(dog.ChildCount(), 1u);
    EXPECT_FALSE(dog.Child(0).Get<SpineSway>()->IsEnabled()) << "until the model has stood a step";
    RunFrames(3);
    EXPECT_TRUE(dog.Child(0).Get<SpineSway>()->IsEnabled());
}

TEST_F(YardDogsTest, TheFirstSpotWithPointsToWakeGivesTheYardItsWanderPointsForGood) {
    // NoPoints wakes first but brings no points, so it must not take the place of First, whose
    // points are A and B. Second wakes in the same scene and Later only when it is switched on,
    // and the point C of those two must not get in.
    LoadScene(R"(
- {name: Near, children: [{name: A, at: [1, 0, 0]}, {name: B, at: [2, 0, 0]}]}
- {name: Far, children: [{name: C, at: [9, 0, 0]}]}
- {name: NoPoints, DogCareCenterDogPlace: {DogsProxy: {SerializedData: [beagle]}}}
- {name: First, DogCareCenterDogPlace: {DogsProxy: {SerializedData: [beagle]}, MovePoints: Near}}
- {name: Second, DogCareCenterDogPlace: {DogsProxy: {SerializedData: [beagle]}, MovePoints: Far}}
- {name: Later, active: false, DogCareCenterDogPlace: {DogsProxy: {SerializedData: [beagle]}, MovePoints: Far}}
)");
    // Reads the static list anew at each call, so the second check would notice if Later had
    // replaced it.
    const auto names = [] {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& point : *DGMoveToRandomPoints::randomPoints)
            names.push_back(point->Name());
        return names;
    };
    EXPECT_THAT(names(), testing::ElementsAre("A", "B"));
    Find("Later").SetActive(true);
    RunFrames(1);
    EXPECT_THAT(names(), testing::ElementsAre("A", "B"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Two yard dogs of the game's own on a lawn, the player's dog at its front, and a ball at `ball`.
class FetchTest : public FlowTest {
protected:
    void Start(Vec3 ball) {
        // The lawn is a box 1 high with its centre at -0.5, so its top lies at y = 0, and it
        // reaches 15 to each side. Only its layer is walkable, which makes a toy beyond that edge
        // unreachable.
        LoadScene(Text(R"(
- name: Yard
  NavigationSurface: {wholeScene: false, layers: [$groundLayer]}
  children:
    - {name: Lawn, at: [0, -0.5, 0], layer: $groundLayer, BoxCollider: {size: [30, 1, 30]}}
    - {name: Points, children: [{name: P0, at: [-6, 0, 6]}, {name: P1, at: [6, 0, 6]}]}
    - {name: Pup, at: [0, 0, -8]}
    - {use: yard-dog-spot, name: Spot1, points: Points, pup: Pup, at: [-3, 0, 0]}
    - {use: yard-dog-spot, name: Spot2, points: Points, pup: Pup, at: [3, 0, 0]}
- {use: toy-ball, name: Ball, at: [)",
                       ball.x, ", ", ball.y, ", ", ball.z, R"(]}
)"));
        RunFrames(6);
        // BallCaught is cleared before the dogs hear of the toy, because a test waits for it to
        // become true. The ball is made to fall as it would after a real throw.
        Global<bool>("BallCaught").Set(false);
        Find<RigidBody>("Ball").SetKinematic(false);
        for (const char* spot : {"Spot1", "Spot2"})
            Find<DogCareCenterDogPlace>(spot).OnToyThrown(&Find("Ball"));
    }
    std::string DogState(std::string_view spot) {
        return std::string(Find<StateMachine>(Text(spot, "/Dog")).ActiveStateName());
    }
};

TEST_F(FetchTest, TheFirstDogToReachTheToyBringsItBackAndTheOtherGivesUp) {
    Start({-1, 0.5, 4});
    ASSERT_TRUE(
        RunUntil([&] { return DogState("Spot1") == "Returning" || DogState("Spot2") == "Returning"; }, 8));
    // Either dog may win, so the test asks which one did and looks at the other by exclusion. The
    // two frames after that give the loser time to learn that the toy is taken.
    const char* carrier = DogState("Spot1") == "Returning" ? "Spot1" : "Spot2";
    const char* other = carrier == std::string("Spot1") ? "Spot2" : "Spot1";
    RunFrames(2);
    EXPECT_EQ(DogState(other), "Wandering");
    SceneObject& ball = Find("Ball");
    EXPECT_TRUE(ball.IsWithin(Find(carrier))) << "in its mouth";
    EXPECT_FALSE(Global<bool>("BallCaught").Get());

    // The toy counts as caught only once the carrier stands within 1.3 of the player's dog;
    // picking it up is not enough. After that the toy is let go and disappears within two seconds.
    ASSERT_TRUE(RunUntil([&] { return Global<bool>("BallCaught").Get(); }, 15));
    EXPECT_LT(Distance(Find(Text(carrier, "/Dog")).Position(), Find("Pup").Position()), 1.3f);
    EXPECT_FALSE(ball.Parent()) << "dropped";
    ASSERT_TRUE(RunUntil([&] { return DogState(carrier) == "Wandering"; }, 2));
    RunSeconds(2);
    EXPECT_FALSE(World::Current().Stage().FindBelow("Ball")) << "shrunk away";
}

TEST_F(FetchTest, AToyThatNoDogCanReachIsLetGoAfterAWhile) {
    Start({0, 6, 40});
    // Start has just let the ball fall, so it is held again here: it hangs 6 high at z = 40, far
    // past the edge of the lawn at 15.
    Find<RigidBody>("Ball").SetKinematic(true);
    RunSeconds(11);
    EXPECT_FALSE(Global<bool>("BallCaught").Get());
    // The dogs are still trying at 11 seconds and have given up by 12.5. BallCaught turns true
    // then as well, although no dog had the toy, and that lets the player throw again.
    RunSeconds(1.5);
    EXPECT_TRUE(Global<bool>("BallCaught").Get());
    EXPECT_EQ(DogState("Spot1"), "Wandering");
    EXPECT_EQ(DogState("Spot2"), "Wandering");
    RunFrames(1);
    EXPECT_FALSE(World::Current().Stage().FindBelow("Ball"));
}

}  // namespace
}  // namespace game
