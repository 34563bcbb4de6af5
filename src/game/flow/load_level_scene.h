// Loads the next level's scene behind the splash screen or the loading view, and tells its machine when the
// level is ready.
#pragma once

#include <memory>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class SceneLoad;
}  // namespace engine

namespace game {

class MissionData;
class MissionListData;
class UIAnimatable;
namespace ZTUI {
class Progressor;
}

// The first load after the game starts shows the splash screen and its progress bar; every later one shows
// the loading view. It never finishes: its state is left on `SceneLoadedEvent`. Its machine must outlast the
// level scene, since the load goes on across the change of scene.
class LoadLevelScene final : public Action {
public:
    LoadLevelScene();
    ~LoadLevelScene() override;

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    Routine Delay();
    // The mission-list entry at `SceneIndex`, or the nearest one to a place outside the list.
    Ref<MissionData> ChosenEntry() const;

    Variable<int> SceneIndex;  // 1-based place in the mission list
    MachineEvent SceneLoadedEvent;
    Ref<Camera> UICamera;
    Variable<int> TotalLevelStart;  // written
    Variable<bool> FirstPlay;       // read by nothing
    Ref<SceneObject> SplashScreen;
    Ref<MissionListData> MissionList;
    Variable<Ref<MissionData>> CurrentMission;  // written
    Ref<ZTUI::Progressor> LoadingProgressor;    // the bar under the splash screen

    Ref<UIAnimatable> loadingView;
    std::unique_ptr<SceneLoad> asyncOperation;
    bool firstLoad = true;
};

}  // namespace game
