/*
 * Owns the game under test, feeds it scenes, taps and frames, and records what its journal
 * reports. NewWorld builds the game and subscribes to the journal, and the other helpers work on
 * that game and those records. Both ways in which a world ends check the records for errors that
 * the test has not taken.
 */
#include "support/world_test.h"

#include "engine/content/content.h"

namespace engine {
namespace {

constexpr size_t kEntriesKeptWithoutGrowing = 4096;

MATCHER_P2(IsWithin, expected, tolerance, Text("is within ", tolerance, " of ", expected)) {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace

void PrintTo(Vec3 value, std::ostream* out) {
    *out << Text('(', value.x, ", ", value.y, ", ", value.z, ')');
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

WorldTest::~WorldTest() {
    // The game ends before the check, so that an error recorded during its teardown counts too.
    game_.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void WorldTest::NewWorld() {
    game_.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    entries_.clear();
    // Room enough that keeping the journal does not allocate in a test that counts allocations.
    entries_.reserve(kEntriesKeptWithoutGrowing);
    game_.emplace(app::GameOptions{.saveFolder = saveFolder});
    CurrentJournal().AddReader([this](const JournalEntry& entry) {
        entries_.emplace_back(entry.kind, Text(entry.name, entry.value.empty() ? "" : "=", entry.value));
    });
}

void WorldTest::AddFile(const std::string& path, std::string text) {
    game_->Files().AddText(path, std::move(text));
}

void WorldTest::LoadScene(std::string text) {
    AddFile("scenes/test.yaml", std::move(text));
    Use<Content>().LoadScene("test");
}

std::string WorldTest::Refusal(std::string scene) {
    // Only a ContentError counts as a refusal; any other exception passes through to the test.
    try {
        LoadScene(std::move(scene));
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

SceneObject& WorldTest::Find(std::string_view path) {
    const Ref<SceneObject> found = game_->World().Stage().FindBelow(path);
    if (!found) throw std::runtime_error(Text("the scene has no \"", path, '"'));
    return *found;
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) game_->World().RunFrame(1.0 / framesPerSecond);
}

void WorldTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

void WorldTest::RunSteps(int count) {
    // Counts steps, not frames, since a frame may pass without a step; a frame that runs several
    // can go beyond the target.
    const uint64_t last = Time().StepCount() + count;
    while (Time().StepCount() < last) RunFrames(1);
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds runs no frame, and one
    // that comes true in the last frame still counts.
    for (const double end = Time().RealNow() + seconds; !condition(); RunFrames(1)) {
        if (Time().RealNow() >= end) return false;
    }
    return true;
}

void WorldTest::Tap() {
    // Press and release both come before the frame, which therefore sees the whole tap at the
    // middle of the screen.
    Pointer().Press(Pointer().ScreenSize() / 2);
    Pointer().Release();
    RunFrames(1);
}

std::vector<std::string> WorldTest::Entries(EntryKind kind) const {
    std::vector<std::string> texts;
    for (const auto& [itsKind, text] : entries_) {
        if (itsKind == kind) texts.push_back(text);
    }
    return texts;
}

int WorldTest::TimesLogged(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(Entries(EntryKind::Log), contains));
}

std::vector<std::string> WorldTest::TakeErrors() {
    std::vector<std::string> errors = Entries(EntryKind::Error);
    // Only the errors are dropped: a second call returns just those logged since, and the other
    // kinds stay for Entries and TimesLogged.
    std::erase_if(entries_, [](const auto& entry) { return entry.first == EntryKind::Error; });
    return errors;
}

}  // namespace engine
