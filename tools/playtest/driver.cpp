#include "playtest/driver.h"

#include "app/console.h"
#include "engine/content/content.h"
#include "platform/settings.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

constexpr size_t kEntriesKept = 10'000;  // of each kind, so that a long run does not grow

auto Containing(std::string_view text) {
    return [text](const std::string& entry) { return entry.find(text) != entry.npos; };
}

}  // namespace

Driver::Driver(const Options& options) : options_(options), dice_(~options.game.seed) {
    if (options.game.saveFolder.empty()) options_.game.saveFolder = emptySave_.emplace().Path();
    if (!options.traceFile.empty()) trace_.emplace(options.traceFile);
    options_.game.readers.push_back(app::ConsoleReader(options.verbose));
    options_.game.readers.push_back([this](const JournalEntry& entry) { Hear(entry); });
    if (options.window) display_.emplace(app::Display::Mode::Shown);
    game_.emplace(options_.game);
}

void Driver::RunFrame() {
    ++frame_;
    if (options_.window && !display_->AwaitFrame(options_.framesPerSecond, app::Display::Input::Ignore)) {
        throw Failure("the window was closed");
    }
    game_->World().RunFrame(1.0 / options_.framesPerSecond);
    if (options_.window) display_->Show();
    if (frame_ % options_.framesPerSecond == 0) game_->RecordRunnerPose();
    RequireNoError();
}

void Driver::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double frames = std::round(seconds * options_.framesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::RequireNoError() const {
    if (!firstError_.empty()) throw Failure("the game logged an error: " + firstError_);
}

void Driver::Restart() {
    platform::Settings settings;
    settings = Use<platform::Settings>();
    game_.reset();
    untaken_.clear();
    game_.emplace(options_.game);
    Use<platform::Settings>() = settings;
}

void Driver::Finish() {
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

    std::deque<std::string>& entries = untaken_[entry.kind];
    entries.push_back(Text(entry.name, entry.value.empty() ? "" : "=", entry.value));
    if (entries.size() > kEntriesKept) entries.pop_front();
}

}  // namespace playtest
