/*
 * Rates a simulated device by feeding a world frames of chosen length and reading what
 * DeviceBenchmarker logs, shows, saves and tells its listeners. The scene's Boot machine enters
 * Rating at launch and again on an Again event, and the end of a run is recognised by its log
 * line. The save folder outlives the world, so launching again on it shows which ratings were
 * kept. A first run takes 10 seconds of game time and a second one 15.
 */
#include "game/foundation/device_benchmarker.h"

#include <functional>
#include <vector>

#include "engine/machine/state_machine.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "platform/save/temporary_folder.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Notes the rating each time it hears of the benchmark. One that `leaves` takes itself off the list again at
// once.
struct BenchmarkEar final : Component {
    std::vector<bool> heard;
    bool leaves = false;

    // Reads the rating at the moment of the call, so heard keeps the history of ratings and not
    // just the last one.
    void Hear() { heard.push_back(StaticContext::IsPowerfulDevice()); }
    void OnStart() override {
        DeviceBenchmarker::Instance->AssignBenchmarkListener(this, &BenchmarkEar::Hear);
        if (leaves) DeviceBenchmarker::Instance->RemoveBenchmarkListener(this, &BenchmarkEar::Hear);
    }
    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Field("leaves", leaves);
    }
};

// The game begins with a rating run, and each Again event leaves the rating state once more.
constexpr const char* kScene = R"(
- {name: Benchmark, DeviceBenchmarker: {text: Rate}}
- {name: Screen, Canvas: {}, children: [{name: Rate, Rectangle: {size: [100, 50]}, TextLabel: {text: "?"}}]}
- {name: Boot, StateMachine: {on: {Again: Rating}, states: {Rating: {do: [RunBenchmark: {}], then: Play}, Play: {}}}}
- {name: Ear, BenchmarkEar: {}}
- {name: Gone, BenchmarkEar: {leaves: true}}
)";

// At 1/60 s a frame this is about 33 seconds, more than twice the longest run, so reaching the
// limit means that no run is counting.
constexpr int kManyFrames = 2000;

// Each world is a launch on one save folder. The frames are of any length that a case needs.
class DeviceBenchmarkerTest : public WorldTest {
protected:
    DeviceBenchmarkerTest() {
        saveFolder = folder.Path();
        Launch();
    }

    // BenchmarkEar is registered before the scene that names it is loaded, and saveFolder must be
    // set before the call.
    void Launch() {
        NewWorld();
        Register<BenchmarkEar>();
        LoadScene(kScene);
        RunFrames(1);
    }

    void StartAnotherRun() { Find<StateMachine>("Boot").SendEvent("Again"); }

    // Frames of such a length that a run of `seconds` counts `frames` of them.
    static double FrameLengthFor(int frames, double seconds) { return seconds / (frames - 0.5); }

    // Runs frames of that length until one more run has ended; false if none does.
    [[nodiscard]] bool RunUntilARunEnds(double frameLength) {
        // Counts from the lines already logged, so the end of an earlier run is not taken for this
        // one.
        const int before = TimesLogged("benchmark ended");
        for (int frame = 0; frame < kManyFrames; ++frame) {
            World::Current().RunFrame(frameLength);
            if (TimesLogged("benchmark ended") > before) return true;
        }
        return false;
    }

    DeviceBenchmarker& Benchmarker() { return *DeviceBenchmarker::Instance; }
    const std::vector<bool>& Heard() { return Find<BenchmarkEar>("Ear").heard; }

    platform::TemporaryFolder folder;
};

TEST_F(DeviceBenchmarkerTest, EachRunRatesByItsAverageFrameRateAndOnlyAFinalRatingIsSaved) {
    // A first run needs an average of at least 55 to be powerful, a second one more than 55. A
    // weak first run is final and saved at once, while a powerful first run saves nothing and
    // leaves the decision to the second.
    struct Case {
        const char* what;
        bool isSecondRun;
        int frames;           // counted in the run
        const char* average;  // as logged
        const char* shown;    // rounded, halves to the even neighbour
        bool isPowerful;
        std::vector<std::string> saved;
    };
    const Case cases[] = {
        {"first run at 40", false, 400, "40", "40", false, {"Benchmarked=True", "IsPowerful=False"}},
        {"first run just under", false, 549, "54.9", "55", false, {"Benchmarked=True", "IsPowerful=False"}},
        {"first run at exactly 55", false, 550, "55", "55", true, {}},
        {"first run at 55.5", false, 555, "55.5", "56", true, {}},
        {"first run at 56.5", false, 565, "56.5", "56", true, {}},
        {"second run at exactly 55", true, 825, "55", "55", false, {"Benchmarked=True", "IsPowerful=False"}},
        {"second run just over", true, 826, "55.066666", "55", true, {"Benchmarked=True", "IsPowerful=True"}},
        {"second run at 60", true, 900, "60", "60", true, {"Benchmarked=True", "IsPowerful=True"}},
    };
    for (const auto& [what, isSecondRun, frames, average, shown, isPowerful, saved] : cases) {
        // A folder for each case keeps a final rating saved by one from stopping the runs of the
        // next.
        platform::TemporaryFolder itsOwn;
        saveFolder = itsOwn.Path();
        Launch();
        if (isSecondRun) {
            // A weak first run would be final, so this one averages 600 / 10 = 60 to let a second
            // follow.
            ASSERT_TRUE(RunUntilARunEnds(FrameLengthFor(600, 10))) << what;
            ASSERT_TRUE(StaticContext::IsPowerfulDevice()) << what;
            StartAnotherRun();
        }
        const double runLength = isSecondRun ? 15 : 10;
        // For 825 frames in 15 seconds a frame lasts 15 / 824.5 s: 824 of them fall just short of
        // 15 seconds and the 825th passes it, giving 825 / 15 = 55.
        ASSERT_TRUE(RunUntilARunEnds(FrameLengthFor(frames, runLength))) << what;

        const char* run = isSecondRun ? "Second" : "First";
        EXPECT_THAT(Entries(EntryKind::Log),
                    Contains(Text(run, " benchmark ended with avarage of ", average)))
            << what;
        EXPECT_EQ(Find<TextLabel>("Rate").text, shown) << what;
        EXPECT_EQ(StaticContext::IsPowerfulDevice(), isPowerful) << what;
        // Benchmarked goes with saving: an empty saved list means that the rating is still open.
        EXPECT_EQ(Benchmarker().Benchmarked, !saved.empty()) << what;
        EXPECT_THAT(Entries(EntryKind::Save), ElementsAreArray(saved)) << what;

        // The same folder again: a saved rating returns, while a powerful first run that was not
        // saved reads as not powerful.
        Launch();
        EXPECT_EQ(Benchmarker().Benchmarked, !saved.empty()) << what << " in the next launch";
        EXPECT_EQ(StaticContext::IsPowerfulDevice(), !saved.empty() && isPowerful)
            << what << " in the next launch";
    }
}

TEST_F(DeviceBenchmarkerTest, APowerfulFirstRunLeadsToALongerSecondRunAtTheNextExitAndThenToNone) {
    ASSERT_TRUE(RunUntilARunEnds(1.0 / 60));
    EXPECT_TRUE(Benchmarker().FirstBenchmarked);
    EXPECT_FALSE(Benchmarker().Benchmarked);
    EXPECT_THAT(Entries(EntryKind::Save), IsEmpty());

    StartAnotherRun();
    const double begun = Time().Now();
    ASSERT_TRUE(RunUntilARunEnds(1.0 / 60));
    EXPECT_NEAR(Time().Now() - begun, 15, 0.1);
    EXPECT_TRUE(Benchmarker().SecondBenchmarked);
    EXPECT_TRUE(Benchmarker().Benchmarked);
    EXPECT_THAT(Entries(EntryKind::Save), ElementsAre("Benchmarked=True", "IsPowerful=True"));

    StartAnotherRun();
    EXPECT_FALSE(RunUntilARunEnds(1.0 / 60)) << "the rating is final";
}

TEST_F(DeviceBenchmarkerTest, TheListenersHearTheRatingWhenARunEndsAndWhenASecondRunBegins) {
    struct Case {
        const char* what;
        std::function<void()> play;
        std::vector<bool> heard;  // the rating at each hearing
        std::vector<std::string> saved;
    };
    // A lone first run is heard once, at its end. A second run adds two hearings: at its
    // beginning, still with the first run's rating, and at its end with its own.
    const Case cases[] = {
        {"a weak device",
         [this] { ASSERT_TRUE(RunUntilARunEnds(1.0 / 30)); },
         {false},
         {"Benchmarked=True", "IsPowerful=False"}},
        {"a powerful device that the second run confirms",
         [this] {
             ASSERT_TRUE(RunUntilARunEnds(1.0 / 60));
             StartAnotherRun();
             ASSERT_TRUE(RunUntilARunEnds(1.0 / 60));
         },
         {true, true, true},
         {"Benchmarked=True", "IsPowerful=True"}},
        {"a powerful device that the second run finds weak",
         [this] {
             ASSERT_TRUE(RunUntilARunEnds(1.0 / 60));
             StartAnotherRun();
             ASSERT_TRUE(RunUntilARunEnds(1.0 / 40));
         },
         {true, true, false},
         {"Benchmarked=True", "IsPowerful=False"}},
        {"two runs side by side, the later one ending as the second",
         [this] {
             // One second in, the first run is still going, so the run begun here has no first
             // rating to announce at its start. That leaves two hearings, one for each end.
             RunSeconds(1);
             StartAnotherRun();
             ASSERT_TRUE(RunUntilARunEnds(1.0 / 60));
             ASSERT_TRUE(RunUntilARunEnds(1.0 / 60));
             EXPECT_EQ(TimesLogged("Second benchmark ended"), 1);
             StartAnotherRun();
             ASSERT_FALSE(RunUntilARunEnds(1.0 / 60));
         },
         {true, true},
         {"Benchmarked=True", "IsPowerful=True"}},
    };
    for (const auto& [what, play, heard, saved] : cases) {
        platform::TemporaryFolder itsOwn;
        saveFolder = itsOwn.Path();
        Launch();
        play();
        EXPECT_EQ(Heard(), heard) << what;
        // Gone took itself off the list in its OnStart, before a run had ended.
        EXPECT_THAT(Find<BenchmarkEar>("Gone").heard, IsEmpty()) << what;
        EXPECT_THAT(Entries(EntryKind::Save), ElementsAreArray(saved)) << what;
    }
}

TEST_F(DeviceBenchmarkerTest, ARunCountsGameTimeSoAPausedGameHoldsItBack) {
    // With scale 0 the 2000 frames add no game time, so neither an end nor a hearing may come.
    Time().SetScale(0);
    EXPECT_FALSE(RunUntilARunEnds(1.0 / 60));
    EXPECT_THAT(Heard(), IsEmpty());

    Time().SetScale(1);
    const double begun = Time().Now();
    ASSERT_TRUE(RunUntilARunEnds(1.0 / 60));
    EXPECT_NEAR(Time().Now() - begun, 10, 0.1);
    EXPECT_EQ(Heard().size(), 1u);
}

}  // namespace
}  // namespace game
