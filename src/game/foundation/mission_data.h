// One level of the mission list: its scene, its coins and labels, and the stars that the player has earned in
// it, which live in the save file under a key formed from the asset's name.
#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace game {

// The level's surroundings, which choose its ambience and labels.
enum class MapType { City, Forest, Park, Snow, Factory, Desert };

inline EnumNames NamesOf(MapType) {
    return {"City", "Forest", "Park", "Snow", "Factory", "Desert"};
}

class MissionData : public Asset {
public:
    // 0 to 3.
    int Star() const { return star_; }
    // Saves at once. The caller keeps it within 0 to 3.
    void SetStar(int star);

    void OnEnabled() override;
    void Describe(FieldTable& table) override;

    Ref<Sprite> Icon;
    // The scene's place in the build order; 0 is the bootstrap scene.
    int SceneIndex = 0;
    // The coins placed in the level, against which its stars are counted.
    int IngameCoin = 0;
    std::string SceneLabel;
    std::string SceneInfo;
    MapType Type = MapType::City;

private:
    int star_ = 0;
};

// The bonus level's mission, which also names a video clip for it. The game plays no video, so nothing reads
// it.
class BonusMissionData final : public MissionData {
public:
    void Describe(FieldTable& table) override;

    std::string VideoClip;  // the clip's file
};

}  // namespace game
