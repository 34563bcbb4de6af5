#include "app/game.h"

#include "engine/content/content.h"
#include "engine/engine_types.h"
#include "game/game_types.h"
#include "platform/local/journal_vibrator.h"
#include "platform/local/local_services.h"

namespace app {

Game::Game(const GameOptions& options) : library_(options.contentFolder), world_(options.seed) {
    for (const auto& reader : options.readers) engine::CurrentJournal().AddReader(reader);
    engine::RegisterEngineTypes(types_);
    game::RegisterGameTypes(types_);
    world_.Provide<engine::Content>(library_, types_);
    world_.Provide<platform::Vibrator, platform::JournalVibrator>();
    platform::ProvideLocalServices(options.saveFolder, options.launchesBrowser);
}

}  // namespace app
