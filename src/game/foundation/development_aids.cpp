/*
 * Moves the capture camera at each step and ties the components' fields to the names that content
 * uses for them. Apart from that one step, the code here is field tables with no behaviour. Each
 * table starts with the base component's own fields. The quoted names are the keys in content, so
 * a renamed key, even one with an odd spelling, no longer matches what was authored.
 */
#include "game/foundation/development_aids.h"

#include "engine/camera/camera.h"
#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "game/foundation/data_asset.h"

namespace game {

// The height of the sum is overwritten, so Offset.y has no effect and the camera does not follow
// jumps. With the player at (2, 1, 30), Offset (3, 4, -5) and baseY 6, the camera goes to (5, 6,
// 25).
void BannerVideoCam::OnStep() {
    Vec3 position = player->Position() + Offset;
    position.y = baseY;
    Object().SetPosition(position);
}

void BannerVideoCam::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("player", player);
    table.Field("Offset", Offset);
    table.Field("baseY", baseY);
}

void MapGenerator::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("Grass", Grass);
    table.Field("Road", Road);
    table.Field("Wall", Wall);
    table.Field("CurvedRoad", CurvedRoad);
    table.Field("GroundCollider", GroundCollider);
    table.Field("Obstacles", Obstacles);
    table.Field("Buildings", Buildings);
    table.Field("GridSize", GridSize);
    table.Field("Dimensions", Dimensions);
    table.Field("RoadOffset", RoadOffset);
    table.Field("MinTurnDistance", MinTurnDistance);
    table.Field("CellSize", CellSize);
    table.Field("NumberOfTurns", NumberOfTurns);
    table.Field("FirstTurn", FirstTurn);
    table.Field("RegenerateAll", RegenerateAll);
    table.Field("ObsticlePlacementDistance", ObsticlePlacementDistance);
    table.Field("BuildingPlacementDistance", BuildingPlacementDistance);
    table.Field("RoadRotations", RoadRotations);
    table.Field("RoadPositions", RoadPositions);
}

void LevelInfoHelper::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("LevelNo", LevelNo);
    table.Field("LevelName", LevelName);
    // Both counts are text, like the two fields above, so nothing here checks that they are
    // numbers.
    table.Field("NumberOfDogs", NumberOfDogs);
    table.Field("NumberOfObstacles", NumberOfObstacles);
}

void SceneTextCollector::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("savePath", savePath);
    table.Field("MissionList", MissionList);
}

void SaveRenderTextureToPNG::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("camera", camera);
    table.Field("path", path);
    table.Field("target", target);
    table.Field("SelectOnEnd", SelectOnEnd);
    table.Field("AnimationName", AnimationName);
    // Written by name, through NamesOf(CaptureFormat); a new format needs its name there too.
    table.Field("TextureFormat", TextureFormat);
    table.Field("capturePosition", capturePosition);
    table.Field("captureRotation", captureRotation);
    table.Field("TakeIndex", TakeIndex);
}

}  // namespace game
