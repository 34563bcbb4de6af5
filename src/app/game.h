// Engine, platform, game code and content put together. The program, playtest and the tests all run this.
#pragma once

#include <cstdint>
#include <filesystem>

#include "app/content_folder.h"
#include "engine/content/library.h"
#include "engine/content/type_registry.h"
#include "engine/scene/world.h"

namespace app {

struct GameOptions {
    std::filesystem::path contentFolder = DefaultContentFolder();
    // Without one, the save lives in memory and the settings are the defaults.
    std::filesystem::path saveFolder;
    // Whether a web address goes to the desktop's browser, or only to the log.
    bool launchesBrowser = false;
    uint64_t seed = 1;
    // Draws the zones, points and paths that help while making levels.
    bool markers = false;
    // They hear the journal from the first entry on.
    std::vector<engine::Journal::Reader> readers;
};

// Starts with an empty scene.
class Game {
public:
    explicit Game(const GameOptions& options);

    engine::World& World() { return world_; }
    engine::Library& Files() { return library_; }
    engine::TypeRegistry& Types() { return types_; }

    // The scene's runner, or nothing.
    engine::Ref<engine::SceneObject> FindRunner();
    // Where the runner is, as a pose entry of the journal: traces and the verbose log show how a run went.
    void RecordRunnerPose();

private:
    engine::Library library_;
    engine::TypeRegistry types_;
    engine::World world_;
};

}  // namespace app
