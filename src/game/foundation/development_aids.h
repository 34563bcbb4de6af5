// Components that were of use while levels and promotional captures were made. Nothing in the game calls
// them; most only hold what their makers filled in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Camera;
class Template;
}  // namespace engine

namespace game {

class MissionListData;

// Keeps its object, a capture camera, beside the runner at a fixed height.
class BannerVideoCam final : public Component {
public:
    void Describe(FieldTable& table) override;

    Ref<SceneObject> player;
    Vec3 Offset;
    float baseY = 0;

private:
    void OnStep() override;
};

// Its layout passes do nothing: the levels are written by hand.
class MapGenerator final : public Component {
public:
    void GenerateRoads() {}
    void GenerateWalls() {}
    void GenerateBuildings() {}
    void GenerateObsticles() {}

    void Describe(FieldTable& table) override;

    Ref<Template> Grass, Road, Wall, CurvedRoad, GroundCollider;
    std::vector<Ref<Template>> Obstacles;
    std::vector<Ref<Template>> Buildings;
    Vec2 GridSize{5, 5};
    Vec2 Dimensions;
    float RoadOffset = 0;
    int MinTurnDistance = 0;
    float CellSize = 1;
    int NumberOfTurns = 1;
    int FirstTurn = 0;
    bool RegenerateAll = false;
    float ObsticlePlacementDistance = 0;
    float BuildingPlacementDistance = 0;
    std::map<std::string, Quat> RoadRotations;  // by direction
    std::vector<Vec3> RoadPositions;
};

class LevelInfoHelper final : public Component {
public:
    void Describe(FieldTable& table) override;

    std::string LevelNo, LevelName, NumberOfDogs, NumberOfObstacles;
};

class SceneTextCollector final : public Component {
public:
    void Describe(FieldTable& table) override;

    std::string savePath;
    Ref<MissionListData> MissionList;
};

enum class CaptureFormat { BGRA32 };

inline EnumNames NamesOf(CaptureFormat) {
    return {"BGRA32"};
}

class SaveRenderTextureToPNG final : public Component {
public:
    void Describe(FieldTable& table) override;

    Ref<Camera> camera;
    std::string path;
    Ref<SceneObject> target;  // the object to capture
    bool SelectOnEnd = false;
    std::string AnimationName;
    CaptureFormat TextureFormat = CaptureFormat::BGRA32;
    Vec3 capturePosition;
    Quat captureRotation;
    int TakeIndex = 0;
};

class BuildingsHelper final : public Component {};
class My18NTest final : public Component {};
class RenameUIMissions final : public Component {};
class I18n final : public Component {};

}  // namespace game
