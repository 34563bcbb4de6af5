/*
 * Runs the LoadLevelScene action inside a small state machine in a bootstrap scene, against two
 * tiny levels. A test boots that scene, puts a place in the global LevelSceneIndex and steps the
 * world, watching the current scene, the machine's state, the splash screen and the loading view.
 * The first load and one after "Next" use different screens, so they are tested apart. A load is
 * over when the machine reaches Playing, which can be later than the frame in which the new scene
 * becomes current.
 */
#include "game/flow/load_level_scene.h"

#include <optional>

#include "engine/camera/camera.h"
#include "flow_test.h"
#include "game/foundation/mission_data.h"
#include "game/foundation/progressor.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/ui_manager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The bootstrap scene: it lasts, with the screens, the splash screen, the UI camera and the game-flow
// machine, which loads the level of LevelSceneIndex at once and again on "Next".
std::string Bootstrap() {
    return Text(
        R"(- name: Boot
  ControllerBase: {}
  children:
    - {name: UICamera, Camera: {role: Overlay}}
    - )",
        Screens({{"LoadingView", "LoadingPanel: {}"}},
                "{name: Splash, Rectangle: {anchor: Fill}, children: [{name: SplashBar, active: false, "
                "Rectangle: {}, Progressor: {Time: 0.1}}]}"),
        R"(
    - name: Flow
      StateMachine:
        variables: {Mission: MissionData, Starts: int}
        states:
          Load:
            do:
              - LoadLevelScene:
                  SceneIndex: {var: LevelSceneIndex}
                  SceneLoadedEvent: Loaded
                  UICamera: UICamera
                  TotalLevelStart: {var: Starts}
                  SplashScreen: Splash
                  MissionList: levels
                  CurrentMission: {var: Mission}
                  LoadingProgressor: SplashBar
            on: {Loaded: Playing}
          Playing: {on: {Next: Load}}
)");
}

class LoadLevelSceneTest : public FlowTest {
protected:
    LoadLevelSceneTest() { Boot(); }

    // Callable again after Forget(), so that one test can run several cases. Boot has index 0 in
    // the build list, so places 1 and 2 are level-a and level-b, in step with the two missions.
    void Boot() {
        AddMissionList(2);
        AddFile("data/build.yaml", "scenes: [boot, level-a, level-b]");
        AddFile("scenes/level-a.yaml", "[{name: CameraA, Camera: {}}, {name: PieceA}]");
        AddFile("scenes/level-b.yaml", "[{name: CameraB, Camera: {}}, {name: PieceB}]");
    }
    // The index is set before the first frame runs, because the first load reads it: Start(2) must
    // lead to level-b.
    void Start(int place) {
        LoadScene(Bootstrap());
        Global<int>("LevelSceneIndex").Set(place);
        RunFrames(1);
    }
    // Runs until the first load has been announced.
    void StartPlaying(int place) {
        Start(place);
        ASSERT_TRUE(RunUntil([&] { return State() == "Playing"; }, 3));
    }

    StateMachine& Flow() { return Find<StateMachine>("Boot/Flow"); }
    std::string State() { return std::string(Flow().ActiveStateName()); }
    std::string Scene() { return World::Current().SceneName(); }
    LoadingPanel& Panel() { return Find<LoadingPanel>("LoadingView"); }
    ZTUI::Progressor& SplashBar() { return Find<ZTUI::Progressor>("SplashBar"); }
    int Mission() { return Flow().Local<Ref<MissionData>>("Mission").Get()->SceneIndex; }

    // Game seconds from now until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time().Now();
        EXPECT_TRUE(RunUntil(condition, 5));
        return Time().Now() - start;
    }
};

TEST_F(LoadLevelSceneTest, TheFirstLoadShowsTheSplashBarAndTakesOverOnceTheProgressPassesFourFifths) {
    // Starting from 41 shows that the count is read and raised, not just set: the save and the
    // machine's variable both end at 42.
    Save().Save(SaveKeys::TotalStart, 41);
    Start(2);
    EXPECT_EQ(TimesLogged("SceneLoad Wanted"), 1);
    EXPECT_EQ(Save().Load(SaveKeys::TotalStart), 42);
    EXPECT_EQ(Flow().Local<int>("Starts").Get(), 42);
    EXPECT_EQ(Mission(), 2);
    EXPECT_TRUE(Find("SplashBar").IsActive());
    EXPECT_FALSE(Find<UIAnimatable>("LoadingView").IsActive()) << "the splash screen covers the first load";

    std::vector<float> shown;  // by the splash bar, in each frame before the level takes over
    // The value is recorded before each frame runs, so the last entry is what the bar showed just
    // ahead of the change of scene. A series ending in 0.7, 0.85 would pass. The cap of 60 ends
    // the loop if the level never takes over.
    while (Scene() == "test" && shown.size() < 60) {
        shown.push_back(SplashBar().TargetValue());
        RunFrames(1);
    }
    ASSERT_EQ(Scene(), "level-b");
    EXPECT_LT(shown.size(), 10u) << "long before the 25 s bound";
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(shown.back(), 0.8f);
    EXPECT_LE(shown[shown.size() - 2], 0.8f) << "it took over in the frame after the progress passed 0.8";
    EXPECT_TRUE(Find("Splash").IsActive());
    EXPECT_EQ(TimesLogged("Async ended"), 1);

    // The load ends in steps: one frame after the takeover the UI camera is on the level camera's
    // stack, and the next frame hides the splash and reaches Playing.
    RunFrames(1);
    EXPECT_EQ(State(), "Load");
    EXPECT_THAT(Find<Camera>("CameraB").stack, ElementsAre(Ref<Camera>(Find<Camera>("UICamera"))));
    RunFrames(1);
    EXPECT_EQ(State(), "Playing");
    EXPECT_FALSE(Find("Splash").IsActive());
    EXPECT_TRUE(Panel().IsFinished);
}

struct LaterLoad {
    std::optional<double> panelFinishesAt;  // game seconds into the load
    double announcedFrom, announcedBy;      // game seconds into the load
    const char* what;
};

TEST_F(LoadLevelSceneTest, ALaterLoadShowsTheLoadingViewTakesOverAfterAHoldAndWaitsForItsAnimation) {
    const LaterLoad cases[] = {
        {std::nullopt, 2.2, 2.25, "an animation that never finishes is waited for 2.2 s"},
        {1.0, 1.0, 1.05, "the animation finishes after the level has taken over"},
        {0.3, 0.7, 0.8, "the animation finishes before the level takes over"},
    };
    for (const LaterLoad& c : cases) {
        // A fresh save for each case makes the start count below 2 every time: one for the first
        // load, one for this one.
        Forget();
        Boot();
        StartPlaying(1);
        ASSERT_EQ(Scene(), "level-a");
        // The first load has already hidden the splash, so it is switched on by hand to see this
        // load hide it. The halved time scale likewise shows the reset to 1.
        Find("Splash").SetActive(true);
        Time().SetScale(0.5f);
        const float barShown = SplashBar().TargetValue();

        Global<int>("LevelSceneIndex").Set(2);
        Flow().SendEvent("Next");
        // No frame has run since the event, so these checks cover what the action does at once.
        EXPECT_EQ(Time().Scale(), 1) << c.what;
        EXPECT_EQ(Save().Load(SaveKeys::TotalStart), 2) << c.what;
        EXPECT_TRUE(Find<UIAnimatable>("LoadingView").IsActive()) << c.what;
        EXPECT_FALSE(Panel().IsFinished) << c.what;

        const double start = Time().Now();
        std::optional<double> tookOver, splashGone;
        while (State() != "Playing" && Time().Now() - start < 5) {
            RunFrames(1);
            const double at = Time().Now() - start;
            // The test stands in for the animation and reports its end once. In the case without a
            // time nobody reports it, yet IsFinished must be true at the end, so the action has to
            // see to that itself.
            if (c.panelFinishesAt && at >= *c.panelFinishesAt && !Panel().IsFinished) Panel().OnFinished();
            if (!tookOver && Scene() == "level-b") tookOver = at;
            if (!splashGone && !Find("Splash").IsActive()) splashGone = at;
        }
        ASSERT_TRUE(tookOver) << c.what;
        EXPECT_GE(*tookOver, 0.7) << c.what;
        EXPECT_LE(*tookOver, 0.76) << c.what;
        const double announced = Time().Now() - start;
        EXPECT_GE(announced, c.announcedFrom) << c.what;
        EXPECT_LE(announced, c.announcedBy) << c.what;
        // Only the wait of 2.2 s lasts beyond 1.2 s, when the splash goes by itself. The other
        // cases announce the level sooner, and the splash just has to be gone by then.
        if (announced > 1.25) {
            EXPECT_NEAR(*splashGone, 1.2, 0.05) << c.what;
        }
        EXPECT_TRUE(Panel().IsFinished) << c.what;
        EXPECT_FALSE(Find("Splash").IsActive()) << c.what;
        EXPECT_EQ(SplashBar().TargetValue(), barShown) << "only the first load has the bar; " << c.what;
        EXPECT_THAT(Find<Camera>("CameraB").stack, ElementsAre(Ref<Camera>(Find<Camera>("UICamera"))))
            << c.what;
    }
}

TEST_F(LoadLevelSceneTest, APlaceOutsideTheMissionListLoadsTheNearestLevelAndSaysSo) {
    // With two missions the valid places are 1 and 2, so 5 becomes 2, while 0 and -2 become 1.
    const std::pair<int, const char*> cases[] = {{5, "level-b"}, {0, "level-a"}, {-2, "level-a"}};
    for (const auto& [place, scene] : cases) {
        Forget();
        Boot();
        StartPlaying(place);
        EXPECT_EQ(Scene(), scene) << place;
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << place;
        EXPECT_THAT(errors[0], HasSubstr(Text("no level ", place))) << place;
    }
}

}  // namespace
}  // namespace game
