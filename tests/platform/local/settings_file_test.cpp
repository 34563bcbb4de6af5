/*
 * Checks how a YAML settings file is read into Settings: which values arrive, what a missing line
 * or file means, and how a mistake is reported. Each text is written into a temporary folder and
 * read over the one settings object of the fixture, which keeps its contents from one read to the
 * next.
 */
#include "platform/local/settings_file.h"

#include <fstream>

#include "platform/save/temporary_folder.h"
#include "support/world_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsFileTest : public engine::WorldTest {
protected:
    // Reads that text as the settings file over what `settings` holds.
    void Read(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which writes and closes
        // the file before it is read. It also replaces the text of an earlier call.
        std::ofstream(File()) << text;
        ReadSettingsFile(File(), settings);
    }
    std::filesystem::path File() const { return folder_.Path() / "settings.yaml"; }

    Settings settings;

private:
    TemporaryFolder folder_;
};

TEST_F(SettingsFileTest, EveryLineIsReadAndOneLeftOutKeepsItsDefault) {
    Read(R"(
privacyPolicyAddress: https://example.org/privacy
storePageAddress: https://example.org/store
ads: abandon
network: device
remote:
  Interstitials: 30
  EndLevel: 1
)");
    EXPECT_EQ(settings.privacyPolicyAddress, "https://example.org/privacy");
    EXPECT_EQ(settings.storePageAddress, "https://example.org/store");
    EXPECT_EQ(settings.ads, AdSupply::Abandon);
    EXPECT_EQ(settings.network, NetworkMode::Device);
    EXPECT_EQ(settings.remoteValues,
              (decltype(settings.remoteValues){{"EndLevel", 1}, {"Interstitials", 30}}));

    // The network was Device after the first read and is On after this one: a line left out brings
    // back the default, not the value read before.
    Read("ads: empty\n");
    EXPECT_EQ(settings.ads, AdSupply::Empty);
    EXPECT_EQ(settings.network, NetworkMode::On);
    EXPECT_EQ(settings.storePageAddress, Settings{}.storePageAddress);
    EXPECT_TRUE(settings.remoteValues.empty());
}

// A file with a mistake changes nothing: not even the lines above the mistake count, and the error names the
// file and the line.
TEST_F(SettingsFileTest, AFileWithAMistakeIsRefusedWholeWithItsPlaceAndTheSettingsStayAsTheyWere) {
    const struct {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"ads: empty\nnetwork: sometimes\n", 2, "sometimes"},
        {"ads: empty\nremote:\n  EndLevel: soon\n", 3, "soon"},
        {"ads: empty\nstore: https://example.org\n", 2, "store"},
        {"ads: [fill]\n", 1, "a list"},
        {"ads: empty\nremote: [1, 2]\n", 2, ""},
        {"ads: empty\n  network: off\n", 2, "not valid YAML"},
    };
    for (const auto& [text, line, says] : cases) {
        settings = Settings{};
        // Five of the six files ask for Empty on their first line, so a file applied up to its
        // mistake would show as a lost Fail.
        settings.ads = AdSupply::Fail;
        settings.remoteValues["EndLevel"] = 1;
        Read(text);
        EXPECT_EQ(settings.ads, AdSupply::Fail) << text;
        EXPECT_EQ(settings.remoteValues.size(), 1u) << text;
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(File().string() + ":" + std::to_string(line)),
                                      HasSubstr(says), HasSubstr("The default settings are used"))))
            << text;
    }
}

TEST_F(SettingsFileTest, NoFileChangesNothingAndSaysNothing) {
    // Off is not the default, so it shows that a missing file leaves the settings alone, while a
    // file without this line would bring back On.
    settings.network = NetworkMode::Off;
    ReadSettingsFile(File(), settings);
    ReadSettingsFile("", settings);
    EXPECT_EQ(settings.network, NetworkMode::Off);
}

}  // namespace
}  // namespace platform
