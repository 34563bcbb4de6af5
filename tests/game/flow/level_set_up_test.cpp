/*
 * Puts the flow actions that prepare and watch a running level into small scenes and checks what
 * they change. StartLevel loads a scene with the runner, a test then moves time on or sends an
 * event, and the results are read from the machine's state, its variables or the objects on the
 * screen. The level-bar tests at the end load a screen without a runner and describe its ten boxes
 * as strings of ten characters. Many machines begin in a waiting state, because their variables
 * can only be filled with objects once the scene exists.
 */
#include "game/flow/level_set_up.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text_label.h"
#include "flow_test.h"
#include "game/flow/single_level_bar.h"
#include "game/foundation/progressor.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/ui_manager.h"

namespace game {
namespace {

using testing::HasSubstr;

// --- The game-state watch, the checkpoint and the walk to the exit

// Watches from "Go" on, with the exit at `exitX`.
std::string Watch(float exitX) {
    // The machine begins in Waiting, so a test decides whether the watch sees the whole run or
    // starts after the runner has died. CheckGameState ends Playing by sending one of its two
    // events.
    return Text("- {use: exit, at: [", exitX, R"(, 0, 0]}
- {name: Bar, Progressor: {Animated: false}}
- name: Watch
  StateMachine:
    variables: {Goal: vector, Bar: {Progressor: Bar}}
    states:
      Waiting: {on: {Go: Playing}}
      Playing:
        do:
          - CheckGameState:
              Character: Runner
              EscapeTrigger: Exit/EscapeTrigger
              AIMovementPoint: {var: Goal}
              PlayerDeadEvent: Dead
              PlayerEscapedEvent: Escaped
              Progressbar: {var: Bar}
        on: {Dead: Dead, Escaped: Escaped}
      Dead: {}
      Escaped: {}
)");
}

// Watcher and Watching read the machine named "Watch", while Flow and State serve the scenes whose
// machine is named "Flow".
class GameStateTest : public FlowTest {
protected:
    StateMachine& Watcher() { return Find<StateMachine>("Watch"); }
    std::string Watching() { return std::string(Watcher().ActiveStateName()); }
    float Bar() { return Find<ZTUI::Progressor>("Bar").GetCurrentValue(); }
};

TEST_F(GameStateTest, TheWatchEndsOnADeathOrAtTheExitAndADeadRunnerPastTheExitIsDead) {
    struct Case {
        bool watchFromStart;
        float deathAt;  // runner x; 0 for no death
        const char* expected;
    };
    // The exit stands at 12. The third runner passes it and dies at 14 before the watch begins, so
    // both endings hold when "Go" arrives, and death has to win.
    const Case cases[] = {{true, 5, "Dead"}, {true, 0, "Escaped"}, {false, 14, "Dead"}};
    for (const Case& c : cases) {
        Forget();
        StartLevel(Watch(12));
        if (c.watchFromStart) Watcher().SendEvent("Go");
        if (c.deathAt != 0) {
            ASSERT_TRUE(RunPast(c.deathAt));
            // Makes sure that the watch has not ended by itself before the death is caused.
            ASSERT_EQ(Watching(), c.watchFromStart ? "Playing" : "Waiting");
            ASSERT_TRUE(player->OnDead(Position() + Vec3{1, 0, 0}));
            Watcher().SendEvent("Go");
        }
        // A death or escape that is seen at once ends this wait immediately; otherwise frames run
        // until the watch reacts.
        ASSERT_TRUE(RunUntil([&] { return Watching() != "Playing"; }));
        EXPECT_EQ(Watching(), c.expected) << c.deathAt;
    }
}

TEST_F(GameStateTest, TheBarShowsTheWayFromTheStartToTheExitAndTheDogsHeadPastIt) {
    StartLevel(Watch(12));
    Watcher().SendEvent("Go");
    RunFrames(1);
    // The movement goal lies 3 beyond the exit at 12, so the runner keeps going through the exit
    // instead of stopping at it.
    EXPECT_THAT(Watcher().Local<Vec3>("Goal").Get(), IsNear({15, 0, 0}));
    EXPECT_NEAR(Bar(), Position().x / 12, 1e-3);
    ASSERT_TRUE(RunPast(6));
    // The bar is the covered share of the way: at x = 6 of 12 it reads about 0.5. The tolerance of
    // 0.02 allows the two to differ by 0.24 units while the runner moves.
    EXPECT_NEAR(Bar(), Position().x / 12, 0.02);
}

TEST_F(GameStateTest, AnExitAtTheRunnersStartHasBeenReached) {
    // With start and exit both at 0 the way has no length. A plain 0 / 0 would give NaN, which
    // equals nothing and would fail the check below.
    StartLevel(Watch(0));
    Watcher().SendEvent("Go");
    RunFrames(1);
    EXPECT_EQ(Bar(), 1) << "not a division by zero";
}

TEST_F(GameStateTest, TheRevivePointIsTheLastCheckpointBehindTheRunner) {
    // The check runs once as the level starts and again on each "Again", so the runner can be put
    // in place between the two.
    const std::string checker = R"(
- name: Flow
  StateMachine:
    variables: {Point: object}
    states:
      Check:
        do: [CheckRevivable: {Player: Runner, RevivePoint: {var: Point}}]
        then: Checked
      Checked: {on: {Again: Check}}
- {name: Start, at: [0, 0, 0]}
- {name: Middle, at: [10, 0, 0]}
- {name: Late, at: [30, 0, 0]}
)";
    struct Case {
        const char* checkPoints;
        float runnerAt;
        const char* expected;  // "" for none
    };
    // The checkpoint nearest behind the runner is taken: at 15 that is Middle at 10, not Start at
    // 0. At 5, with the first checkpoint at 10, there is none. A runner at exactly 10 has not
    // passed Middle yet and gets Start.
    const Case cases[] = {
        {"[Start, Middle, Late]", 15, "Middle"},
        {"[Start, Middle, Late]", 5, "Start"},
        {"[Start, Middle, Late]", 35, "Late"},
        {"[Middle, Late]", 5, ""},
        {"[Start, Middle]", 10, "Start"},  // strictly behind
        {"[]", 15, ""},
    };
    for (const Case& c : cases) {
        Forget();
        StartLevel(checker, c.checkPoints);
        runner->SetPosition({c.runnerAt, 0, 0});
        // No frame runs between placing the runner and this event, so the runner still stands
        // exactly where the case puts it.
        Flow().SendEvent("Again");
        const Ref<SceneObject> point = Flow().Local<Ref<SceneObject>>("Point").Get();
        EXPECT_EQ(point ? point->Name() : "", c.expected) << c.checkPoints << " at " << c.runnerAt;
    }
}

TEST_F(GameStateTest, TheWalkToTheExitEndsWithinAQuarterMetre) {
    // Waiting is needed because Point can only be given an object after the scene is loaded; "Go"
    // then starts the walk.
    const std::string walk = R"(
- {name: Near, at: [0.2, 0, 0]}
- {name: Far, at: [3, 0, 0]}
- name: Flow
  StateMachine:
    variables: {Point: object}
    states:
      Waiting: {on: {Go: Walking}}
      Walking:
        do: [MovePlayerToExit: {Player: Runner, ExitPoint: {var: Point}}]
        then: Out
      Out: {}
)";
    StartLevel(walk, "[]", false);
    Flow().Local<Ref<SceneObject>>("Point").Set(Find("Near"));
    Flow().SendEvent("Go");
    RunFrames(1);
    // Near is 0.2 away, inside the 0.25 that counts as arrived, so no walking is needed.
    EXPECT_EQ(State(), "Out") << "it starts within reach";

    Forget();
    StartLevel(walk, "[]", false);
    Flow().Local<Ref<SceneObject>>("Point").Set(Find("Far"));
    Flow().SendEvent("Go");
    RunSeconds(0.5);
    EXPECT_EQ(State(), "Walking");
    EXPECT_GT(Position().x, 0.01f) << "the runner walks";
    // The limit keeps a runner that never arrives from holding up the test for good.
    ASSERT_TRUE(RunUntil([&] { return State() == "Out"; }, 20));
    EXPECT_LE(Distance(Position(), Vec3{3, 0, 0}), 0.25f);
}

// --- Help, tutorial, cameras, ambience, events, waypoints

TEST_F(GameStateTest, HelpAppearsFromTheThirdEntryInARowWithOneLevelNumber) {
    // Check returns to Waiting within the same call, so "Try" can be sent several times in a row
    // without running frames.
    const std::string helper = R"(
- {name: Helpers, PlayerLevelHelper: {HelperTriggers: [Helper]}, children: [{name: Helper, active: false}]}
- name: Flow
  StateMachine:
    states:
      Waiting: {on: {Try: Check}}
      Check:
        do: [CheckPlayerHelp: {Level: {var: LevelLabel}}]
        then: Waiting
)";
    struct Case {
        std::vector<int> levels;  // one entry each
        bool helped;
        const char* what;
    };
    // Help needs two repeats of the level before. Tries 3, 3, 3 give none, one and two repeats,
    // while 3, 3, 4, 4 never gets beyond one. The remembered level starts out equal to 0, so 0, 0
    // already makes two.
    const Case cases[] = {
        {{3, 3}, false, "two tries"},
        {{3, 3, 3}, true, "three tries"},
        {{3, 3, 4, 4}, false, "a new level starts the count again"},
        {{0, 0}, true, "level 0 counts its first try as a repeat"},
    };
    for (const Case& c : cases) {
        Forget();
        StartLevel(helper);
        for (const int level : c.levels) {
            Global<int>("LevelLabel").Set(level);
            Flow().SendEvent("Try");
        }
        EXPECT_EQ(Find("Helper").IsActive(), c.helped) << c.what;
    }
}

TEST_F(GameStateTest, TheTutorialShowsForFiveSecondsOncePerDevice) {
    const std::string tutorial = R"(
- {name: TutorialView}
- name: Flow
  StateMachine:
    states:
      Teaching:
        do: [Tutorial: {TutorialView: TutorialView}]
        then: Playing
      Playing: {}
)";
    StartLevel(tutorial);
    // The mark is written when the view opens and not when it closes, so leaving during the five
    // seconds still counts as having seen it.
    EXPECT_EQ(Preferences().Load(PreferenceKeys::Tutorial), 1) << "noted as it shows";
    EXPECT_TRUE(Find("TutorialView").IsActive());
    // The view lasts five seconds: 4.9 s is still inside that time, and 0.2 s more ends it.
    RunSeconds(4.9);
    EXPECT_EQ(State(), "Teaching");
    RunSeconds(0.2);
    EXPECT_EQ(State(), "Playing");
    EXPECT_FALSE(Find("TutorialView").IsActive());

    NewWorld();  // the next launch, on the same device
    // NewWorld keeps the stored preferences, so the same scene now passes through Teaching without
    // showing the view.
    StartLevel(tutorial);
    EXPECT_EQ(State(), "Playing");
    EXPECT_FALSE(Find("TutorialView").IsActive());
}

TEST_F(GameStateTest, TheCameraFollowsFrameByFrameOnlyWhileTheRunnerPlaysATimeline) {
    StartLevel(R"(
- name: Flow
  StateMachine:
    states:
      Playing:
        do:
          - ActivateCamera: {CameraType: LookingFromTop}
          - CameraUpdateTimer: {Character: Runner, CameraBrain: MainCamera}
)");
    // Held by reference, so the later checks read the current mode of the same camera brain.
    const CameraBrain& brain = Find<CameraBrain>("MainCamera");
    EXPECT_EQ(brain.updateMode, CameraUpdate::PhysicsStep);
    RunFrames(2);
    EXPECT_EQ(brain.Live(), CameraManager::Instance->GetCamera(CameraType::LookingFromTop));

    // The action looks at the runner once per frame, so a change of mode is read one frame after
    // the timeline starts or ends.
    player->OnTimelineStarted();
    RunFrames(1);
    EXPECT_EQ(brain.updateMode, CameraUpdate::LateFrame);
    player->OnTimelineEnded();
    RunFrames(1);
    EXPECT_EQ(brain.updateMode, CameraUpdate::PhysicsStep);
}

TEST_F(GameStateTest, TheAmbienceFollowsTheLevelsSurroundings) {
    struct Case {
        const char* mission;  // its type; "" for none
        const char* clip;
        float volume;
    };
    // City shares its clip with Factory, and Snow with Desert. Forest alone plays at 0.1 instead
    // of 0.125. Without a mission there is no clip, nothing plays and the volume stays at 1.
    const Case cases[] = {{"City", "coin", 0.125f},
                          {"Factory", "coin", 0.125f},
                          {"Forest", "yip", 0.1f},
                          {"Park", "scream", 0.125f},
                          {"Snow", "trampoline", 0.125f},
                          {"Desert", "trampoline", 0.125f},
                          {"", "", 1}};
    for (const Case& c : cases) {
        Forget();
        // The file is written even for the case without a mission; that case leaves the Mission
        // variable empty instead of naming the file.
        AddFile("data/here.yaml", Text("type: MissionData\nType: ", *c.mission ? c.mission : "City"));
        StartLevel(Text(R"(
- name: Flow
  StateMachine:
    variables: {Mission: )",
                        *c.mission ? "{MissionData: here}" : "MissionData", R"(}
    states:
      Playing:
        do:
          - ActivateEnvironmentSound:
              ActiveMission: {var: Mission}
              CitySound: coin
              ForestSound: yip
              ParkSound: scream
              SnowySound: trampoline
              EffectGroup: effect-group
)"));
        // The scene gives Flow no AudioSource of its own, so the one found here was added while
        // the flow started. Its group is set even when there is nothing to play.
        const AudioSource& source = Find<AudioSource>("Flow");
        EXPECT_EQ(source.group->Name(), "effect-group") << c.mission;
        EXPECT_EQ(source.clip ? source.clip->Name() : "", c.clip) << c.mission;
        EXPECT_FLOAT_EQ(source.volume, c.volume) << c.mission;
        EXPECT_EQ(source.IsPlaying(), *c.mission != 0) << c.mission;
    }
}

TEST_F(GameStateTest, AnEventGoesToTheMachineOfEachObjectOfTheList) {
    // The three machines are alike, and B is missing from Sleepers, so B staying in Idle shows
    // that the event goes to the listed objects and not to every machine that knows it.
    StartLevel(R"(
- {name: A, StateMachine: {states: {Idle: {on: {Wake: Up}}, Up: {}}}}
- {name: B, StateMachine: {states: {Idle: {on: {Wake: Up}}, Up: {}}}}
- {name: C, StateMachine: {states: {Idle: {on: {Wake: Up}}, Up: {}}}}
- name: Flow
  StateMachine:
    variables: {Sleepers: {object list: [A, C]}}
    events: [Wake]
    states:
      Waking:
        do: [SendEventToArray: {SceneObjectsToSendEvent: {var: Sleepers}, EventToSend: Wake}]
)");
    EXPECT_EQ(Find<StateMachine>("A").ActiveStateName(), "Up");
    EXPECT_EQ(Find<StateMachine>("B").ActiveStateName(), "Idle");
    EXPECT_EQ(Find<StateMachine>("C").ActiveStateName(), "Up");
}

TEST_F(GameStateTest, ThePointerFollowsTheWaypointAcrossTheScreenAndWaitsAtTheEdgeBesideIt) {
    StartLevel(R"(
- {use: zone, name: Mark, at: [60, 0, 0], EventListTrigger: {}}
- {name: Screen, Canvas: {}, children: [{name: Pointer, Rectangle: {size: [40, 40]}}]}
- name: Flow
  StateMachine:
    states:
      Pointing:
        do: [SetWaypoint: {Indicator: Pointer, Trigger: Mark, Canvas: Screen, NextEvent: Passed}]
        on: {Passed: Passed}
      Passed: {}
)");
    const Camera& camera = *Camera::Main();
    const Rectangle& pointer = Find<Rectangle>("Pointer");
    // Expects the pointer at a place given in viewport units, to within half a pixel, and turned
    // by that many degrees. Turning kRight and comparing the results avoids comparing quaternions
    // directly, since q and -q mean the same rotation.
    const auto expectPointer = [&](Vec3 viewport, float degrees, const char* what) {
        const Vec3 pixels = Camera::ViewportToScreen(viewport);
        EXPECT_NEAR(pointer.ScreenPosition().x, pixels.x, 0.5f) << what;
        EXPECT_NEAR(pointer.ScreenPosition().y, pixels.y, 0.5f) << what;
        EXPECT_THAT(pointer.Object().Rotation() * kRight,
                    IsNear(Quat::AroundAxis({0, 0, 1}, degrees) * kRight))
            << what;
    };

    // The mark is moved far behind the runner, so that it leaves the view on the left. The pointer
    // then stops at 0.1 of the width, at half height.
    Find("Mark").SetPosition({-15, 0, 0});
    RunFrames(1);
    // Confirms that the mark really lies outside the margin, without which the expectation below
    // would test the wrong case.
    ASSERT_LT(camera.WorldToViewport(Find("Mark").Position()).x, 0.1f);
    expectPointer({0.1f, 0.5f, 0}, 90, "off the left edge");

    Find("Mark").SetPosition({80, 0, 0});
    RunFrames(1);
    ASSERT_GT(camera.WorldToViewport(Find("Mark").Position()).x, 0.9f);
    expectPointer({0.9f, 0.5f, 0}, -90, "off the right edge");

    // Inside the margins of 0.1 and 0.9 the pointer follows the mark itself, 0.1 of the screen
    // height above it and turned by 180 degrees.
    Find("Mark").SetPosition({4, 0, 0});
    RunFrames(1);
    const Vec3 seen = camera.WorldToViewport(Find("Mark").Position());
    ASSERT_GT(seen.x, 0.1f);
    ASSERT_LT(seen.x, 0.9f);
    expectPointer(seen + Vec3{0, 0.1f, 0}, 180, "above it");

    ASSERT_TRUE(RunUntil([&] { return State() == "Passed"; }));
    // The mark stands at 4, but its zone has a width, so the runner touches it somewhat earlier.
    EXPECT_GT(Position().x, 3);
}

TEST_F(GameStateTest, TheViewsSwitchAndTheWaypointsPassedAreCounted) {
    // The waypoints stand at 3, 6 and 40, so a runner just past 8 has passed two. The count is
    // copied into Passed only when Fail is entered.
    StartLevel(Text("- ", Screens(), R"(
- name: Waypoints
  WaypointManager: {}
  children:
    - {use: waypoint, name: First, at: [3, 0, 0]}
    - {use: waypoint, name: Second, at: [6, 0, 0]}
    - {use: waypoint, name: Third, at: [40, 0, 0]}
- name: Flow
  StateMachine:
    variables: {Passed: int}
    states:
      Playing:
        do: [SetView: {View: Game}]
        on: {Died: Fail}
      Fail:
        do: [SetView: {View: Fail}, SetLastWaypointIndex: {LastWaypoint: {var: Passed}}]
)"));
    RunFrames(1);
    EXPECT_TRUE(Find<UIAnimatable>("GameView").IsActive());
    ASSERT_TRUE(RunPast(8));
    Flow().SendEvent("Died");
    EXPECT_TRUE(Find<UIAnimatable>("FailView").IsActive());
    EXPECT_FALSE(Find<UIAnimatable>("GameView").IsActive());
    EXPECT_EQ(Flow().Local<int>("Passed").Get(), 2);
}

// --- The level bar

constexpr const char* kPlayed = "#00ff00";
// The two colours are pure green and pure blue, which Tints turns into P and C; a change here has
// to be made there too.
constexpr const char* kCurrent = "#0000ff";

std::string LevelScreen(const std::string& milestones, const std::string& levelIcons) {
    // NotABox is a child of the bar without a SingleLevelBar. It comes before the boxes, so
    // counting it as one would shift every tint by a place.
    return Text(R"(- name: Screen
  Canvas: {}
  children:
    - {name: LevelText, Rectangle: {}, TextLabel: {}}
    - {name: OtherText, Rectangle: {}, TextLabel: {}}
    - {name: Menu, Rectangle: {}, TextLabel: {}, I18NText: {}}
    - {name: Left, Rectangle: {}, Image: {}}
    - {name: Right, Rectangle: {}, Image: {}}
    - name: Bar
      Rectangle: {}
      children:
        - {name: NotABox, Rectangle: {}}
        - repeat: 10
          name: "Box${i}"
          Rectangle: {}
          SingleLevelBar: {NormalBar: Normal, SpecialBar: Special, BonusBar: Bonus, SpecialIconBG: Ground, SpecialIcon: Icon}
          children:
            - {name: Normal, Rectangle: {}, Image: {}, Animator: {}}
            - {name: Special, active: false, Rectangle: {}, Image: {}, Animator: {}, children: [{name: Ground, Rectangle: {}, Image: {}}, {name: Icon, Rectangle: {}, Image: {}}]}
            - {name: Bonus, active: false, Rectangle: {}, Image: {}}
- name: Flow
  StateMachine:
    states:
      Show:
        do:
          - SetLevelText:
              LevelLabel: {var: LevelLabel}
              Texts: [LevelText, OtherText]
              MenuLevelText: Menu
              LeftImage: Left
              RightImage: Right
              MapProgressIcon: {SerializedData: )",
                milestones, R"(}
              LevelIconData: {SerializedData: )",
                levelIcons, R"(}
              ProgressBar: Bar
              PlayedLevelColor: ")",
                kPlayed, R"("
              CurrentLevelColor: ")",
                kCurrent, R"("
              QuestionMark: question
              CompletedIcon: completed
        then: Shown
      Shown: {on: {Again: Show}}
)");
}

class LevelBarTest : public FlowTest {
protected:
    // The sprites have to exist before LoadScene reads a screen that names them.
    LevelBarTest() { AddSprites(); }

    void AddSprites() {
        for (const char* sprite : {"m5", "m10", "m20", "star", "question", "completed"}) {
            AddFile(Text("sprites/", sprite, ".yaml"), "size: [10, 10]");
        }
    }

    static std::string SpriteOf(const Image& image) { return image.sprite ? image.sprite->Name() : ""; }
    SingleLevelBar& Box(int i) { return Find<SingleLevelBar>(Text("Box", i)); }
    // A box shows either its normal or its special bar, and the active state of the special one
    // tells which.
    static bool IsSpecial(const SingleLevelBar& box) { return box.SpecialBar->Object().IsActive(); }

    // Per box: P played, C current, . later, ? another tint.
    std::string Tints() {
        std::string tints;
        for (int i = 0; i < 10; ++i) {
            const SingleLevelBar& box = Box(i);
            // Only the bar on show is read, because the hidden one may carry any colour.
            const Color color = IsSpecial(box) ? box.SpecialBar->color : box.NormalBar->color;
            // The default colour means untinted, so a later level keeps it. The question mark
            // makes an unexpected tint visible in the failure text.
            tints += color == Color{0, 1, 0, 1}   ? 'P'
                     : color == Color{0, 0, 1, 1} ? 'C'
                     : color == Color{}           ? '.'
                                                  : '?';
        }
        return tints;
    }
    // Per box: * special, . normal.
    std::string Specials() {
        std::string specials;
        for (int i = 0; i < 10; ++i) specials += IsSpecial(Box(i)) ? '*' : '.';
        return specials;
    }
    // Per box: A when the bar that it shows pulses.
    std::string Pulses() {
        std::string pulses;
        for (int i = 0; i < 10; ++i) {
            const SingleLevelBar& box = Box(i);
            const Image& bar = IsSpecial(box) ? *box.SpecialBar : *box.NormalBar;
            // Both bars of a box have an Animator, and whether it is enabled decides if the bar
            // pulses.
            pulses += bar.Object().Get<Animator>()->IsEnabled() ? 'A' : '.';
        }
        return pulses;
    }
};

TEST_F(LevelBarTest, TheBarSpansTheMilestonesAroundTheShownLevelInTenBoxes) {
    struct Case {
        const char* milestones;
        const char* levelIcons;
        int label;
        const char* left;
        const char* right;
        const char* tints;
        const char* specials;
        const char* log;
    };
    // Between milestones 10 and 20, box i stands for shown level 10 + i: label 12 is shown level
    // 13 and falls on box 3, and the icon of level 15 on box 5. Past the last milestone the spans
    // start at 21, 31 and so on, so shown level 30 is the last box of one and 31 the first of the
    // next. With a single milestone at 5 the boxes are half a level apart; three of them stand for
    // level 2, and only the first gets its icon.
    const Case cases[] = {
        {"{10: m10, 20: m20}", "{15: {Icon: star, Color: '#ff0000'}}", 12, "m10", "m20", "PPPC......",
         ".....*....", ""},
        {"{10: m10, 20: m20}", "{}", 22, "completed", "question", "PPC.......", "..........",
         "Old : 21 new : 31"},
        {"{10: m10, 20: m20}", "{}", 29, "completed", "question", "PPPPPPPPPC", "..........",
         "Old : 21 new : 31"},
        {"{10: m10, 20: m20}", "{}", 30, "completed", "question", "C.........", "..........",
         "Old : 31 new : 41"},
        // Boxes stand for levels 0, 0, 1, 2, 2, 2, 3, 4, 4, 4: halves go to the even neighbour.
        {"{5: m5}", "{2: {Icon: star, Color: '#ff0000'}}", 2, "", "m5", "PPPPPPC...", "...*......", ""},
    };
    for (const Case& c : cases) {
        Forget();
        // Added again for each case, because Forget comes after the constructor has added them.
        AddSprites();
        Global<int>("LevelLabel").Set(c.label);
        LoadScene(LevelScreen(c.milestones, c.levelIcons));
        RunFrames(1);
        // LevelLabel counts from 0 and the player sees levels from 1, so label 12 reads "13".
        const std::string shown = Text(c.label + 1);
        EXPECT_EQ(State(), "Shown");
        EXPECT_EQ(Find<TextLabel>("LevelText").text, shown);
        EXPECT_EQ(Find<TextLabel>("OtherText").text, shown);
        EXPECT_EQ(Find<TextLabel>("Menu").text, "LEVEL " + shown);
        EXPECT_EQ(SpriteOf(Find<Image>("Left")), c.left) << shown;
        EXPECT_EQ(SpriteOf(Find<Image>("Right")), c.right) << shown;
        EXPECT_EQ(Tints(), c.tints) << shown;
        EXPECT_EQ(Specials(), c.specials) << shown;
        // Exactly one box may pulse, the current one, so the expected string is built from the
        // place of the C in the tints.
        std::string pulses(10, '.');
        pulses[std::string_view(c.tints).find('C')] = 'A';
        EXPECT_EQ(Pulses(), pulses) << shown;
        if (*c.log) {
            EXPECT_EQ(TimesLogged(c.log), 1) << shown;
        }
    }
}

TEST_F(LevelBarTest, ALaterLevelMovesTheCurrentBoxOnAndLeavesEveryOtherBarAtItsSize) {
    Global<int>("LevelLabel").Set(12);
    LoadScene(LevelScreen("{10: m10, 20: m20}", "{}"));
    RunFrames(1);
    // Leaves the current box enlarged, as if caught in the middle of a pulse. When the level moves
    // on, its animator stops, and without a reset the bar would stay at 1.3.
    Find("Box3/Normal").SetLocalScale({1.3f, 1.3f, 1});
    Global<int>("LevelLabel").Set(13);
    // Shows the bar again in the same scene, so what the first showing left on the boxes has to be
    // undone and not merely set up.
    Flow().SendEvent("Again");
    EXPECT_EQ(Tints(), "PPPPC.....");
    EXPECT_EQ(Pulses(), "....A.....");
    EXPECT_THAT(Find("Box3/Normal").LocalScale(), IsNear({1, 1, 1}));
}

}  // namespace
}  // namespace game
