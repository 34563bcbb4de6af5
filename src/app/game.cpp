/*
 * Assembles a game from its options: readers first, then types, then the services of the world,
 * and the local ones last. The other methods look up the runner in the current scene and report
 * where it is.
 */
#include "app/game.h"

#include "engine/content/content.h"
#include "engine/engine_types.h"
#include "engine/render/markers.h"
#include "game/game_types.h"
#include "platform/local/journal_vibrator.h"
#include "platform/local/local_services.h"

namespace app {

Game::Game(const GameOptions& options) : library_(options.contentFolder), world_(options.seed) {
    // Added before anything else here, so that the readers also hear what the steps below record.
    for (const auto& reader : options.readers) engine::CurrentJournal().AddReader(reader);
    engine::RegisterEngineTypes(types_);
    game::RegisterGameTypes(types_);
    world_.Provide<engine::Content>(library_, types_);
    world_.Provide<engine::Markers>().shown = options.markers;
    world_.Provide<platform::Vibrator, platform::JournalVibrator>();
    platform::ProvideLocalServices(options.saveFolder, options.launchesBrowser);
}

// Searches the whole stage on each call; the first component that is a "Player" decides.
engine::Ref<engine::SceneObject> Game::FindRunner() {
    for (const engine::Ref<engine::Component>& component : world_.Stage().GetAllBelow<engine::Component>()) {
        if (types_.IsA(*component, "Player")) return component->Object();
    }
    return {};
}

void Game::RecordRunnerPose() {
    const engine::Ref<engine::SceneObject> runner = FindRunner();
    // A scene without a runner records nothing.
    if (!runner) return;
    const engine::Vec3 at = runner->Position();
    engine::Record(engine::EntryKind::Pose, runner->Name(), engine::Text(at.x, ' ', at.y, ' ', at.z));
}

}  // namespace app
