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

// The world's, so it is kept across scene loads; whoever brings baked light adds to it.
class SceneLighting final : public Service {
public:
    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
};

}  // namespace engine
