/*
 * Merges an object's own baked light-map pictures into the scene-wide list and points its shapes
 * at the merged entries. Waking, and each scene load while the component is enabled, lead to Init,
 * which works out a place in the scene's list for each picture, hands these places to
 * ApplyRendererInfo and stores the longer list last. Pictures that are already in the scene's list
 * are recognised by their colour picture, so a repeated run does not append them again.
 */
#include "game/foundation/placed_lightmap_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/field_table.h"
#include "engine/render/lightmaps.h"
#include "engine/render/shape.h"

namespace game {
namespace {

// The picture at `index`, but only from a list that matches the colour pictures one for one.
Ref<Sprite> Matching(const std::vector<Ref<Sprite>>& pictures, size_t index, size_t colourCount) {
    // The size test also keeps the index in range, since Init takes it from a list of colourCount
    // pictures. An empty reference leaves that part of the new entry unset.
    return pictures.size() == colourCount ? pictures[index] : Ref<Sprite>();
}

}  // namespace

void PlacedLightmapData::RendererInfo::Describe(FieldTable& table) {
    table.Field("renderer", renderer);
    table.Field("lightmapIndex", lightmapIndex);
    // The array has a fixed size, so the node has to hold exactly as many items. They are read in
    // order, and ApplyRendererInfo later hands the array over whole.
    table.Custom("lightmapOffsetScale", [this](const Node& node, Reader& reader) {
        if (node.Items().size() != lightmapOffsetScale.size()) node.FailExpecting("four numbers");
        for (size_t i = 0; i < lightmapOffsetScale.size(); ++i)
            lightmapOffsetScale[i] = ReadAs<float>(node.Items()[i], reader);
    });
}

void PlacedLightmapData::LightInfo::Describe(FieldTable& table) {
    table.Field("light", light);
    table.Field("lightmapBaketype", lightmapBaketype);
    table.Field("mixedLightingMode", mixedLightingMode);
}

void PlacedLightmapData::OnWake() {
    Init();
}

void PlacedLightmapData::OnEnabled() {
    // OnDisabled removes the same pair of object and method, so a scene load reaches Init only
    // while this is enabled.
    World::Current().sceneLoaded.Add(this, &PlacedLightmapData::Init);
}

void PlacedLightmapData::OnDisabled() {
    World::Current().sceneLoaded.Remove(this, &PlacedLightmapData::Init);
}

void PlacedLightmapData::Init() {
    // Without shapes nothing is merged, and the scene's mode and the lights in m_LightInfo are
    // left alone too.
    if (m_RendererInfo.empty()) return;
    SceneLighting& lighting = Use<SceneLighting>();
    // A copy, so the places worked out below refer to one unchanging list until the merged one
    // replaces it.
    const std::vector<LightmapData> present = lighting.lightmaps;

    // Reusing the light-maps that are there, and making the others
    std::vector<int> offsets(m_Lightmaps.size());
    std::vector<LightmapData> added;
    for (size_t i = 0; i < m_Lightmaps.size(); ++i) {
        // Only the colour picture is compared. A reused entry keeps the direction picture and
        // shadow mask that the scene has for it.
        const auto same = std::ranges::find_if(
            present, [&](const LightmapData& entry) { return entry.lightmapColor == m_Lightmaps[i]; });
        if (same != present.end()) {
            offsets[i] = static_cast<int>(same - present.begin());
            continue;
        }
        // The new entry will land behind the present ones and those added so far: with 3 present
        // and 1 added, it gets place 4.
        offsets[i] = static_cast<int>(present.size() + added.size());
        added.push_back({m_Lightmaps[i], Matching(m_LightmapsDir, i, m_Lightmaps.size()),
                         Matching(m_ShadowMasks, i, m_Lightmaps.size())});
    }

    // The mode belongs to the scene's lighting and not to an entry, so a single missing direction
    // picture turns it to non-directional.
    const bool directional =
        m_LightmapsDir.size() == m_Lightmaps.size() &&
        std::ranges::none_of(m_LightmapsDir, [](const Ref<Sprite>& dir) { return !dir; });
    lighting.lightmapsMode = directional ? LightmapsMode::CombinedDirectional : LightmapsMode::NonDirectional;
    // The places handed out here already count the entries that are appended just below.
    ApplyRendererInfo(offsets);

    // The present entries stay in front and in order, so the indices that other shapes hold remain
    // valid.
    std::vector<LightmapData> merged = present;
    merged.insert(merged.end(), added.begin(), added.end());
    lighting.lightmaps = std::move(merged);
}

void PlacedLightmapData::ApplyRendererInfo(const std::vector<int>& offsets) const {
    for (const RendererInfo& info : m_RendererInfo) {
        // The merge stops there, and the scene's list stays as it was.
        if (info.lightmapIndex < 0 || static_cast<size_t>(info.lightmapIndex) >= offsets.size())
            throw std::out_of_range(Text("lightmapIndex ", info.lightmapIndex, " is outside m_Lightmaps"));
        // With offsets {2, 5}, a baked index of 1 becomes 5. The result goes to the shape and info
        // keeps its baked index, because Init runs again after a scene load and has to start from
        // that.
        info.renderer->lightmapIndex = offsets[static_cast<size_t>(info.lightmapIndex)];
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        // Materials here are colours without a shader of their own, so there is no shader to look up again.
    }
    SceneLighting& lighting = Use<SceneLighting>();
    for (const LightInfo& info : m_LightInfo) {
        // An entry may lack its light and is then passed over. The renderers above have no such
        // allowance and must be set.
        if (info.light) lighting.MarkBaked({info.light, info.lightmapBaketype, info.mixedLightingMode});
    }
}

void PlacedLightmapData::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("m_RendererInfo", m_RendererInfo);
    table.Field("m_Lightmaps", m_Lightmaps);
    table.Field("m_LightmapsDir", m_LightmapsDir);
    table.Field("m_ShadowMasks", m_ShadowMasks);
    table.Field("m_LightInfo", m_LightInfo);
}

}  // namespace game
