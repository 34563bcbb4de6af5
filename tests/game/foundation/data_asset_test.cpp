/*
 * Loads data assets from short texts and checks how the authored value, SerializedData, relates to
 * the run-time one that Data returns. Plain kinds such as BoolData hold two values, which enabling
 * and SetData bring into line, while lists and dictionaries share one. Dictionaries are also read
 * from key and value lists and written back to them, and content that names something unusable
 * must fail with a ContentError.
 */
#include "game/foundation/data_asset.h"

#include "engine/content/content.h"
#include "game/flow/market/int_item_dictionary.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using Pairs = std::vector<std::pair<int, int>>;

class DataAssetTest : public WorldTest {
protected:
    // The file name is the same every time, so a test calls NewWorld before it loads a second
    // asset this way.
    template <class T>
    T& LoadAsset(const std::string& text) {
        AddFile("data/asset.yaml", text);
        return Use<Content>().Load<T>("asset");
    }
};

TEST_F(DataAssetTest, ADictionaryIsRebuiltFromItsListsWithLaterKeysWinningAndTheSurplusIgnored) {
    // In the first case key 1 comes twice and its later value, 30, replaces 10. In the others the
    // lists differ in length, and the key 3 or the value 50 that has no partner is dropped.
    const struct {
        const char* lists;
        Pairs entries;
    } cases[] = {
        {"{keyData: [1, 2, 1], valueData: [10, 20, 30]}", {{1, 30}, {2, 20}}},
        {"{keyData: [1, 2, 3], valueData: [10, 20]}", {{1, 10}, {2, 20}}},
        {"{keyData: [4], valueData: [40, 50]}", {{4, 40}}},
    };
    for (const auto& [lists, entries] : cases) {
        NewWorld();
        KeyCodeIntDictionary& table =
            LoadAsset<IntDictionaryData>(Text("type: IntDictionaryData\nSerializedData: ", lists)).Data();
        EXPECT_EQ(Pairs(table.begin(), table.end()), entries) << lists;

        // Storing writes the entries back over the lists, so keys [1, 2, 1] come out as [1, 2]
        // with the values [30, 20].
        table.OnBeforeStoring();
        EXPECT_EQ(table.keyData.size(), entries.size()) << lists;
        EXPECT_EQ(table.valueData.size(), entries.size()) << lists;
        // A failed size check above does not end the test, so the loop also stops at the end of
        // keyData.
        for (size_t i = 0; i < entries.size() && i < table.keyData.size(); ++i) {
            EXPECT_EQ(std::pair(table.keyData[i], table.valueData[i]), entries[i]) << lists;
        }
    }
}

TEST_F(DataAssetTest, EnablingTakesTheAuthoredValueAndSetDataChangesBothForGood) {
    BoolData& flag = LoadAsset<BoolData>("type: BoolData\nSerializedData: true");
    EXPECT_TRUE(flag.Data());

    flag.SetData(false);
    EXPECT_FALSE(flag.Data());
    EXPECT_FALSE(flag.SerializedData);
    // Enabling copies the authored value again. Had SetData changed only the run-time one, the
    // flag would be true once more.
    flag.OnEnabled();
    EXPECT_FALSE(flag.Data());
}

TEST_F(DataAssetTest, TheRunTimeValueOfAReferenceKindIsTheAuthoredOne) {
    SceneObjectListData& dogs =
        LoadAsset<SceneObjectListData>("type: SceneObjectListData\nSerializedData: [bone]");
    // Data gives the authored list itself and not a copy, so the addition shows up in
    // SerializedData next to bone.
    dogs.Data().push_back(Use<Content>().Load<Template>("runner-dog"));
    ASSERT_EQ(dogs.SerializedData.size(), 2u);
    EXPECT_EQ(dogs.SerializedData[1]->Name(), "runner-dog");

    NewWorld();
    IntDictionaryData& coins =
        LoadAsset<IntDictionaryData>("type: IntDictionaryData\nSerializedData: {1: 50}");
    coins.Data().Set(2, 75);
    EXPECT_EQ(coins.SerializedData.size(), 2u);
    // Since both names mean one dictionary, enabling has no older value to return to, and the
    // entry for 2 stays.
    coins.OnEnabled();
    EXPECT_EQ(coins.Data().size(), 2u);
}

TEST_F(DataAssetTest, DictionariesOfIconsSpritesAndEventsLoadAndRefuseUnknownEvents) {
    AddFile("sprites/star.yaml", "size: [10, 10]");
    const auto& icons =
        LoadAsset<IntLevelIconDictionaryData>(
            "type: IntLevelIconDictionaryData\nSerializedData: {5: {Icon: star, Color: '#ff0000'}}")
            .Data();
    ASSERT_TRUE(icons.Contains(5));
    EXPECT_EQ(icons.At(5).Icon->Name(), "star");
    // The text gives no alpha, and the colour comes out opaque.
    EXPECT_EQ(icons.At(5).Color, (Color{1, 0, 0, 1}));

    NewWorld();
    AddFile("sprites/star.yaml", "size: [10, 10]");
    EXPECT_EQ(LoadAsset<IntSpriteDictionaryData>("type: IntSpriteDictionaryData\nSerializedData: {2: star}")
                  .Data()
                  .At(2)
                  ->Name(),
              "star");

    NewWorld();
    const auto& events = LoadAsset<StringEventDictionaryData>(
                             "type: StringEventDictionaryData\nSerializedData: {again: Revive}")
                             .Data();
    EXPECT_EQ(events.At("again").name, "Revive");
    // A second file name is used because this world has already loaded "asset".
    AddFile("data/other.yaml", "type: StringEventDictionaryData\nSerializedData: {again: Nonsense}");
    try {
        Use<Content>().Load<StringEventDictionaryData>("other");
        // Reached only if the load did not throw, which would otherwise pass unnoticed.
        ADD_FAILURE() << "an event that no machine knows was taken";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("unknown event \"Nonsense\""));
    }
}

// The cells are scene objects, which an asset cannot point to, so such a dictionary can be
// authored only as empty. A name given for key 1 must be refused while loading.
TEST_F(DataAssetTest, ADictionaryOfMarketCellsStartsEmptyAndCannotNameACell) {
    EXPECT_TRUE(LoadAsset<IntUIItemDictionaryData>("type: IntUIItemDictionaryData\nSerializedData: {}")
                    .Data()
                    .empty());

    AddFile("data/named.yaml", "type: IntUIItemDictionaryData\nSerializedData: {1: Cell}");
    try {
        Use<Content>().Load<IntUIItemDictionaryData>("named");
        ADD_FAILURE() << "an asset named a scene object";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("an asset cannot refer to a scene object"));
    }
}

}  // namespace
}  // namespace game
