#include "game/flow/load_level_scene.h"

#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/progressor.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/ui_manager.h"

namespace game {
namespace {

// How long the new scene may wait before it takes over, in game seconds. The splash screen waits for the
// load's progress instead, and for this long at most.
constexpr float kFirstLoadHold = 25;
constexpr float kLaterLoadHold = 0.7f;
// Past this, the first load takes over at once.
constexpr float kSplashProgress = 0.8f;
// Game seconds from the start of a later load: the splash screen goes after the first, and the level is
// announced after the second even if the loading animation has not said that it is finished.
constexpr double kSplashHiddenAfter = 1.2;
constexpr double kAnnouncedAfter = 2.2;

}  // namespace

LoadLevelScene::LoadLevelScene() = default;
LoadLevelScene::~LoadLevelScene() = default;

void LoadLevelScene::OnEnter() {
    Log("SceneLoad Wanted");
    loadingView = UIManager::Instance->GetView(View::Loading);
    if (!firstLoad) {
        UIManager::Instance->ActivateView(View::Loading);
        loadingView->Object().GetBelow<LoadingPanel>(Search::All)->IsFinished = false;
    }

    const int starts = SaturatingSum(SaveFile().Load(SaveKeys::TotalStart), 1);
    SaveFile().Save(SaveKeys::TotalStart, starts);
    TotalLevelStart.Set(starts);

    StartRoutine(Delay());
}

Routine LoadLevelScene::Delay() {
    // Setting out
    Time().SetScale(1);
    const double started = Time().Now();
    const Ref<MissionData> entry = ChosenEntry();
    CurrentMission.Set(entry);
    if (firstLoad) {
        LoadingProgressor->Object().SetActive(true);
        LoadingProgressor->SetValue(0, false);
    }
    Content& content = Use<Content>();
    asyncOperation = content.StartLoading(content.SceneAt(entry->SceneIndex));
    asyncOperation->allowSceneActivation = false;
    float hold = firstLoad ? kFirstLoadHold : kLaterLoadHold;
    co_await NextFrame();

    // Holding the new scene back, while the splash bar or the loading animation moves
    while (hold > 0) {
        hold -= Time().FrameTime();
        if (firstLoad) {
            LoadingProgressor->SetValue(asyncOperation->Progress(), true);
            if (asyncOperation->Progress() > kSplashProgress) break;
        }
        co_await NextFrame();
    }

    // Letting it take over
    asyncOperation->allowSceneActivation = true;
    const Ref<LoadingPanel> loadingPanel = loadingView->Object().GetBelow<LoadingPanel>(Search::All);
    while (!asyncOperation->IsDone()) {
        Log("Progress : ", asyncOperation->Progress());
        if (firstLoad) LoadingProgressor->SetValue(asyncOperation->Progress(), true);
        co_await NextFrame();
    }
    Log("Async ended");
    co_await NextFrame();
    Camera::Main()->stack.push_back(UICamera);

    // Waiting for the loading animation
    bool splashHidden = false;
    while (!(loadingPanel->IsFinished || firstLoad || Time().Now() - started > kAnnouncedAfter)) {
        if (Time().Now() - started > kSplashHiddenAfter && !splashHidden) {
            SplashScreen->SetActive(false);
            splashHidden = true;
        }
        co_await NextFrame();
    }
    firstLoad = false;
    co_await NextFrame();

    loadingPanel->IsFinished = true;
    SplashScreen->SetActive(false);
    Send(SceneLoadedEvent);
}

Ref<MissionData> LoadLevelScene::ChosenEntry() const {
    const std::vector<Ref<MissionData>>& entries = MissionList->Data();
    if (entries.empty()) throw std::runtime_error("the mission list has no levels");
    const int count = static_cast<int>(entries.size());
    const int wanted = SceneIndex.Get();
    const int nearest = std::clamp(wanted, 1, count);
    if (nearest != wanted) {
        LogError("The mission list has no level ", wanted, "; level ", nearest, " of ", count, " is loaded");
    }
    return entries[static_cast<size_t>(nearest - 1)];
}

void LoadLevelScene::Describe(FieldTable& table) {
    table.Field("SceneIndex", SceneIndex);
    table.Required("SceneLoadedEvent", SceneLoadedEvent);
    table.Required("UICamera", UICamera);
    table.Field("TotalLevelStart", TotalLevelStart);
    table.Field("FirstPlay", FirstPlay);
    table.Required("SplashScreen", SplashScreen);
    table.Required("MissionList", MissionList);
    table.Field("CurrentMission", CurrentMission);
    table.Required("LoadingProgressor", LoadingProgressor);
    table.State("firstLoad", firstLoad);
}

}  // namespace game
