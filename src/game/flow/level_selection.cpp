#include "game/flow/level_selection.h"

#include "engine/camera/camera.h"
#include "engine/content/field_table.h"
#include "engine/render/graphics.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/save_keys.h"

namespace game {
namespace {

constexpr float kPauseAfterWarmUp = 1;  // seconds of real time

// The saved count of levels won. A negative one, which no release writes, counts as none.
int LoadLevelCount() {
    return std::max(SaveFile().Load(SaveKeys::Level), 0);
}

// Past the end of the list: any level but the last, since the upper end is left out.
int RandomLevel(int count) {
    const int drawn = Random().Int(1, count);
    Log("Random level");
    return drawn;
}

}  // namespace

// --- SetLevelSceneIndex

void SetLevelSceneIndex::OnEnter() {
    // A mission never moves the level order, nor does it bring an old save up to date.
    if (PlayingMission.Get()) return Finish();

    CheckUpdatedValues();
    currentLevel = LoadLevelCount();
    const int count = static_cast<int>(SceneIndexes->Data().size());
    if (Success) {
        if (currentLevel < count - 1) {
            currentLevel += 1;
            LevelSceneIndex.Set(currentLevel + 1);
        } else {
            SaveFile().Save(SaveKeys::Finishedv150, true);
            currentLevel = SaturatingSum(currentLevel, 1);
            LevelSceneIndex.Set(RandomLevel(count));
        }
    } else {
        Log("Current level : ", currentLevel, "scene indexes : ", count);
        LevelSceneIndex.Set(currentLevel < count ? currentLevel + 1 : RandomLevel(count));
    }

    SaveFile().Save(SaveKeys::Level, currentLevel);
    LevelLabel.Set(currentLevel);
    Log("LevelSceneIndex: ", LevelSceneIndex.Get());
    Finish();
}

void SetLevelSceneIndex::CheckUpdatedValues() {
    if (SaveFile().KeyExists(SaveKeys::v150)) return;
    SaveFile().Save(SaveKeys::v150, true);
    SaveFile().Save(SaveKeys::Level, 0);
}

void SetLevelSceneIndex::Describe(FieldTable& table) {
    table.Field("LevelSceneIndex", LevelSceneIndex);
    table.Field("LevelLabel", LevelLabel);
    table.Field("Initialize", Initialize);
    table.Field("Success", Success);
    table.Required("SceneIndexes", SceneIndexes);
    table.Field("PlayingMission", PlayingMission);
    table.State("currentLevel", currentLevel);
}

// --- BackToNormalLevel

void BackToNormalLevel::OnEnter() {
    if (!UsingMission.Get()) return Finish();

    const std::vector<int> indexes = SceneIndexes.Get();
    const int count = static_cast<int>(indexes.size());
    if (count == 0) {
        LogError("There are no levels to go back to");
        return Finish();
    }
    currentLevel = LoadLevelCount();
    // With a single entry the draw gives 1, one past the end: the entry itself is meant.
    const int at = currentLevel < count ? currentLevel : std::min(RandomLevel(count), count - 1);
    LevelSceneIndex.Set(indexes[static_cast<size_t>(at)]);

    SaveFile().Save(SaveKeys::Level, currentLevel);
    LevelLabel.Set(currentLevel);
    Log("LevelSceneIndex: ", LevelSceneIndex.Get());
    UsingMission.Set(false);
    Finish();
}

void BackToNormalLevel::Describe(FieldTable& table) {
    table.Field("LevelSceneIndex", LevelSceneIndex);
    table.Field("LevelLabel", LevelLabel);
    table.Field("SceneIndexes", SceneIndexes);
    table.Field("UsingMission", UsingMission);
    table.State("currentLevel", currentLevel);
}

// --- LoadShaderVariant

void LoadShaderVariant::OnEnter() {
    StartRoutine(WarmUp());
}

Routine LoadShaderVariant::WarmUp() {
    VariantCollection->WarmUp();
    co_await RealSeconds(kPauseAfterWarmUp);
    Finish();
}

void LoadShaderVariant::Describe(FieldTable& table) {
    table.Required("VariantCollection", VariantCollection);
}

// --- InjectUICamera

void InjectUICamera::OnEnter() {
    Camera::Main()->stack.push_back(UICamera);
    Finish();
}

void InjectUICamera::Describe(FieldTable& table) {
    table.Required("UICamera", UICamera);
}

}  // namespace game
