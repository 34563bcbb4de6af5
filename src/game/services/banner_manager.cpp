/*
 * Decides whether this device gets a banner and carries it from the request to the screen. The
 * path runs from the device's rating through SetBanner to the publisher's readiness, then to the
 * load and OnBannerLoaded. The rating is checked again at the end, because it can change while the
 * banner loads.
 */
#include "game/services/banner_manager.h"

#include "game/foundation/device_benchmarker.h"
#include "game/foundation/static_context.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/browser.h"
#include "platform/publisher.h"
#include "platform/settings.h"

namespace game {
namespace {

platform::AdMediation& Ads() {
    return Use<platform::AdMediation>();
}

}  // namespace

void BannerManager::OnStart() {
    if (DeviceBenchmarker::Instance->Benchmarked) return SetBanner();
    DeviceBenchmarker::Instance->AssignBenchmarkListener(this, &BannerManager::SetBanner);
}

void BannerManager::SetBanner() {
    if (!StaticContext::IsPowerfulDevice()) {
        // A banner that is still loading is not touched here; OnBannerLoaded destroys it when it
        // arrives.
        if (bannerAvailable) Ads().DestroyBanner();
        bannerAvailable = false;
        return;
    }
    platform::Publisher& publisher = Use<platform::Publisher>();
    if (publisher.IsReady()) return DelayedBannerActivator();
    // Repeated ratings may add this handler more than once, which the exchange in
    // DelayedBannerActivator makes harmless.
    publisher.onReady.Add(this, &BannerManager::DelayedBannerActivator);
}

// A rating may be told more than once, and each time would otherwise load a banner of its own.
void BannerManager::DelayedBannerActivator() {
    if (std::exchange(bannerRequested, true)) return;
    Ads().LoadBanner();
    Ads().onBannerLoaded.Add(this, &BannerManager::OnBannerLoaded);
}

void BannerManager::OnBannerLoaded() {
    // The device may have been rated down since the request. Returning here leaves bannerAvailable
    // false and sends no event.
    if (!StaticContext::IsPowerfulDevice()) return Ads().DestroyBanner();
    bannerAvailable = true;
    if (platform::AppEvents& appEvents = Use<platform::AppEvents>(); appEvents.IsInitialized()) {
        Log("App event : BannerAvailable");
        appEvents.LogEvent("BannerAvailable");
    }
    // A hide that was asked for while the banner was loading wins.
    if (HideWanted) Ads().HideBanner();
}

void BannerManager::PrivacyPolicy() {
    Use<platform::Browser>().Open(Use<platform::Settings>().privacyPolicyAddress);
}

void BannerManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.State("BannerAvailable", bannerAvailable);
    table.State("HideWanted", HideWanted);
    table.Operation("PrivacyPolicy", this, &BannerManager::PrivacyPolicy);
}

}  // namespace game
