/*
 * Checks how progress is saved and read back for market items, missions and upgrade ladders. A
 * test changes an asset, makes a new world on the same folder as if the game had been started
 * again, loads the asset anew and looks at what it remembers. Since the saved keys are built from
 * the asset's file name, loading under the same name is what joins the two launches. The world's
 * entries show what was written and in which order. The last two tests turn to lists and
 * dictionaries of assets and to the clips of a dog.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/content/content.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/market_data.h"
#include "game/foundation/mission_data.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/upgrade_data.h"
#include "platform/save/temporary_folder.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// A ladder of three steps; the top one has no icon.
constexpr const char* kLadder =
    "UpgradeItems: [{Cost: 100, Icon: star}, {Cost: 250, Icon: star}, {Cost: 600}]";

// Each world is a launch of the game on one save folder, kept in SQLite files.
class SavedDataTest : public WorldTest {
protected:
    SavedDataTest() {
        // The folder has to be set first, because the world made next is the one that keeps its
        // saves there.
        saveFolder = folder.Path();
        NewWorld();
    }

    // Loads data/NAME.yaml, which enables it.
    template <class T>
    T& LoadAsset(const std::string& name, const std::string& fields) {
        // The ladder's icons refer to the star sprite, so it is added before the load for
        // whichever asset is asked for.
        AddFile("data/" + name + ".yaml", fields);
        AddFile("sprites/star.yaml", "size: [10, 10]");
        return Use<Content>().Load<T>(name);
    }

    platform::TemporaryFolder folder;
};

TEST_F(SavedDataTest, EachAssetSavesUnderItsNameAndASuffixAtOnceAndReadsItBackInTheNextLaunch) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> saved;
        std::function<void()> expectAfterRestart;
    };
    // The change runs in the first launch, and its writes must match the list exactly and in
    // order. The last function runs in the second launch. An item that needs a video stays short
    // of completely unlocked after a plain Unlock, because its video key was never written.
    const Case cases[] = {
        {"a market item unlocked",
         [this] { LoadAsset<MarketItemData>("beagle", "needsRV: true").Unlock(); },
         {"beagle_IsUnlocked=True"},
         [this] {
             const auto& item = LoadAsset<MarketItemData>("beagle", "needsRV: true");
             EXPECT_TRUE(item.isUnlocked());
             EXPECT_FALSE(item.CompletelyUnlocked());
         }},
        {"a market item unlocked by a video: its video key first",
         [this] { LoadAsset<MarketItemData>("beagle", "needsRV: true").UnlockWithRV(); },
         {"beagle_RV=True", "beagle_IsUnlocked=True"},
         [this] {
             const auto& item = LoadAsset<MarketItemData>("beagle", "needsRV: true");
             EXPECT_TRUE(item.isUnlocked());
             EXPECT_TRUE(item.CompletelyUnlocked());
         }},
        {"an item without a video lock is completely unlocked for one launch only",
         [this] {
             // The video key is written here too, yet without needsRV in the fields the item no
             // longer counts as completely unlocked after the restart.
             auto& item = LoadAsset<MarketItemData>("cap", "Type: Outfit");
             item.UnlockWithRV();
             EXPECT_TRUE(item.CompletelyUnlocked());
         },
         {"cap_RV=True", "cap_IsUnlocked=True"},
         [this] {
             const auto& item = LoadAsset<MarketItemData>("cap", "Type: Outfit");
             EXPECT_TRUE(item.isUnlocked());
             EXPECT_FALSE(item.CompletelyUnlocked());
         }},
        {"a mission's stars",
         [this] {
             auto& mission = LoadAsset<MissionData>("level-3", "SceneIndex: 3");
             mission.SetStar(2);
             EXPECT_EQ(mission.Star(), 2);
         },
         {"level-3_Star=2"},
         [this] { EXPECT_EQ(LoadAsset<MissionData>("level-3", "SceneIndex: 3").Star(), 2); }},
        {"an upgrade",
         [this] { EXPECT_TRUE(LoadAsset<UpgradeableItemData>("bowl", kLadder).Upgrade()); },
         {"bowl_Index=1"},
         [this] { EXPECT_EQ(LoadAsset<UpgradeableItemData>("bowl", kLadder).GetIndex(), 1); }},
    };
    for (const Case& one : cases) {
        // A folder for each case keeps the keys of one from showing up in another, as the name
        // beagle is used twice.
        platform::TemporaryFolder itsOwn;
        saveFolder = itsOwn.Path();
        NewWorld();
        one.change();
        EXPECT_THAT(Entries(EntryKind::Save), ElementsAreArray(one.saved)) << one.what;

        NewWorld();
        one.expectAfterRestart();
        EXPECT_THAT(Entries(EntryKind::Save), IsEmpty()) << one.what << ": reading writes nothing";
    }
}

TEST_F(SavedDataTest, AFreshSaveHasEverythingLockedUnratedAndAtTheBottom) {
    const auto& dog = LoadAsset<MarketItemData>("beagle", "needsRV: true\ncoinPurchasable: true\nprice: 500");
    EXPECT_FALSE(dog.isUnlocked());
    EXPECT_FALSE(dog.CompletelyUnlocked());
    EXPECT_EQ(dog.ID(), 0);
    EXPECT_EQ(dog.Price(), 500);
    EXPECT_EQ(LoadAsset<MissionData>("level-1", "{}").Star(), 0);

    const auto& bowl = LoadAsset<UpgradeableItemData>("bowl", kLadder);
    EXPECT_EQ(bowl.GetIndex(), 0);
    EXPECT_TRUE(bowl.HasItem());
    // The cost is that of the next step, not of the one held: at index 0 it is the 250 of the
    // second entry.
    EXPECT_EQ(bowl.GetCost(), 250);
    EXPECT_THAT(Entries(EntryKind::Save), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Save.db")) << "nothing was written, so no file";
}

TEST_F(SavedDataTest, AnItemsIdentifierComesFromTheFileOfIdentifiersAlone) {
    // Two different numbers go into the two files, so the answer 7 shows which of them was read.
    SaveFile().Save(SaveKeys::ID("beagle"), 3);
    Use<platform::Storage>().NamedFile(SaveKeys::kItemIdFile).Save(SaveKeys::ID("beagle"), 7);

    NewWorld();
    EXPECT_EQ(LoadAsset<MarketItemData>("beagle", "{}").ID(), 7);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "ItemIDData.db"));
}

TEST_F(SavedDataTest, ARenamedItemLosesItsUnlockAndAnotherOfTheSameNameSharesIt) {
    LoadAsset<MarketItemData>("beagle", "marketName: Beagle").Unlock();

    NewWorld();
    // The key follows the file's name and not marketName: beagle-2 finds nothing under its own
    // name, while beagle keeps its unlock although its marketName has changed.
    EXPECT_FALSE(LoadAsset<MarketItemData>("beagle-2", "marketName: Beagle").isUnlocked());
    EXPECT_TRUE(LoadAsset<MarketItemData>("beagle", "marketName: Another").isUnlocked());
}

TEST_F(SavedDataTest, TheLadderStopsAtItsTopAndCopesWithAnySavedIndex) {
    struct Case {
        int savedIndex;
        bool hasItem;
        bool isUpgradeable;
        int cost;
    };
    // With three steps the indices run from 0 to 2, and -1 means nothing is owned yet, so its next
    // step is the first, at 100. At the top there is no next step and the cost is -1. Values off
    // the ladder, such as -7, behave like the top: owned and not upgradeable.
    const Case cases[] = {
        {-1, false, true, 100}, {0, true, true, 250},  {1, true, true, 600},
        {2, true, false, -1},   {-7, true, false, -1}, {std::numeric_limits<int>::max(), true, false, -1},
    };
    for (const auto& [savedIndex, hasItem, isUpgradeable, cost] : cases) {
        NewWorld();
        // The index is written straight to the save in one launch, since the asset itself could
        // not be brought to values such as -7.
        SaveFile().Save(SaveKeys::Index("bowl"), savedIndex);
        NewWorld();
        auto& bowl = LoadAsset<UpgradeableItemData>("bowl", kLadder);
        EXPECT_EQ(bowl.HasItem(), hasItem) << savedIndex;
        EXPECT_EQ(bowl.IsUpgradeable(), isUpgradeable) << savedIndex;
        EXPECT_EQ(bowl.GetCost(), cost) << savedIndex;
        EXPECT_EQ(bowl.Upgrade(), isUpgradeable) << savedIndex;
        // One is added only where the upgrade goes through, so the largest int is never increased,
        // which would overflow.
        EXPECT_EQ(bowl.GetIndex(), isUpgradeable ? savedIndex + 1 : savedIndex) << savedIndex;
    }
}

TEST_F(SavedDataTest, ClimbingTheLadderToItsTopSavesEachStepAndRefusesTheNext) {
    auto& bowl = LoadAsset<UpgradeableItemData>("bowl", kLadder);
    // The icon belongs to the next step, like the cost. At index 0 it is the star of the second
    // entry, and at index 1 it is the third entry's, which is missing and gets logged. At index 2
    // there is no entry to look at, so nothing more is logged.
    EXPECT_EQ(bowl.GetIcon()->Name(), "star");
    EXPECT_TRUE(bowl.Upgrade());
    EXPECT_EQ(bowl.GetIcon(), nullptr) << "the top step has no icon";
    EXPECT_EQ(TimesLogged("NULLL ICOOOOON"), 1);
    EXPECT_TRUE(bowl.Upgrade());

    EXPECT_EQ(bowl.GetIndex(), 2);
    EXPECT_FALSE(bowl.IsUpgradeable());
    EXPECT_EQ(bowl.GetCost(), -1);
    EXPECT_EQ(bowl.GetIcon(), nullptr);
    EXPECT_FALSE(bowl.Upgrade());
    // The refused third upgrade leaves no entry.
    EXPECT_THAT(Entries(EntryKind::Save), ElementsAre("bowl_Index=1", "bowl_Index=2"));
    EXPECT_EQ(TimesLogged("NULLL ICOOOOON"), 1) << "there is no step to have an icon";

    NewWorld();
    EXPECT_EQ(LoadAsset<UpgradeableItemData>("bowl", kLadder).GetIndex(), 2);
}

TEST_F(SavedDataTest, ADamagedSaveIsSetAsideAndTheGameStartsAfreshAndSavesAgain) {
    SaveFile().Save(SaveKeys::IsUnlocked("beagle"), true);
    SaveFile().Save(SaveKeys::Star("level-1"), 3);
    // A new world takes the place of the one that wrote the save before the file is overwritten
    // from outside.
    NewWorld();
    // The stream is a temporary, so the text is flushed and the file closed by the end of this
    // statement, before the next world reads it.
    std::ofstream(folder.Path() / "Save.db", std::ios::trunc) << "this is not a database, and never was";

    NewWorld();
    auto& dog = LoadAsset<MarketItemData>("beagle", "{}");
    EXPECT_FALSE(dog.isUnlocked());
    EXPECT_EQ(LoadAsset<MissionData>("level-1", "{}").Star(), 0);
    // Two assets were read from the damaged save, but the warning comes once.
    ASSERT_EQ(Entries(EntryKind::Warning).size(), 1u);
    EXPECT_THAT(Entries(EntryKind::Warning)[0], HasSubstr("is damaged"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Save.db.damaged-1"));

    dog.Unlock();
    NewWorld();
    EXPECT_TRUE(LoadAsset<MarketItemData>("beagle", "{}").isUnlocked());
    EXPECT_THAT(Entries(EntryKind::Warning), IsEmpty());
}

TEST_F(SavedDataTest, TheListsAndTheDictionaryOfItemsHoldTheirAssetsWithTheirProgress) {
    // The progress is made in a launch of its own, with bare assets. The lists below load assets
    // of the same names with fuller fields and must still find it.
    LoadAsset<MarketItemData>("collie", "{}").Unlock();
    LoadAsset<MissionData>("level-2", "{}").SetStar(1);

    NewWorld();
    // The lists name these files, so they have to be there before a list is loaded.
    AddFile("data/beagle.yaml", "marketName: Beagle");
    AddFile("data/collie.yaml", "marketName: Collie");
    AddFile("data/level-1.yaml", "SceneIndex: 1\nType: Forest");
    AddFile("data/level-2.yaml", "SceneIndex: 2\nType: Snow");
    AddFile("data/coins.yaml", "type: IntDictionaryData\nSerializedData: {1: 500, 2: 800}");
    const auto& dogs = LoadAsset<MarketItemListData>("dogs", "SerializedData: [beagle, collie]").Data();
    ASSERT_EQ(dogs.size(), 2u);
    EXPECT_FALSE(dogs[0]->isUnlocked());
    EXPECT_TRUE(dogs[1]->isUnlocked());

    const auto& missions =
        LoadAsset<MissionListData>("missions", "SerializedData: [level-1, level-2]\nLevelCoinTable: coins");
    ASSERT_EQ(missions.Data().size(), 2u);
    EXPECT_EQ(missions.Data()[1]->Type, MapType::Snow);
    EXPECT_EQ(missions.Data()[1]->Star(), 1);
    EXPECT_EQ(missions.LevelCoinTable->Data().At(2), 800);

    const auto& byLevel =
        LoadAsset<IntMarketItemDictionaryData>("unlocks", "SerializedData: {5: collie, 9: beagle}").Data();
    EXPECT_EQ(byLevel.At(5)->MarketName(), "Collie");
    EXPECT_EQ(byLevel.At(9).Pointer(), dogs[0].Pointer()) << "one asset, shared";
}

TEST_F(SavedDataTest, ADogsShowOffClipsFollowItsMotionAndAreGatheredOnce) {
    AddFile("animation/hop.yaml", "length: 0.5");
    AddFile("animation/sway.yaml", "length: 2");
    auto& item = LoadAsset<MarketItemData>("spotty", R"(
DogTimelineAnimations:
  HasTimelineAnimation: true
  DalmatianAnimations: {Jumping: hop, Eating: sway}
  DancingAnimations: {Jumping: hop, Dancing: sway}
)");
    using Names = std::vector<std::string>;
    const auto namesOf = [](const AnimationDictionary& clips) {
        Names names;
        for (const auto& [name, clip] : clips) names.push_back(name);
        return names;
    };
    // A clip left out of the fields keeps its place in the dictionary with a null value, which is
    // why Walking is listed though nobody set it. The Dancing field appears under the key Dance.
    const Names dalmatian{"Jumping", "Diging", "Walking", "Start Go To Sleep", "Eating"};
    const Names dancing{"Jumping", "Diging", "Walking", "Start Go To Sleep", "Dance"};
    struct Case {
        MotionType motion;
        bool hasTimelines;
        bool isDalmatian;
        bool isDancing;
        const Names& clips;
    };
    // Any motion but Dalmatian gets the dancing clips, SheepDog included. HasTimelineAnimation
    // turns both questions to false but does not change which clips are given, as the last case
    // shows.
    const Case cases[] = {
        {MotionType::SheepDog, true, false, false, dancing},
        {MotionType::Dalmatian, true, true, false, dalmatian},
        {MotionType::Dancing, true, false, true, dancing},
        {MotionType::Dalmatian, false, false, false, dalmatian},
    };
    DogTimelineS& show = item.DogTimelineAnimations;
    for (const auto& [motion, hasTimelines, isDalmatian, isDancing, clips] : cases) {
        show.MotionType = motion;
        show.HasTimelineAnimation = hasTimelines;
        EXPECT_EQ(show.IsDalmatian(), isDalmatian) << Text(motion);
        EXPECT_EQ(show.IsDancing(), isDancing) << Text(motion);
        EXPECT_EQ(namesOf(show.GetAnimations()), clips) << Text(motion);
    }

    const AnimationDictionary& first = show.DancingAnimations.GetAnimations();
    EXPECT_EQ(first.At("Dance")->Name(), "sway");
    EXPECT_EQ(first.At("Walking"), nullptr);
    // The loop above has already gathered these clips, so a field changed now no longer reaches
    // the dictionary: Dance remains sway although the field holds hop.
    show.DancingAnimations.Dancing = show.DancingAnimations.Jumping;
    EXPECT_EQ(&show.DancingAnimations.GetAnimations(), &first);
    EXPECT_EQ(first.At("Dance")->Name(), "sway") << "the clips are gathered once a run";
}

}  // namespace
}  // namespace game
