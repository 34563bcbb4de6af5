// playtest: plays the game from a script. Exits 0 when every line held and no error was logged.
#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands.h"

namespace {

// The script is read whole before the driver exists, so a missing file or an unclosed quotation
// fails without a game being started. A ScriptEnd only cuts the lines short: Finish and the
// summary still follow. A Failure passes through to main and skips both.
void Play(const std::filesystem::path& script, const playtest::Options& options) {
    const std::vector<playtest::Line> lines = playtest::ReadScript(script);
    playtest::Driver driver(options);
    try {
        PerformAll(driver, lines);
    } catch (const playtest::ScriptEnd&) {
    }
    driver.Finish();
    std::cout << "Played " << driver.SecondsPlayed() << " s of game time\n";
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Options options;
    std::filesystem::path script;

    CLI::App arguments("Plays Zoomies from a script, on a virtual clock.", "playtest");
    arguments.add_option("SCRIPT", script, "The play script")->required();
    arguments.add_option("--save-dir", options.game.saveFolder, "Play on this save, not on a new empty one");
    arguments.add_option("--content", options.game.contentFolder, "Another content folder");
    arguments.add_option("--seed", options.game.seed, "Seed of the random numbers");
    // SecondsPlayed divides the frame count by this, so zero must not get in: 120 frames at 60 are
    // 2 s.
    arguments.add_option("--fps", options.framesPerSecond, "Frames per second")->check(CLI::Range(3, 1000));
    arguments.add_option("--trace", options.traceFile, "Write what happens to this file, as JSON lines");
    arguments.add_flag("--verbose", options.verbose, "Show the log as well as warnings and errors");
    arguments.add_flag("--markers", options.game.markers, "Draw the zones and paths of the set pieces");
    arguments.add_flag("--window", options.window, "Show the run in a window, at its real pace");
    arguments
        .add_option("--tap-shift", options.tapShift,
                    "Every `tap at` this many seconds before (negative) or after the runner passes its x")
        ->check(CLI::Range(-1.0, 1.0));
    arguments.add_flag("--no-taps", options.noTaps,
                       "Skip every `tap at`; `won within` then wants the level lost");
    arguments.add_flag("--watchdog", options.watchdog,
                       "Fail when the runner of a level falls for ever or stands stuck with no dog coming");
    // On --help or a bad argument this macro returns from main with CLI11's own exit code, before
    // anything is played.
    CLI11_PARSE(arguments, argc, argv);

    // Failure derives from std::exception, so a line that does not hold prints its message and
    // exits 1. ScriptEnd does not, which is why Play has to catch it.
    try {
        Play(script, options);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
