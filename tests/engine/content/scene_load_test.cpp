/*
 * Loads a scene in the background while another plays on, and checks the progress, the handover, a
 * refused scene and a load that is dropped. The fixture starts with Old and Kept, the latter
 * marked to outlive its scene, and runs a frame so that both have started. Witness components log
 * their moments, and Moments reads back those that are new since its last call.
 */
#include "engine/content/content.h"

#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Logs its moments as "name.moment".
struct Witness : Component {
    void Say(const char* moment) { Log(Object().Name(), '.', moment); }
    void OnWake() override { Say("wake"); }
    void OnStart() override { Say("start"); }
    void OnDestroyed() override { Say("end"); }
};

struct Crate : Component {};

class SceneLoadTest : public WorldTest {
protected:
    SceneLoadTest() {
        Register<Witness, Crate>();
        LoadScene("[{name: Old, Witness: {}}, {name: Kept, Witness: {}}]");
        Find("Kept").KeepAcrossScenes();
        RunFrames(1);
        // Enough components for several frames of reading.
        AddFile("scenes/next.yaml",
                "- {repeat: 300, name: 'Crate${i}', Crate: {}}\n- {name: New, Witness: {}}");
    }

    std::vector<std::string> Moments() {
        std::vector<std::string> moments;
        for (const std::string& line : Entries(EntryKind::Log)) {
            if (line.find('.') != line.npos) moments.push_back(line);
        }
        // The exchange stores the new count and gives back the old one: with 4 moments told and 7
        // logged, this returns the last 3. Earlier entries must stay in the log for the count to
        // hold.
        return {moments.begin() + static_cast<std::ptrdiff_t>(std::exchange(told_, moments.size())),
                moments.end()};
    }

private:
    size_t told_ = 0;
};

TEST_F(SceneLoadTest, ALoadBuildsOverSeveralFramesHoldsUntilAllowedThenReplacesTheSceneAndWakesIt) {
    // Skips what the fixture's own scene logged.
    Moments();
    const std::unique_ptr<SceneLoad> load = Use<Content>().StartLoading("next");
    load->allowSceneActivation = false;
    EXPECT_EQ(load->Progress(), 0);

    std::vector<float> progress;
    // The limit of 30 frames makes a load that stalls fail the checks below instead of hanging the
    // test.
    while (progress.size() < 30 && (progress.empty() || progress.back() < SceneLoad::kBuiltProgress)) {
        RunFrames(1);
        progress.push_back(load->Progress());
    }
    EXPECT_GE(progress.size(), 5u) << "built over a few frames";
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_FLOAT_EQ(progress.back(), SceneLoad::kBuiltProgress);

    RunFrames(20);
    EXPECT_FLOAT_EQ(load->Progress(), SceneLoad::kBuiltProgress);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(Moments().empty()) << "nothing of it wakes while it is held";
    EXPECT_EQ(World::Current().SceneName(), "test");

    load->allowSceneActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1);
    EXPECT_EQ(World::Current().SceneName(), "next");
    // Old ends before New wakes. Kept has no entry, as it neither ends nor wakes again.
    EXPECT_THAT(Moments(), ElementsAre("Old.end", "New.wake", "New.start"));
    EXPECT_TRUE(Find("Kept").IsActive());
    EXPECT_TRUE(Find("Crate299").IsActive());
}

TEST_F(SceneLoadTest, ARefusedSceneIsLoggedOnceAndTheOldOnePlaysOn) {
    AddFile("scenes/broken.yaml", "[{name: Broken, NoSuchPart: {}}]");
    const std::unique_ptr<SceneLoad> load = Use<Content>().StartLoading("broken");
    RunFrames(10);
    const std::vector<std::string> errors = TakeErrors();
    // One error over ten frames: the refusal is not repeated from frame to frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"broken\" cannot be loaded"));
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(Find("Old").IsActive());
}

TEST_F(SceneLoadTest, DroppingALoadCallsItOff) {
    // The load is gone before a frame has run. The 30 frames that follow are as many as the first
    // test allows for building the same scene.
    Use<Content>().StartLoading("next").reset();
    RunFrames(30);
    EXPECT_EQ(World::Current().SceneName(), "test");
    EXPECT_TRUE(Find("Old").IsActive());
}

TEST_F(SceneLoadTest, TheBuildListNamesScenesByTheirPlace) {
    AddFile("data/build.yaml", "scenes: [bootstrap, next]");
    EXPECT_EQ(Use<Content>().SceneAt(0), "bootstrap");
    EXPECT_EQ(Use<Content>().SceneAt(1), "next");
    // Two scenes are listed, so 2 is the first place past the end.
    EXPECT_THROW(Use<Content>().SceneAt(2), std::out_of_range);
    EXPECT_THROW(Use<Content>().SceneAt(-1), std::out_of_range);
}

}  // namespace
}  // namespace engine
