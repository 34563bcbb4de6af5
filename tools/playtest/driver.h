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
#include "playtest/trace.h"

namespace playtest {

struct Options {
    app::GameOptions game;
    int framesPerSecond = 60;
    std::filesystem::path traceFile;
    bool verbose = false;
    bool window = false;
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
    // Ends the game and begins a new one, with the same save and the same settings.
    void Restart();
    void Finish();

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

    Options options_;
    std::optional<platform::TemporaryFolder> emptySave_;
    std::optional<Trace> trace_;
    std::map<engine::EntryKind, std::deque<std::string>> untaken_;
    std::string firstError_;
    uint64_t frame_ = 0;
    engine::RandomNumbers dice_;
    engine::Ref<engine::SceneObject> runner_;
    std::vector<Shot> shots_;
    std::optional<app::Display> display_;
    std::optional<app::Game> game_;  // last: it may still log as it ends
};

}  // namespace playtest
