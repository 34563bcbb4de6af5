/*
 * Checks where the save folder lies by default, and how the stores act when a file cannot be read
 * or a value has an unexpected type. The folder is worked out from two environment variables,
 * which a small guard object sets for one case and then puts back. The other tests save and load
 * through typed keys and compare the results with the errors and warnings logged.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/save/file_storage.h"
#include "platform/save/temporary_folder.h"
#include "support/world_test.h"

namespace platform {
namespace {

using engine::EntryKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Sets an environment variable, or unsets it, for the life of the object.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        // The old value is copied, because the text behind getenv's pointer may change once the
        // variable is set.
        if (const char* was = std::getenv(name)) was_ = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { was_ ? setenv(name_, was_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    // Holds nothing if the variable was not set, which tells the destructor to unset it again.
    std::optional<std::string> was_;
};

TEST(SaveFolderTest, TheDefaultIsUnderTheDataHomeElseUnderHomeAndOnlyAnAbsolutePathCounts) {
    const struct {
        const char* dataHome;
        const char* home;
        const char* folder;  // none: refused
    } cases[] = {
        {"/data", "/home/ada", "/data/zoomies"},
        {nullptr, "/home/ada", "/home/ada/.local/share/zoomies"},
        {"", "/home/ada", "/home/ada/.local/share/zoomies"},
        {"data", "/home/ada", "/home/ada/.local/share/zoomies"},
        {"/data", nullptr, "/data/zoomies"},
        {nullptr, nullptr, nullptr},
        {"data", "home/ada", nullptr},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        // Both guards end with each pass of the loop, so every case starts from the environment of
        // the test run.
        const Environment data("XDG_DATA_HOME", dataHome), user("HOME", home);
        // A null pointer must not be made into a std::string, so an unset variable is shown as
        // (none).
        const std::string given =
            std::string(dataHome ? dataHome : "(none)") + ", " + (home ? home : "(none)");
        if (folder) {
            EXPECT_EQ(DefaultSaveFolder(), folder) << given;
        } else {
            EXPECT_THROW(DefaultSaveFolder(), std::runtime_error) << given;
        }
    }
}

using SaveFileTest = engine::WorldTest;

// A name too long for the file system: no lock can be made there and no file read. The game says so for each
// file once, plays on from memory, and writes nothing there.
TEST_F(SaveFileTest, AFolderThatCannotBeReadIsReportedAndTheGameKeepsItsValuesInMemory) {
    TemporaryFolder folder;
    const std::filesystem::path unusable = folder.Path() / std::string(300, 'z');
    FileStorage storage(unusable);
    const SaveKey<int> coins{"Coin", 0};
    storage.SaveFile().Save(coins, 40);
    storage.SaveFile().Save(coins, 50);
    EXPECT_EQ(storage.SaveFile().Load(coins), 50);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Cannot read"), HasSubstr("Save.db"),
                                                HasSubstr("this run is not saved"))));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SaveFileTest, AValueOfAnotherTypeReadsAsMissingWithAWarning) {
    FileStore store{std::filesystem::path()};
    store.Write("Coin", std::string("lots"));
    EXPECT_EQ(store.Load(SaveKey<int>{"Coin", 7}), 7);
    // The read as a number leaves the stored text as it was, so it can still be read under its own
    // type.
    EXPECT_EQ(store.Load(SaveKey<std::string>{"Coin", ""}), "lots");
    EXPECT_THAT(Entries(EntryKind::Warning), ElementsAre(HasSubstr("\"Coin\" has the wrong type; using 7")));
    EXPECT_FALSE(store.Load(SaveKey<bool>{"Missing", false}));
    // Entries() does not take the lines out of the log, so the one counted here is still the
    // warning about Coin.
    EXPECT_THAT(Entries(EntryKind::Warning), testing::SizeIs(1)) << "a missing key is no warning";
}

}  // namespace
}  // namespace platform
