/*
 * Checks what reaches the disk when two games share a save folder, when a game ends, and when the
 * disk is full. The fixture's world holds the folder as the first game, the tests write through it
 * or through a FileStorage of their own, and a fresh read of Save.db is compared with what the
 * game holds in memory.
 */
#include "platform/save/file_storage.h"

#include "platform/save/temporary_folder.h"
#include "support/full_disk.h"
#include "support/world_test.h"

namespace platform {
namespace {

using engine::EntryKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using Value = KeyValueStore::Value;

// The world is the first game on the folder; a FileStorage of the test's own is a second one.
class FileStorageTest : public engine::WorldTest {
protected:
    FileStorageTest() {
        saveFolder = folder.Path();
        // The world takes up its folder when it is made, so saveFolder has to be set first.
        NewWorld();
    }

    // What the next launch finds in Save.db.
    Database::Entries OnDisk() { return Database(folder.Path() / "Save.db").ReadAll(); }

    TemporaryFolder folder;
};

TEST_F(FileStorageTest, ASecondGameOnTheFolderStartsFromItsProgressSaysSoAndWritesNothing) {
    SaveFile().Write("Coin", 500);
    {
        FileStorage second(folder.Path());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Another copy of the game is using")));
        EXPECT_EQ(second.SaveFile().Read("Coin"), Value(500));
        second.SaveFile().Transaction([&] {
            second.SaveFile().Write("Coin", 100);
            second.SaveFile().Write("dog-beagle_RV", true);
        });
        second.Preferences().Write("Music", false);
        EXPECT_EQ(second.SaveFile().Read("Coin"), Value(100)) << "its own run goes on in memory";
        EXPECT_THAT(TakeErrors(), IsEmpty()) << "said once";

        SaveFile().Write("Level", 3);
        EXPECT_THAT(OnDisk(), UnorderedElementsAre(Pair("Coin", Value(500)), Pair("Level", Value(3))));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Preferences.db"));
    }
}

TEST_F(FileStorageTest, TheFolderIsFreeOnceItsGameIsGone) {
    SaveFile().Write("Coin", 500);
    // With the folder cleared, the new world does not take it again, and the old world, which held
    // it, is gone.
    saveFolder.clear();
    NewWorld();
    FileStorage next(folder.Path());
    next.SaveFile().Write("Coin", 600);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("Coin", Value(600))));
}

TEST_F(FileStorageTest, AFullDiskIsReportedOnceThePlayGoesOnAndTheNextWriteWithRoomCarriesWhatWasLost) {
    SaveFile().Write("Coin", 500);
    {
        // Writes fail until the end of this block. Memory goes on to Coin 400 and Level 2, while
        // the disk keeps 500.
        engine::FullDisk full;
        SaveFile().Write("Coin", 900);
        SaveFile().Transaction([] {
            SaveFile().Write("Coin", 400);
            SaveFile().Write("dog-beagle_RV", true);
        });
        SaveFile().Write("Level", 2);
        EXPECT_EQ(SaveFile().Read("Coin"), Value(400));
        EXPECT_EQ(SaveFile().Read("dog-beagle_RV"), Value(true));
    }
    const std::vector<std::string> errors = TakeErrors();
    // This has to end the test on failure, since the next line reads errors[0]. One error stands
    // for all three failed writes.
    ASSERT_THAT(errors, ElementsAre(HasSubstr("Cannot save to")));
    EXPECT_THAT(errors[0], HasSubstr("new progress is lost when the game ends"));
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("Coin", Value(500)))) << "what was saved before is untouched";

    // This write carries the changes that failed before along with its own key: Coin arrives as
    // 400 and the dog entry as true. The 900 and the Level of 2 were replaced in memory and never
    // reach the disk.
    SaveFile().Write("Level", 3);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(OnDisk(), UnorderedElementsAre(Pair("Coin", Value(400)), Pair("dog-beagle_RV", Value(true)),
                                               Pair("Level", Value(3))));
}

}  // namespace
}  // namespace platform
