/*
 * Fills the mission screen, rates the level just played and shows the way to the next map. Each
 * mission cell receives its mission and the machine's variables from InitializeMissions, and a
 * click writes the chosen level into those variables before it sends the load event.
 * SetMissionInfo finds a level through the missions its cells hold, so cells not yet initialized
 * are passed over. SetMissionLabel works out the map progress and leaves a flag that GameplayView
 * can turn into an animation.
 */
#include "game/flow/missions.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/i18n_text.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/progressor.h"
#include "game/level/coins.h"

namespace game {
namespace {

constexpr float kCellPitch = 350;  // canvas units from one cell of the mission screen to the next

// How many coins a level may be short of its target for each rating.
constexpr int kThreeStarsMissing = 1;
constexpr int kTwoStarsMissing = 3;
constexpr int kOneStarMissing = 9;

// The map bar starts this far below its value and fills up to it.
constexpr float kMapBarRun = 0.1f;

}  // namespace

// --- UIMission

void UIMission::Initialize(Ref<game::MissionData> mission, Ref<engine::StateMachine> machine,
                           Variable<int> levelIndex, Variable<int> levelLabel, MachineEvent event,
                           Ref<MissionListData> list) {
    // The mission and the links to the machine are taken on the first call alone. Later calls
    // ignore their arguments and only bring the stars up to date.
    if (!initialized) {
        MissionData = std::move(mission);
        StateMachine = std::move(machine);
        sceneIndex = std::move(levelIndex);
        sceneLabel = std::move(levelLabel);
        loadEvent = std::move(event);
        missionList = std::move(list);

        QuestionMark->SetActive(false);
        Icon->Object().SetActive(true);
        Icon->sprite = MissionData->Icon;
        Label->SetText(MissionData->SceneLabel);
        Info->SetText(MissionData->SceneInfo);
        cellButton->SetInteractable(true);
        Stars->SetActive(true);
        initialized = true;
    }

    const int star = MissionData->Star();
    if (star != oldStarcount) {
        // Stars needs at least as many children as the star count, lit from the first one on.
        for (int i = 0; i < star; ++i) Stars->Child(static_cast<size_t>(i)).SetActive(true);
        oldStarcount = star;
    }
}

void UIMission::OnClick() {
    Log("Mission scene index: ", MissionData->SceneIndex);
    const std::vector<Ref<game::MissionData>>& list = missionList->Data();
    const int at = static_cast<int>(std::ranges::find(list, MissionData) - list.begin());
    // The index counts from 1 and the label from 0: the fifth mission in the list gives index 5
    // and label 4.
    sceneIndex.Set(at + 1);
    sceneLabel.Set(at);
    // Sent last, so that the level to load is already in both variables.
    StateMachine->SendEvent(loadEvent);
}

void UIMission::Describe(FieldTable& table) {
    Component::Describe(table);
    table.State("MissionData", MissionData);
    table.Required("Icon", Icon);
    table.Required("Label", Label);
    table.Required("Info", Info);
    table.Required("QuestionMark", QuestionMark);
    table.Required("cellButton", cellButton);
    table.Required("Stars", Stars);
    table.State("initialized", initialized);
    table.State("oldStarcount", oldStarcount);
    table.Operation("OnClick", this, &UIMission::OnClick);
}

// --- InitializeMissions

void InitializeMissions::OnWake() {
    // Child order decides which cell gets which mission; children without a UIMission are skipped
    // and take up no position.
    for (const Ref<SceneObject>& child : MissionsParent->Children()) {
        if (const Ref<UIMission> cell = child->Get<UIMission>()) missions.push_back(cell);
    }
}

void InitializeMissions::OnEnter() {
    // A level count beyond the list, as after the levels that come at random, shows each mission once.
    const std::vector<Ref<MissionData>>& list = MissionListData->Data();
    // The smallest count wins: 20 cells, 15 missions and a label of 4 fill four cells. A label of
    // 0 fills none.
    const int shown =
        std::min({std::ssize(missions), std::ssize(list), static_cast<std::ptrdiff_t>(SceneLabel.Get())});
    float y = 0;
    for (int i = 0; i < shown; ++i) {
        const auto at = static_cast<size_t>(i);
        missions[at]->Initialize(list[at], &Machine(), SceneIndex, SceneLabel, LoadEvent, MissionListData);
        // Adds up the height of the filled cells for the scroll position below. Four cells make
        // 1400; in a content 7000 high, that gives 1 - 0.2 = 0.8.
        y += kCellPitch;
    }

    // The layout is worked out whenever it is read, so the content's height is that of its cells by now.
    MissionScroll->SetVerticalPosition(1 - y / ContentView->Extent().y);
    Finish();
}

void InitializeMissions::Describe(FieldTable& table) {
    table.Field("SceneIndex", SceneIndex);
    table.Field("SceneLabel", SceneLabel);
    table.Field("LoadEvent", LoadEvent);
    table.Required("MissionsParent", MissionsParent);
    table.Required("ContentView", ContentView);
    table.Required("MissionScroll", MissionScroll);
    table.Required("MissionListData", MissionListData);
}

// --- SetMissionInfo

void SetMissionInfo::OnWake() {
    missions = MissionsParent->GetAllBelow<UIMission>(Search::All);
    Log(" missions length: ", std::ssize(missions));
}

void SetMissionInfo::OnEnter() {
    const Ref<CoinManager> coins = CoinManager::Instance;
    // Without a coin manager there is nothing to rate, and the mission keeps its stars.
    if (!coins) return Finish();

    const int collected = coins->CoinsCollected();
    // A cell that has not been given its mission yet stands for no level.
    const auto played = std::ranges::find_if(missions, [this](const Ref<UIMission>& cell) {
        return cell->MissionData && cell->MissionData->SceneIndex == SceneLevelIndex.Get();
    });
    // A level that no initialized cell stands for gets no rating.
    if (played == missions.end()) return Finish();

    MissionData& mission = *(*played)->MissionData;
    // The target never exceeds the coins the level really has. With IngameCoin at 50, a total of
    // 40 and 38 collected, the target is 40, two are missing, and the rating is two stars.
    const int target = std::min(mission.IngameCoin, coins->TotalCoins());
    Log("Target coin : ", target, " colllected : ", collected);
    mission.SetStar(StarsFor(target - collected));
    Finish();
}

// The limits are tested from strictest to loosest, so the first that fits gives the best rating: 1
// missing earns three stars, 3 two, 9 one and 10 none. Collecting more than the target makes the
// number negative and also earns three.
int SetMissionInfo::StarsFor(int missing) {
    if (missing <= kThreeStarsMissing) return 3;
    if (missing <= kTwoStarsMissing) return 2;
    if (missing <= kOneStarMissing) return 1;
    return 0;
}

void SetMissionInfo::Describe(FieldTable& table) {
    table.Required("MissionsParent", MissionsParent);
    table.Field("SceneLevelIndex", SceneLevelIndex);
}

// --- SetMissionLabel

void SetMissionLabel::OnWake() {
    missions = MissionsParent->GetAllBelow<UIMission>(Search::All);
}

void SetMissionLabel::OnEnter() {
    // SceneIndex counts from 1, hence the subtraction. An index of 0 or one beyond the list makes
    // at() throw.
    const MissionData& played = *MissionListData->Data().at(static_cast<size_t>(SceneIndex.Get() - 1));
    MissionLabel_I18N->SetText(played.SceneInfo);

    const float progress = MapProgress();
    // The lower value has to be set first, to give the bar its starting point. Progress of 0.43
    // starts at 0.33; progress of 0.05 would start below zero and is held at 0.
    LevelCompleteProgressor->SetValue(std::clamp(progress - kMapBarRun, 0.0f, 1.0f), false);
    LevelCompleteProgressor->SetValue(progress, true);
    Log("Progressor value : ", progress);

    const bool newMap = progress >= 1;
    // Written on every run, so a flag left from an earlier map is cleared when the bar is not
    // full.
    ActivateProgressAnimation.Set(newMap);
    if (newMap) Log("Show anim ");
    Finish();
}

// Past the last map, or at the level that opens a map, the bar is full.
float SetMissionLabel::MapProgress() {
    // Finds the first key not below the level and measures the way from the key before it. With
    // keys 5 and 12, level 8 gives (8 - 5) / (12 - 5), about 0.43, and level 5 gives 1. This
    // relies on the keys being visited in ascending order.
    const int level = Level.Get();
    int old = 0;
    for (const auto& [key, name] : NewMaps->Data()) {
        if (level > key) {
            old = key;
            continue;
        }
        Log("Level : ", level, " item key : ", key, " old : ", old);
        // Both labels get the name of the map being approached; past the last key neither is
        // touched.
        MissionName_1->SetText(name);
        MissionName_2->SetText(name);
        // A first map that opens at level 0 leaves no way to go.
        if (key == old) return 1;
        // Both differences are cast before the division, as integer division would give 0 for
        // every level short of the key.
        return static_cast<float>(level - old) / static_cast<float>(key - old);
    }
    return 1;
}

void SetMissionLabel::Describe(FieldTable& table) {
    table.Field("SceneIndex", SceneIndex);
    table.Required("MissionsParent", MissionsParent);
    table.Required("MissionLabel_I18N", MissionLabel_I18N);
    table.Required("NewMaps", NewMaps);
    table.Field("Level", Level);
    table.Required("MissionListData", MissionListData);
    table.Required("LevelCompleteProgressor", LevelCompleteProgressor);
    table.Required("MissionName_1", MissionName_1);
    table.Required("MissionName_2", MissionName_2);
    table.Field("ActivateProgressAnimation", ActivateProgressAnimation);
}

// --- GameplayView

void GameplayView::OnEnter() {
    // The variable is only read here, so clearing it is left to whoever sets it.
    if (PlayAnimation.Get()) ViewAnimator->SetTrigger("NewMap");
    Finish();
}

void GameplayView::Describe(FieldTable& table) {
    table.Field("PlayAnimation", PlayAnimation);
    table.Required("ViewAnimator", ViewAnimator);
}

}  // namespace game
