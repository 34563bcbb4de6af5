#include "platform/local/local_analytics.h"

#include <fstream>
#include <string>

#include "platform/save/temporary_folder.h"
#include "support/world_test.h"

namespace platform {
namespace {

using EventFileTest = engine::WorldTest;

int LinesIn(const std::filesystem::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) lines += line.starts_with('{') && line.ends_with('}');
    return lines;
}

// A file that would grow past its limit takes the place of the one before it, so the two hold the latest
// events and the folder never more than twice the limit.
TEST_F(EventFileTest, AFullFileBecomesTheOldOneAndTheOneBeforeItGoes) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "analytics.jsonl";
    const std::filesystem::path old = folder.Path() / "analytics.old.jsonl";
    EventFile events(file);
    const EventParameters parameters{{"level", 3}, {"placement", std::string(60, 'x')}};

    // How many events it takes until the file starts anew.
    const auto appendUntilItStartsAnew = [&] {
        int appended = 0;
        for (uintmax_t size = 0;; ++appended) {
            events.Append("app events", "level_start", parameters);
            const uintmax_t now = std::filesystem::file_size(file);
            if (now < size) return appended;
            size = now;
        }
    };
    const int firstFile = appendUntilItStartsAnew();
    EXPECT_EQ(LinesIn(old), firstFile);
    EXPECT_EQ(LinesIn(file), 1);
    EXPECT_LE(std::filesystem::file_size(old), EventFile::kSizeLimit);
    EXPECT_GT(std::filesystem::file_size(old), EventFile::kSizeLimit - 200);

    // The second time, the first file's events are gone.
    EXPECT_EQ(appendUntilItStartsAnew(), firstFile - 1) << "after the one event already there";
    EXPECT_EQ(LinesIn(old), firstFile);
    EXPECT_EQ(LinesIn(file), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
}  // namespace platform
