// The actions that choose the next level from the saved level count, put the order back after a mission,
// warm the shaders up and give a scene's camera the user-interface camera.
#pragma once

#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class ShaderVariantCollection;
}  // namespace engine

namespace game {

class MissionListData;

// Writes the 1-based place in the mission list of the level to play and keeps the level count in the save.
// Past the end of the list, levels come at random, never the last one.
class SetLevelSceneIndex final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    // A save from before the present level numbering starts again from the first level.
    static void CheckUpdatedValues();

    Variable<int> LevelSceneIndex;  // written
    Variable<int> LevelLabel;       // written
    bool Initialize = false;        // read by nothing
    bool Success = false;           // this one runs after a won level
    Ref<MissionListData> SceneIndexes;
    Variable<bool> PlayingMission;
    int currentLevel = 0;
};

// After a mission played from the mission screen, goes back to the level that the saved count stands at.
class BackToNormalLevel final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<int> LevelSceneIndex;            // written
    Variable<int> LevelLabel;                 // written
    Variable<std::vector<int>> SceneIndexes;  // for each level count, the place in the mission list
    Variable<bool> UsingMission;              // cleared
    int currentLevel = 0;
};

// Has the shader programs built before play, then holds its state for a second of real time.
class LoadShaderVariant final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    Routine WarmUp();

    Ref<ShaderVariantCollection> VariantCollection;
};

// Appends the camera to the main camera's stack, even when it is there already.
class InjectUICamera final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Ref<Camera> UICamera;
};

}  // namespace game
