/*
 * Checks how PlacedLightmapData merges its own pictures into the SceneLighting shared by the scene
 * and points shapes at the resulting entries. A merge happens when the component wakes and again
 * at a sceneLoaded event while it is enabled, so merging must be repeatable without adding
 * duplicates. The tests load a scene, fire sceneLoaded themselves where a further merge is wanted,
 * and compare the shared list, the mode and the lights.
 */
#include "game/foundation/placed_lightmap_data.h"

#include "engine/content/content.h"
#include "engine/render/lightmaps.h"
#include "engine/render/shape.h"
#include "support/world_test.h"

namespace game {
namespace {

class PlacedLightmapDataTest : public WorldTest {
protected:
    // Empty files are enough here, since the tests compare pictures by name.
    PlacedLightmapDataTest() {
        for (const char* name : {"lm-a", "lm-b", "dir-a", "dir-b", "mask-a"})
            AddFile(Text("sprites/", name, ".yaml"), "{}");
    }

    Ref<Sprite> Picture(const char* name) { return &Use<Content>().Load<Sprite>(name); }
    SceneLighting& Lighting() { return Use<SceneLighting>(); }
    int IndexOf(std::string_view path) { return Find<Shape>(path).lightmapIndex; }
};

// The pictures that each light-map of the scene holds, as "colour/direction/mask" with "-" for none.
std::vector<std::string> Described(const std::vector<LightmapData>& lightmaps) {
    std::vector<std::string> described;
    const auto name = [](const Ref<Sprite>& picture) { return picture ? picture->Name() : std::string("-"); };
    for (const LightmapData& entry : lightmaps)
        described.push_back(name(entry.lightmapColor) + "/" + name(entry.lightmapDir) + "/" +
                            name(entry.shadowMask));
    return described;
}

TEST_F(PlacedLightmapDataTest, NewPicturesFollowTheSceneListAndShapesPointAtTheirEntries) {
    // The scene holds lm-a before the load, so the house's index 0 finds entry 0 and lm-b is added
    // as entry 1.
    Lighting().lightmaps = {{Picture("lm-a")}};
    LoadScene(R"(
- {name: Wall, Shape: {}}
- {name: Roof, Shape: {}}
- name: House
  PlacedLightmapData:
    m_RendererInfo:
      - {renderer: Wall, lightmapIndex: 1, lightmapOffsetScale: [0.5, 0.5, 0, 0.5]}
      - {renderer: Roof, lightmapIndex: 0}
    m_Lightmaps: [lm-a, lm-b]
    m_LightmapsDir: [dir-a]
    m_ShadowMasks: [mask-a, mask-a]
)");
    // The direction list is shorter, so no entry has one; the masks match one for one.
    EXPECT_THAT(Described(Lighting().lightmaps), testing::ElementsAre("lm-a/-/-", "lm-b/-/mask-a"));
    // One direction picture for two light-maps is not enough for the directional mode.
    EXPECT_EQ(Lighting().lightmapsMode, LightmapsMode::NonDirectional);
    EXPECT_EQ(IndexOf("Wall"), 1);
    EXPECT_EQ(IndexOf("Roof"), 0);
    EXPECT_EQ(Find<Shape>("Wall").lightmapScaleOffset, (std::array<float, 4>{0.5f, 0.5f, 0, 0.5f}));
}

TEST_F(PlacedLightmapDataTest, PicturesAlreadyInTheSceneAreReusedNotAddedAgain) {
    LoadScene(R"(
- {name: Wall, Shape: {}}
- {name: Shed, Shape: {}}
- name: House
  PlacedLightmapData:
    m_RendererInfo: [{renderer: Wall, lightmapIndex: 1}]
    m_Lightmaps: [lm-a, lm-b]
    m_LightmapsDir: [dir-a, dir-b]
- name: Garden
  PlacedLightmapData:
    m_RendererInfo: [{renderer: Shed, lightmapIndex: 0}]
    m_Lightmaps: [lm-b]
)");
    // Both woke and then heard the scene load: each merged twice.
    EXPECT_THAT(Described(Lighting().lightmaps), testing::ElementsAre("lm-a/dir-a/-", "lm-b/dir-b/-"));
    EXPECT_EQ(IndexOf("Wall"), 1);
    // In the garden's list lm-b has index 0 but in the scene's it is entry 1, so the index is
    // translated; the entry also keeps the dir-b that the house gave it.
    EXPECT_EQ(IndexOf("Shed"), 1);
    // The last merge decides the mode: the garden has no direction pictures.
    EXPECT_EQ(Lighting().lightmapsMode, LightmapsMode::NonDirectional);

    // With the garden out of the merging the house decides, and it has a direction picture for
    // both its light-maps.
    Find("Garden").Get<PlacedLightmapData>()->SetEnabled(false);
    World::Current().sceneLoaded.Invoke();
    EXPECT_EQ(Lighting().lightmapsMode, LightmapsMode::CombinedDirectional);
}

// A light keeps one entry however often it is merged, with the baking that the last merge gave it.
TEST_F(PlacedLightmapDataTest, ItsLightsAreMarkedBakedOnceEach) {
    LoadScene(R"(
- {name: Wall, Shape: {}}
- {name: Sun}
- {name: Lamp}
- name: House
  PlacedLightmapData:
    m_RendererInfo: [{renderer: Wall, lightmapIndex: 0}]
    m_Lightmaps: [lm-a]
    m_LightInfo: [{light: Sun, lightmapBaketype: 4, mixedLightingMode: 1}, {light: Lamp, lightmapBaketype: 2}]
)");
    // One more merge, after those of the load, must still leave two entries.
    World::Current().sceneLoaded.Invoke();
    const std::vector<LightBaking>& baked = Lighting().bakedLights;
    ASSERT_EQ(baked.size(), 2u);
    EXPECT_EQ(baked[0].light, Ref<SceneObject>(Find("Sun")));
    EXPECT_EQ(baked[0].lightmapBakeType, 4);
    EXPECT_EQ(baked[0].mixedLightingMode, 1);
    EXPECT_EQ(baked[1].light, Ref<SceneObject>(Find("Lamp")));
    EXPECT_EQ(baked[1].lightmapBakeType, 2);
    // The scene leaves out the lamp's mixedLightingMode, which then reads 0.
    EXPECT_EQ(baked[1].mixedLightingMode, 0);
}

TEST_F(PlacedLightmapDataTest, OnlyAnEnabledOneMergesAgainAfterASceneLoad) {
    LoadScene(R"(
- {name: Wall, Shape: {}}
- name: House
  PlacedLightmapData: {m_RendererInfo: [{renderer: Wall, lightmapIndex: 0}], m_Lightmaps: [lm-a]}
)");
    // An emptied list shows whether the event brought a merge: lm-a comes back while the component
    // is enabled, and nothing does once it is disabled.
    Lighting().lightmaps.clear();
    World::Current().sceneLoaded.Invoke();
    EXPECT_THAT(Described(Lighting().lightmaps), testing::ElementsAre("lm-a/-/-"));

    Find("House").Get<PlacedLightmapData>()->SetEnabled(false);
    Lighting().lightmaps.clear();
    World::Current().sceneLoaded.Invoke();
    EXPECT_THAT(Lighting().lightmaps, testing::IsEmpty());
}

TEST_F(PlacedLightmapDataTest, WithoutRendererInformationNothingChanges) {
    // This mode makes a merge visible: without direction pictures one would set NonDirectional.
    Lighting().lightmapsMode = LightmapsMode::CombinedDirectional;
    LoadScene("- {name: House, PlacedLightmapData: {m_Lightmaps: [lm-a, lm-b]}}");
    EXPECT_THAT(Lighting().lightmaps, testing::IsEmpty());
    EXPECT_EQ(Lighting().lightmapsMode, LightmapsMode::CombinedDirectional);
}

TEST_F(PlacedLightmapDataTest, AnIndexOutsideTheListIsAnErrorThatLeavesTheSceneListAlone) {
    LoadScene(R"(
- {name: Wall, Shape: {}}
- name: House
  PlacedLightmapData: {m_RendererInfo: [{renderer: Wall, lightmapIndex: 2}], m_Lightmaps: [lm-a]}
)");
    // Index 2 does not fit a list of one picture, and then lm-a is not added either: a bad index
    // rejects the whole merge, and the wall keeps -1.
    EXPECT_THAT(Lighting().lightmaps, testing::IsEmpty());
    EXPECT_EQ(IndexOf("Wall"), -1);
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::HasSubstr("lightmapIndex 2 is outside m_Lightmaps")));
}

}  // namespace
}  // namespace game
