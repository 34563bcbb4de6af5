/*
 * Runs the game one frame at a time for a script and turns errors into Failures. Waiting goes
 * through RunUntil to RunFrame, which sends a due tap, steps the world, follows the runner and
 * then checks for errors. Journal entries arrive in Hear, which feeds the trace, the coin audit
 * and the queues that HasEntry and TakeEntry search. Hear only stores the first error;
 * RequireNoError throws it.
 */
#include "playtest/driver.h"

#include "app/console.h"
#include "engine/content/content.h"
#include "game/foundation/ui_manager.h"
#include "game/player/player.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

constexpr size_t kEntriesKept = 10'000;       // of each kind, so that a long run does not grow
constexpr uint64_t kRunnerSearchFrames = 30;  // between searches of a scene with no runner
// The runner's speed is taken over this long: frames that fall between physics steps see it stand still.
constexpr double kSpeedSeconds = 0.25;
// At 50 frames per second, a step of more than 1 metre counts as a warp.
constexpr float kWarpSpeed = 50;  // metres per second

auto Containing(std::string_view text) {
    return [text](const std::string& entry) { return entry.find(text) != entry.npos; };
}

}  // namespace

Driver::Driver(const Options& options) : options_(options), dice_(~options.game.seed) {
    // The path goes into options_, so that Restart opens the same folder again.
    if (options.game.saveFolder.empty()) options_.game.saveFolder = emptySave_.emplace().Path();
    if (!options.traceFile.empty()) trace_.emplace(options.traceFile);
    options_.game.readers.push_back(app::ConsoleReader(options.verbose));
    // The reader holds `this`, so the driver must stay at its address. It is added before the game
    // is made, so that entries from the game's start are heard too.
    options_.game.readers.push_back([this](const JournalEntry& entry) { Hear(entry); });
    if (options.window) display_.emplace(app::Display::Mode::Shown);
    if (options.watchdog) watchdog_.emplace();
    game_.emplace(options_.game);
}

void Driver::RunFrame() {
    ++frame_;
    if (options_.window && !display_->AwaitFrame(options_.framesPerSecond, app::Display::Input::Ignore)) {
        throw Failure("the window was closed");
    }
    // Only the front is looked at, so taps must be queued in the order they fall due; two due at
    // once go out in successive frames.
    if (!tapFrames_.empty() && tapFrames_.front() <= frame_) {
        tapFrames_.pop_front();
        Pointer().Press(Pointer().ScreenSize() / 2);
        Pointer().Release();
    }
    game_->World().RunFrame(1.0 / options_.framesPerSecond);
    const Ref<SceneObject> runner = WatchedRunner();
    Follow(runner);
    if (watchdog_) {
        watchdog_->Watch(game_->World().Stage(), runner,
                         static_cast<double>(frame_) / options_.framesPerSecond);
    }
    if (options_.window) display_->Show();
    // Called before the error check, so it also sees a frame that fails.
    if (options_.afterEachFrame) options_.afterEachFrame(*this);
    if (frame_ % options_.framesPerSecond == 0) game_->RecordRunnerPose();
    RequireNoError();
    // Without taps a level is meant to be lost: once it is, whatever the script goes on to expect of the run
    // no longer applies.
    if (options_.noTaps && LevelLost()) {
        ended_ = true;
        throw ScriptEnd{};
    }
}

bool Driver::LevelLost() const {
    if (!game::UIManager::Instance) return false;
    const Ref<game::UIAnimatable> fail = game::UIManager::Instance->GetView(game::View::Fail);
    return fail && fail->IsActive();
}

void Driver::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

// The condition is tested before the first frame and after the last: half a second at 60 frames
// per second is 30 frames and up to 31 tests. Zero seconds tests once and runs nothing.
bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double frames = std::round(seconds * options_.framesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::RequireNoError() const {
    if (!firstError_.empty()) throw Failure("the game logged an error: " + firstError_);
    if (auditingCoins_ && !coinAudit_.Fault().empty()) throw Failure(coinAudit_.Fault());
}

void Driver::AuditCoins() {
    // A second call must not rebase, as that would forget a fault already found.
    if (auditingCoins_) return;
    const std::optional<platform::KeyValueStore::Value> saved = platform::SaveFile().Read("Coin");
    const int* total = saved ? std::get_if<int>(&*saved) : nullptr;
    coinAudit_.Rebase(total ? *total : 0);
    auditingCoins_ = true;
}

void Driver::TapLater(double seconds) {
    // Half a second at 60 frames per second is 30 frames, so a call in frame 100 taps in frame
    // 131.
    const auto frames = static_cast<uint64_t>(std::max(0.0, std::round(seconds * options_.framesPerSecond)));
    // The frame that runs next sees a tap of this one; so the tap of the frame after `frames` more.
    tapFrames_.push_back(frame_ + 1 + frames);
}

Ref<SceneObject> Driver::WatchedRunner() {
    if (!runner_) {
        if (frame_ - searchFrame_ < kRunnerSearchFrames) return {};
        searchFrame_ = frame_;
    }
    return Runner();
}

void Driver::Follow(const Ref<SceneObject>& runner) {
    if (runner.Pointer() != trackedRunner_) runnerTrack_.clear();
    trackedRunner_ = runner.Pointer();
    if (!runner) return;
    // A dead runner's next move is a revive, and a move faster than any run is a warp: neither is speed.
    const Ref<game::Player> player = runner->Get<game::Player>();
    if (player && player->IsDead) return runnerTrack_.clear();
    const double now = static_cast<double>(frame_) / options_.framesPerSecond;
    const float x = runner->Position().x;
    if (!runnerTrack_.empty() &&
        std::abs(x - runnerTrack_.back().x) > kWarpSpeed * (now - runnerTrack_.back().time)) {
        runnerTrack_.clear();
    }
    // The loop below drops the oldest sample while the next one is old enough to span the time
    // alone. At 10 frames per second four samples stay, 0.3 s from first to last.
    runnerTrack_.push_back({now, x});
    while (runnerTrack_.size() > 2 && now - runnerTrack_[1].time >= kSpeedSeconds) runnerTrack_.pop_front();
}

// Signed, along x: from 10 to 12 in 0.25 s is 8. It is 0 until there are two samples, as just
// after a revive or a warp. Samples come from different frames, so the time between them is not
// zero.
double Driver::RunnerSpeed() const {
    if (runnerTrack_.size() < 2) return 0;
    const Sample &from = runnerTrack_.front(), &to = runnerTrack_.back();
    return (to.x - from.x) / (to.time - from.time);
}

void Driver::Restart() {
    platform::Settings settings;
    // Copied out before the old game goes and put back into the new one, so the ads and network
    // that the script set outlast the restart. The first error and the coin audit are kept as
    // well.
    settings = Use<platform::Settings>();
    game_.reset();
    untaken_.clear();
    tapFrames_.clear();
    if (watchdog_) watchdog_.emplace();
    game_.emplace(options_.game);
    Use<platform::Settings>() = settings;
}

void Driver::Finish() {
    // Closed first, so that an error logged while closing still counts.
    game_.reset();
    RequireNoError();
    if (trace_) trace_->Finish();
}

bool Driver::HasEntry(EntryKind kind, std::string_view text) const {
    const auto entries = untaken_.find(kind);
    return entries != untaken_.end() && std::ranges::any_of(entries->second, Containing(text));
}

bool Driver::TakeEntry(EntryKind kind, std::string_view text) {
    std::deque<std::string>& entries = untaken_[kind];
    const auto found = std::ranges::find_if(entries, Containing(text));
    const bool isThere = found != entries.end();
    // Everything older than the match goes with it, so successive waits match entries in order:
    // from a, b, c, taking b leaves c. Without a match the whole queue is emptied, and the next
    // try sees only newer entries.
    entries.erase(entries.begin(), isThere ? found + 1 : found);
    return isThere;
}

Ref<SceneObject> Driver::Runner() {
    if (!runner_) runner_ = game_->FindRunner();
    return runner_;
}

Picture Driver::Screenshot() {
    if (!display_) display_.emplace(app::Display::Mode::Hidden);
    return display_->Capture();
}

void Driver::SetScreenSize(Vec2 pixels) {
    Pointer().SetScreenSize(pixels);
    if (options_.window) display_->Resize(pixels);
}

void Driver::Hear(const JournalEntry& entry) {
    if (trace_) trace_->Write(frame_, entry);
    if (entry.kind == EntryKind::Error && firstError_.empty()) firstError_ = entry.name;
    coinAudit_.Hear(entry);

    std::deque<std::string>& entries = untaken_[entry.kind];
    // A name Coin with the value 5 is kept as `Coin=5`, so a script can search for either part or
    // both.
    entries.push_back(Text(entry.name, entry.value.empty() ? "" : "=", entry.value));
    if (entries.size() > kEntriesKept) entries.pop_front();
}

}  // namespace playtest
