/*
 * Drives the CameraManager and checks its effect in two places: the priorities it writes to the
 * virtual cameras, and the camera the brain then shows. The manager holds one camera for each
 * kind, gives the chosen one priority 20 and the others 10. The brain needs a frame to follow a
 * change, so tests run one before they ask what is live.
 */
#include "game/foundation/camera_manager.h"

#include <map>

#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;

// Three of the six kinds, one of them switched off; the brain shows whichever has the highest priority.
constexpr const char* kCameras = R"(
- name: Cameras
  CameraManager:
    CameraStructures:
      - {CameraType: Normal, VirtualCamera: NormalCamera}
      - {CameraType: Dead, VirtualCamera: DeadCamera}
      - {CameraType: Far, VirtualCamera: FarCamera}
  children:
    - {name: Main, Camera: {}, CameraBrain: {}}
    - {name: NormalCamera, VirtualCamera: {priority: 20}}
    - {name: DeadCamera, active: false, VirtualCamera: {}}
    - {name: FarCamera, at: [0, 5, -10], VirtualCamera: {}}
)";

class CameraManagerTest : public WorldTest {
protected:
    void LoadCameras(const std::string& scene = kCameras) {
        LoadScene(scene);
        manager = CameraManager::Instance;
        RunFrames(1);
    }

    // A camera that cannot be found is left out of the map rather than given a number, so
    // comparing whole maps also shows that a destroyed camera is gone.
    std::map<std::string, int> Priorities() {
        std::map<std::string, int> priorities;
        for (const char* name : {"NormalCamera", "DeadCamera", "FarCamera"}) {
            if (const Ref<SceneObject> camera = Find("Cameras").FindBelow(name))
                priorities[name] = camera->Get<VirtualCamera>()->priority;
        }
        return priorities;
    }
    Ref<VirtualCamera> Live() { return Find<CameraBrain>("Main").Live(); }

    Ref<CameraManager> manager;
};

TEST_F(CameraManagerTest, ActivateCameraMakesTheCameraOfThatKindLiveAndLowersTheOthers) {
    LoadCameras();
    struct Case {
        CameraType kind;
        std::map<std::string, int> priorities;
        std::string live;
    };
    // The cases run in this order on one manager. The last depends on it: NormalCamera stays live
    // there only because the case before made it so.
    const Case cases[] = {
        {CameraType::Dead, {{"NormalCamera", 10}, {"DeadCamera", 20}, {"FarCamera", 10}}, "DeadCamera"},
        {CameraType::Far, {{"NormalCamera", 10}, {"DeadCamera", 10}, {"FarCamera", 20}}, "FarCamera"},
        {CameraType::Normal, {{"NormalCamera", 20}, {"DeadCamera", 10}, {"FarCamera", 10}}, "NormalCamera"},
        // None of that kind: all stand by, and the brain keeps the one it shows.
        {CameraType::LevelSuccess,
         {{"NormalCamera", 10}, {"DeadCamera", 10}, {"FarCamera", 10}},
         "NormalCamera"},
    };
    for (const auto& [kind, priorities, live] : cases) {
        manager->ActivateCamera(kind);
        RunFrames(1);
        EXPECT_EQ(Priorities(), priorities) << Text(kind);
        EXPECT_EQ(Live()->Object().Name(), live) << Text(kind);
    }
    // Each call of ActivateCamera logs the count once, and loading logs none, so four cases give
    // four lines.
    EXPECT_EQ(TimesLogged("Cameras : 3"), 4);
}

TEST_F(CameraManagerTest, WakingRegistersEachKindAndSwitchesItsCameraOn) {
    LoadCameras();
    // The scene has this camera switched off, so waking the manager must have turned it on.
    EXPECT_TRUE(Find("DeadCamera").IsActive());
    EXPECT_EQ(manager->GetCamera(CameraType::Dead), Find("DeadCamera").Get<VirtualCamera>());
    EXPECT_EQ(manager->GetCamera(CameraType::Far), Find("FarCamera").Get<VirtualCamera>());
    // A kind without an entry gives an empty reference and not an error.
    EXPECT_FALSE(manager->GetCamera(CameraType::LookingFromTop));
    // GetCamera logs the count as well, here once for each of the three calls above.
    EXPECT_EQ(TimesLogged("Cameras : 3"), 3);
}

TEST_F(CameraManagerTest, ADestroyedCameraIsPassedOverAndNotReturned) {
    LoadCameras();
    Find("FarCamera").Destroy();
    // A frame passes before the manager is used, so that it meets a camera already gone.
    RunFrames(1);
    manager->ActivateCamera(CameraType::Dead);
    EXPECT_EQ(Priorities(), (std::map<std::string, int>{{"NormalCamera", 10}, {"DeadCamera", 20}}));
    EXPECT_FALSE(manager->GetCamera(CameraType::Far));
    // One line comes from ActivateCamera and one from GetCamera; both still say 3, as the entry
    // outlives its camera.
    EXPECT_EQ(TimesLogged("Cameras : 3"), 2) << "it stays counted";
}

TEST_F(CameraManagerTest, AKindListedTwiceIsAnErrorAndTheEntriesAfterItAreLeftOut) {
    LoadCameras(R"(
- name: Cameras
  CameraManager:
    CameraStructures:
      - {CameraType: Normal, VirtualCamera: NormalCamera}
      - {CameraType: Normal, VirtualCamera: DeadCamera}
      - {CameraType: Far, VirtualCamera: FarCamera}
  children:
    - {name: NormalCamera, VirtualCamera: {}}
    - {name: DeadCamera, active: false, VirtualCamera: {}}
    - {name: FarCamera, active: false, VirtualCamera: {}}
)");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Normal is listed twice")));
    // The first entry of a kind wins; the repeated one does not replace it.
    EXPECT_EQ(manager->GetCamera(CameraType::Normal), Find("NormalCamera").Get<VirtualCamera>());
    EXPECT_FALSE(manager->GetCamera(CameraType::Far));
    // It was loaded switched off, and the manager stopped before its entry, so nothing turned it
    // on. Only Normal was registered, hence the count of 1 below.
    EXPECT_FALSE(Find("FarCamera").IsSwitchedOn());
    EXPECT_EQ(TimesLogged("Cameras : 1"), 2);
}

}  // namespace
}  // namespace game
