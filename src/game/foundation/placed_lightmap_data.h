// Baked lighting that travels with a placed object: its own light-map pictures, and where its shapes sit on
// them. It merges them into the scene's light-maps when it wakes and after every scene load.
#pragma once

#include <array>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Shape;
class Sprite;
}  // namespace engine

namespace game {

class PlacedLightmapData final : public Component {
public:
    // A shape with the light-map it was baked on, as an index into m_Lightmaps, and its part of that picture.
    struct RendererInfo {
        Ref<Shape> renderer;
        int lightmapIndex = 0;
        std::array<float, 4> lightmapOffsetScale{1, 1, 0, 0};

        void Describe(FieldTable& table);
    };

    // A light of the object, with the baking that its light in m_Lightmaps came from.
    struct LightInfo {
        Ref<SceneObject> light;
        int lightmapBaketype = 0;
        int mixedLightingMode = 0;

        void Describe(FieldTable& table);
    };

    // Reuses a light-map that the scene already has for the same colour picture, and adds the others.
    void Init();

    void Describe(FieldTable& table) override;

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<Ref<Sprite>> m_Lightmaps;
    // Used only when they match m_Lightmaps one for one.
    std::vector<Ref<Sprite>> m_LightmapsDir;
    std::vector<Ref<Sprite>> m_ShadowMasks;
    std::vector<LightInfo> m_LightInfo;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Each shape's light-map index becomes its entry's place in the scene's list, and each light is marked
    // as baked.
    void ApplyRendererInfo(const std::vector<int>& offsets) const;
};

}  // namespace game
