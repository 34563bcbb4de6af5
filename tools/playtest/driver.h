// Runs the game on a virtual clock, and watches what it does.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/game.h"
#include "platform/save/temporary_folder.h"
#include "playtest/coin_audit.h"
#include "playtest/trace.h"
#include "playtest/watchdog.h"

namespace playtest {

class Driver;

struct Options {
    app::GameOptions game;
    int framesPerSecond = 60;
    std::filesystem::path traceFile;
    bool verbose = false;
    bool window = false;
    // Seconds by which every `tap at` comes before (negative) or after the moment the runner passes its x.
    double tapShift = 0;
    // `tap at` does nothing, and `won within` wants the level lost.
    bool noTaps = false;
    // Fails the run when the runner of a level falls for ever or stands stuck.
    bool watchdog = false;
    // Called at the end of every frame that the game has run: to draw each one, say.
    std::function<void(Driver&)> afterEachFrame;
};

class Driver {
public:
    explicit Driver(const Options& options);

    // An error that the game logs ends the run with a Failure, at the end of its frame.
    void RunFrame();
    void RunSeconds(double seconds);
    // False when the time runs out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    // After each line, for errors logged outside any frame.
    void RequireNoError() const;
    // From now on, every change of the saved coin total that the journal does not explain fails the run.
    void AuditCoins();
    // Ends the game and begins a new one, with the same save and the same settings.
    void Restart();
    void Finish();
    // On the virtual clock, since the game began.
    double SecondsPlayed() const { return static_cast<double>(frame_) / options_.framesPerSecond; }

    const Options& Settings() const { return options_; }
    app::Game& Game() { return *game_; }
    // The runner's speed along x over the last moments, in metres per second; 0 before it has been seen.
    double RunnerSpeed() const;
    // A tap in the middle of the screen that many seconds from now, while the script goes on.
    void TapLater(double seconds);
    // The script ends at this line, and has held.
    void EndScript() { ended_ = true; }
    bool Ended() const { return ended_; }
    // The level's fail screen is up.
    bool LevelLost() const;

    // Whether an entry of that kind, as "name" or "name=value", contains the text. Only entries after the
    // last one taken of that kind count, so that a script can follow a sequence.
    bool HasEntry(engine::EntryKind kind, std::string_view text) const;
    bool TakeEntry(engine::EntryKind kind, std::string_view text);

    // The object of the scene's first Player; empty when there is none.
    engine::Ref<engine::SceneObject> Runner();
    // For the script's own choices, apart from the game's.
    engine::RandomNumbers& Dice() { return dice_; }

    engine::Picture Screenshot();
    // A screenshot, and where the runner stood in it: viewport points, from 0 to 1 from the bottom left.
    struct Shot {
        engine::Picture picture;
        std::optional<engine::Vec2> runner;
    };
    // Every screenshot of this run so far, for a sheet of them.
    std::vector<Shot>& Shots() { return shots_; }
    void SetScreenSize(engine::Vec2 pixels);

private:
    void Hear(const engine::JournalEntry& entry);
    // The runner once the game has one, looked for now and then until then: a search is long.
    engine::Ref<engine::SceneObject> WatchedRunner();
    void Follow(const engine::Ref<engine::SceneObject>& runner);

    Options options_;
    std::optional<platform::TemporaryFolder> emptySave_;
    std::optional<Trace> trace_;
    std::map<engine::EntryKind, std::deque<std::string>> untaken_;
    std::string firstError_;
    uint64_t frame_ = 0;
    engine::RandomNumbers dice_;
    engine::Ref<engine::SceneObject> runner_;
    std::vector<Shot> shots_;
    std::deque<uint64_t> tapFrames_;  // of the taps still to come, in order
    std::optional<Watchdog> watchdog_;
    // Hears the journal from the start, so that it knows the payout before the audit begins.
    CoinAudit coinAudit_{0};
    bool auditingCoins_ = false;
    uint64_t searchFrame_ = 0;  // when a runner that was not there was last looked for
    struct Sample {
        double time;
        float x;
    };
    std::deque<Sample> runnerTrack_;  // the runner's x in the frames of the last moments
    const engine::SceneObject* trackedRunner_ = nullptr;
    bool ended_ = false;
    std::optional<app::Display> display_;
    std::optional<app::Game> game_;  // last: it may still log as it ends
};

}  // namespace playtest
