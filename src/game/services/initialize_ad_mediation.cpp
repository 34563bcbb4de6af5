/*
 * Connects the ad mediation service to the state machine. Once the publisher is ready,
 * OnVantorReady registers the callbacks, publishes the first availability, takes over the remote
 * settings and asks for the first interstitial. From then on each callback is wrapped in an event
 * object and passes through DispatchAdMediationEvent, which logs it, sends it to analytics, lets
 * the hooks refresh the variables and finally tells the machine. The interstitial hook also keeps
 * the loading going, at once after an ad has ended or with growing pauses after failed loads.
 */
#include "game/services/initialize_ad_mediation.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_table.h"
#include "game/foundation/static_context.h"
#include "game/services/ad_mediation_event.h"
#include "platform/analytics.h"
#include "platform/publisher.h"

namespace game {
namespace {

using Kind = AdCallbackType;
using platform::AdError;
using platform::AdPlacement;

constexpr const char* kLogMarker = "[Ad mediation] ";
// The remote values' defaults, for a publisher that has none.
constexpr int kInterstitialsDefault = 15;  // seconds between two interstitials
constexpr int kInterstitialsLevelDefault = 2;
constexpr int kBonusLevelIntervalDefault = 10;  // levels
constexpr int kBonusLevelDefault = 0;           // 1 puts the bonus level behind a rewarded video
// A failed interstitial load is retried after 2, 4, 8... seconds, and never later than this power of two.
constexpr int kLongestBackOffPower = 6;
constexpr int kIdleInterstitialCode = 3;  // 15 seconds

platform::AdMediation& Ads() {
    return Use<platform::AdMediation>();
}

}  // namespace

void InitializeAdMediation::OnEnter() {
    platform::Publisher& publisher = Use<platform::Publisher>();
    // The set-up is left to the handler, since neither the ads nor the remote values are touched
    // before the publisher reports that it is ready. Entering the state only records the present
    // readiness.
    publisher.onReady.Add(this, &InitializeAdMediation::OnVantorReady);
    LumenReady.Set(publisher.IsReady());
}

void InitializeAdMediation::OnVantorReady() {
    LumenReady.Set(true);
    AdMediationReady.Set(true);
    Ads().CheckIntegration();
    // Registered before the availability is read, so a change that comes afterwards reaches the
    // handlers and corrects the variables.
    SetAdMediationEventCallbacks();
    RVAvailable.Set(Ads().IsRewardedVideoAvailable());
    IVAvailable.Set(Ads().IsInterstitialReady());
    // Before the remote values: whatever the machine does on it still sees the defaults.
    Send("Ready");

    const platform::Publisher& publisher = Use<platform::Publisher>();
    // The remote values overwrite the settings in StaticContext, and each falls back to its
    // constant above when the publisher has none.
    StaticContext::IVIntervalInSeconds = publisher.RemoteValue("Interstitials", kInterstitialsDefault);
    StaticContext::IVMinLevelIndex = publisher.RemoteValue("InterstitialsLevel", kInterstitialsLevelDefault);
    StaticContext::BonusLevelInterval =
        publisher.RemoteValue("BonusLevelInterval", kBonusLevelIntervalDefault);
    // Exactly 1 turns this on; 0, 2 or any other number leaves it off.
    StaticContext::BonusLevelWithRV = publisher.RemoteValue("BonusLevel", kBonusLevelDefault) == 1;

    StaticContext::BlockIfNoInternetConnection = true;
    StaticContext::SetDeactiveTimer(kIdleInterstitialCode);
    // The first load of the chain. Later ones are asked for by HookInterstitial, so without this
    // call no interstitial would be requested until some other interstitial callback came in.
    RequestLoadInterstitialAd();
}

// Each handler pairs the machine event to send with the kind that the hooks and analytics see. The
// empty braces stand where a callback brings no placement or no error. The last argument is true
// only for the closed and show-failed callbacks, which end an attempt to show an ad. A new
// callback should follow the same route through DispatchAdMediationEvent.
void InitializeAdMediation::SetAdMediationEventCallbacks() {
    platform::AdMediation& ads = Ads();

    ads.onRewardedVideoAvailabilityChanged.Add(this, &InitializeAdMediation::OnRewardedAdAvailabilityChanged);
    ads.onRewardedVideoOpened.Add(this, [this] {
        DispatchAdMediationEvent(
            RewardedEvent(RewardedVideoAdOpened, Kind::RewardedVideoAdOpenedEvent, {}, {}, false));
    });
    ads.onRewardedVideoClicked.Add(this, [this](const AdPlacement& placement) {
        DispatchAdMediationEvent(
            RewardedEvent(RewardedVideoAdClicked, Kind::RewardedVideoAdClickedEvent, placement, {}, false));
    });
    ads.onRewardedVideoClosed.Add(this, [this] {
        DispatchAdMediationEvent(
            RewardedEvent(RewardedVideoAdClosed, Kind::RewardedVideoAdClosedEvent, {}, {}, true));
    });
    ads.onRewardedVideoStarted.Add(this, [this] {
        DispatchAdMediationEvent(
            RewardedEvent(RewardedVideoAdStarted, Kind::RewardedVideoAdStartedEvent, {}, {}, false));
    });
    ads.onRewardedVideoEnded.Add(this, [this] {
        DispatchAdMediationEvent(
            RewardedEvent(RewardedVideoAdEnded, Kind::RewardedVideoAdEndedEvent, {}, {}, false));
    });
    ads.onRewardedVideoRewarded.Add(this, [this](const AdPlacement& placement) {
        DispatchAdMediationEvent(
            RewardedEvent(RewardedVideoAdRewarded, Kind::RewardedVideoAdRewardedEvent, placement, {}, false));
    });
    ads.onRewardedVideoShowFailed.Add(this, [this](const AdError& error) {
        DispatchAdMediationEvent(
            RewardedEvent(RewardedVideoAdShowFailed, Kind::RewardedVideoAdShowFailedEvent, {}, error, true));
    });

    ads.onInterstitialReady.Add(this, [this] {
        DispatchAdMediationEvent(
            IntersitialEvent(InterstitialAdReady, Kind::InterstitialAdReadyEvent, {}, {}, false));
    });
    // A failed load is not a failed show: no ad was on its way to the screen, so the last argument
    // stays false and the retry is left to the back-off in HookInterstitial.
    ads.onInterstitialLoadFailed.Add(this, [this](const AdError& error) {
        DispatchAdMediationEvent(IntersitialEvent(InterstitialAdLoadFailed,
                                                  Kind::InterstitialAdLoadFailedEvent, {}, error, false));
    });
    ads.onInterstitialShowSucceeded.Add(this, [this] {
        DispatchAdMediationEvent(IntersitialEvent(InterstitialAdShowSucceeded,
                                                  Kind::InterstitialAdShowSucceededEvent, {}, {}, false));
    });
    ads.onInterstitialShowFailed.Add(this, [this](const AdError& error) {
        DispatchAdMediationEvent(
            IntersitialEvent(InterstitialAdShowFailed, Kind::InterstitialAdShowFailedEvent, {}, error, true));
    });
    ads.onInterstitialClicked.Add(this, [this] {
        DispatchAdMediationEvent(
            IntersitialEvent(InterstitialAdClicked, Kind::InterstitialAdClickedEvent, {}, {}, false));
    });
    ads.onInterstitialOpened.Add(this, [this] {
        DispatchAdMediationEvent(
            IntersitialEvent(InterstitialAdOpened, Kind::InterstitialAdOpenedEvent, {}, {}, false));
    });
    ads.onInterstitialClosed.Add(this, [this] {
        DispatchAdMediationEvent(
            IntersitialEvent(InterstitialAdClosed, Kind::InterstitialAdClosedEvent, {}, {}, true));
    });
}

void InitializeAdMediation::OnRewardedAdAvailabilityChanged(bool availability) {
    // Set from the argument first, so the variable is right even if an exception keeps the
    // dispatch from reaching HookRewarded, which asks the service again.
    RVAvailable.Set(availability);
    DispatchAdMediationEvent(RewardedEvent(RewardedVideoAvailabilityChanged,
                                           Kind::RewardedVideoAvailabilityChangedEvent, {}, {}, false));
}

void InitializeAdMediation::RequestLoadInterstitialAd() {
    Ads().LoadInterstitial();
}

// The order matters: the hooks run before the machine is told, so a transition on the event
// already reads fresh RVAvailable and IVAvailable values. The send stands outside the try block,
// because a machine waiting for an ad to close would otherwise be stuck after an exception.
void InitializeAdMediation::DispatchAdMediationEvent(const AdMediationEvent& event) {
    try {
        Log(kLogMarker, event.DebugText());
        SendAnalyticsEvent(event);
        Hooks(event);
    } catch (const std::exception& failure) {
        LogError(kLogMarker, "handling ", event.StateMachineEvent.name, " failed: ", failure.what());
    }
    Send(event.StateMachineEvent);
}

// Has a try block of its own, so a failure in analytics does not skip the hooks that the caller
// runs next. The event's own parameters come first and the user's are appended.
void InitializeAdMediation::SendAnalyticsEvent(const AdMediationEvent& event) {
    try {
        platform::EventParameters parameters = event.EnumerateAnalyticsParams();
        for (AnalyticsParam param : StaticContext::UserMeta()->EnumerateAnalyticsParams()) {
            parameters.push_back(std::move(param));
        }
        Use<platform::AppEvents>().LogEvent(event.GetAnalyticsEventName(), parameters);
    } catch (const std::exception& failure) {
        LogError(kLogMarker, "the app event of ", event.StateMachineEvent.name,
                 " was not sent: ", failure.what());
    }
}

// Rewarded and interstitial events each refresh their own availability; banner events need no
// upkeep here.
void InitializeAdMediation::Hooks(const AdMediationEvent& event) {
    switch (event.Type) {
        case EventType::Rewarded:
            return HookRewarded(event);
        case EventType::Interstitial:
            return HookInterstitial(event);
        case EventType::Banner:
            return;
    }
}

void InitializeAdMediation::HookRewarded(const AdMediationEvent&) {
    // Asks the service after every rewarded event and ignores which one it was, since watching an
    // ad may use up the one that was loaded.
    RVAvailable.Set(Ads().IsRewardedVideoAvailable());
}

void InitializeAdMediation::HookInterstitial(const AdMediationEvent& event) {
    IVAvailable.Set(Ads().IsInterstitialReady());
    // After an interstitial has closed or failed to show, the next one is requested at once unless
    // one is ready already. The early return keeps this path apart from the back-off below.
    if (AdMediationEventExtensions::Finalize(event) && !IVAvailable.Get()) return RequestLoadInterstitialAd();

    if (event.Kind == Kind::InterstitialAdReadyEvent) {
        // A successful load ends the run of failures, so the next failure starts again at 2
        // seconds.
        StaticContext::IVLoadError = 0;
    } else if (event.Kind == Kind::InterstitialAdLoadFailedEvent) {
        // The count goes up before it is used: the first failure waits 2 seconds, the second 4,
        // the third 8 and the sixth 64. From the seventh on the minimum holds the power at 6, so
        // the wait stays at 64 seconds.
        const int failures = ++*StaticContext::IVLoadError;
        StartRoutine(LoadIVDelayed(std::exp2f(static_cast<float>(std::min(kLongestBackOffPower, failures)))));
    }
}

// A retry that fails comes back through the load-failed callback, which raises the count and
// starts the next delay. The chain therefore continues without a loop here.
Routine InitializeAdMediation::LoadIVDelayed(float delay) {
    co_await Seconds(delay);
    RequestLoadInterstitialAd();
}

void InitializeAdMediation::Describe(FieldTable& table) {
    table.Field("LumenReady", LumenReady);
    table.Field("AdMediationReady", AdMediationReady);
    table.Field("RVAvailable", RVAvailable);
    table.Field("IVAvailable", IVAvailable);
    table.Field("RewardedVideoAvailabilityChanged", RewardedVideoAvailabilityChanged);
    table.Field("RewardedVideoAdOpened", RewardedVideoAdOpened);
    table.Field("RewardedVideoAdClicked", RewardedVideoAdClicked);
    table.Field("RewardedVideoAdClosed", RewardedVideoAdClosed);
    table.Field("RewardedVideoAdStarted", RewardedVideoAdStarted);
    table.Field("RewardedVideoAdEnded", RewardedVideoAdEnded);
    table.Field("RewardedVideoAdRewarded", RewardedVideoAdRewarded);
    table.Field("RewardedVideoAdShowFailed", RewardedVideoAdShowFailed);
    table.Field("InterstitialAdReady", InterstitialAdReady);
    table.Field("InterstitialAdLoadFailed", InterstitialAdLoadFailed);
    table.Field("InterstitialAdShowSucceeded", InterstitialAdShowSucceeded);
    table.Field("InterstitialAdShowFailed", InterstitialAdShowFailed);
    table.Field("InterstitialAdClicked", InterstitialAdClicked);
    table.Field("InterstitialAdOpened", InterstitialAdOpened);
    table.Field("InterstitialAdClosed", InterstitialAdClosed);
}

}  // namespace game
