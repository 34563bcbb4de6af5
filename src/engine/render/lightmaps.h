// The scene's baked lighting: its light-map pictures and how they are to be read. Shapes point into the list
// with their light-map index. The renderer does not draw baked light yet; this is the data that it will read.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class LightmapsMode { NonDirectional, CombinedDirectional };

inline EnumNames NamesOf(LightmapsMode) {
    return {"NonDirectional", "CombinedDirectional"};
}

// One light-map: a colour picture, with its direction picture and shadow mask where they were baked.
struct LightmapData {
    Ref<Sprite> lightmapColor;
    Ref<Sprite> lightmapDir;
    Ref<Sprite> shadowMask;
};

// A light whose light is in the light-maps, with how it was baked: the two numbers are those of the tool that
// baked it, kept as they came.
struct LightBaking {
    Ref<SceneObject> light;
    int lightmapBakeType = 0;
    int mixedLightingMode = 0;
};

// The world's, so it is kept across scene loads; whoever brings baked light adds to it.
class SceneLighting final : public Service {
public:
    // A light marked again keeps one entry, with the latest baking.
    void MarkBaked(const LightBaking& baking);

    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    std::vector<LightBaking> bakedLights;
};

inline void SceneLighting::MarkBaked(const LightBaking& baking) {
    // Lights that are gone are dropped on the way.
    std::erase_if(bakedLights,
                  [&](const LightBaking& entry) { return !entry.light || entry.light == baking.light; });
    bakedLights.push_back(baking);
}

}  // namespace engine
