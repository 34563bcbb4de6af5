/*
 * Fills the current world with the local services, reading the settings file straight into the
 * Settings it provides. Paths are derived from the save folder, and each service is registered
 * under the interface by which others look it up.
 */
#include "platform/local/local_services.h"

#include "platform/local/local_ad_mediation.h"
#include "platform/local/local_network.h"
#include "platform/local/local_publisher.h"
#include "platform/local/settings_file.h"
#include "platform/save/file_storage.h"

namespace platform {

void ProvideLocalServices(const std::filesystem::path& saveFolder, bool launchesBrowser) {
    const auto file = [&saveFolder](const char* name) { return saveFolder.empty() ? "" : saveFolder / name; };

    engine::World& world = engine::World::Current();
    ReadSettingsFile(file("settings.yaml"), world.Provide<Settings>());
    world.Provide<Storage, FileStorage>(saveFolder);
    world.Provide<EventFile>(file("analytics.jsonl"));
    world.Provide<DesignAnalytics, LocalDesignAnalytics>();
    // The inner call provides the app events first, because the publisher keeps a reference to
    // them and initialises them.
    world.Provide<Publisher, LocalPublisher>(world.Provide<AppEvents, LocalAppEvents>());
    world.Provide<AdMediation, LocalAdMediation>();
    world.Provide<Reachability, LocalReachability>();
    world.Provide<Browser, LocalBrowser>(launchesBrowser);
}

}  // namespace platform
