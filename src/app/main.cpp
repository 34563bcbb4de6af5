// zoomies: the game, in a window.
#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <random>

#include "app/console.h"
#include "app/display.h"
#include "app/game.h"
#include "engine/audio/openal_output.h"
#include "engine/content/content.h"
#include "platform/save/file_storage.h"

namespace {

void Play(app::GameOptions options, const std::string& scene) {
    // First, so that nothing else is said or touched on a machine that cannot show the game.
    app::Display display(app::Display::Mode::Shown);
    // The player's progress is kept between runs.
    if (options.saveFolder.empty()) options.saveFolder = platform::DefaultSaveFolder();
    app::Game game(options);
    engine::Time().SetWallSource(std::chrono::system_clock::now);
    // Without a sound card the game plays on in silence.
    engine::Use<engine::Soundscape>().SetOutput(engine::OpenAlOutput::OpenDefault());
    engine::Use<engine::Content>().LoadScene(scene);

    while (const auto seconds =
               display.AwaitFrame(engine::Time().TargetFrameRate(), app::Display::Input::Deliver)) {
        const double before = engine::Time().RealNow();
        game.World().RunFrame(*seconds);
        if (std::floor(engine::Time().RealNow()) > std::floor(before)) game.RecordRunnerPose();
        display.Show();
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::GameOptions options;
    options.seed = std::random_device()();
    // The store and privacy pages open in the desktop's browser; playtest only records them.
    options.launchesBrowser = true;
    std::string scene = "boot";
    bool verbose = false;

    CLI::App arguments("Zoomies: the dog runs by itself. Click, tap or press the space bar to jump.",
                       "zoomies");
    arguments.add_option("--content", options.contentFolder, "Another content folder");
    arguments.add_option("--save-dir", options.saveFolder,
                         "Keep the save here, not under $XDG_DATA_HOME/zoomies");
    arguments.add_option("--scene", scene, "The scene to start with");
    arguments.add_option("--seed", options.seed, "Seed of the random numbers");
    arguments.add_flag("--markers", options.markers, "Draw the zones and paths of the set pieces");
    arguments.add_flag("--verbose", verbose, "Show the log as well as warnings and errors");
    CLI11_PARSE(arguments, argc, argv);
    options.readers.push_back(app::ConsoleReader(verbose));

    try {
        Play(options, scene);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "zoomies: " << failure.what() << '\n';
        return 1;
    }
}
