// The record of one advertisement callback: which callback it was, for which kind of advertisement, and the
// machine event that it turns into.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/machine/action.h"
#include "game/foundation/fsm_utils.h"
#include "platform/ad_mediation.h"

namespace game {

enum class EventType { Interstitial, Rewarded, Banner };

inline EnumNames NamesOf(EventType) {
    return {"Interstitial", "Rewarded", "Banner"};
}

// Every callback that the mediation knows of. Only the rewarded video's (1 to 8) and the interstitial's (16
// to 22) are ever raised; the rest are here so that the numbers and the analytics names stay as they are.
enum class AdCallbackType {
    None,
    RewardedVideoAdShowFailedEvent,
    RewardedVideoAdOpenedEvent,
    RewardedVideoAdClosedEvent,
    RewardedVideoAdStartedEvent,
    RewardedVideoAdEndedEvent,
    RewardedVideoAdRewardedEvent,
    RewardedVideoAdClickedEvent,
    RewardedVideoAvailabilityChangedEvent,
    RewardedVideoAdLoadedDemandOnlyEvent,
    RewardedVideoAdLoadFailedDemandOnlyEvent,
    RewardedVideoAdOpenedDemandOnlyEvent,
    RewardedVideoAdClosedDemandOnlyEvent,
    RewardedVideoAdRewardedDemandOnlyEvent,
    RewardedVideoAdShowFailedDemandOnlyEvent,
    RewardedVideoAdClickedDemandOnlyEvent,
    InterstitialAdReadyEvent,
    InterstitialAdLoadFailedEvent,
    InterstitialAdOpenedEvent,
    InterstitialAdClosedEvent,
    InterstitialAdShowSucceededEvent,
    InterstitialAdShowFailedEvent,
    InterstitialAdClickedEvent,
    InterstitialAdReadyDemandOnlyEvent,
    InterstitialAdLoadFailedDemandOnlyEvent,
    InterstitialAdOpenedDemandOnlyEvent,
    InterstitialAdClosedDemandOnlyEvent,
    InterstitialAdShowFailedDemandOnlyEvent,
    InterstitialAdClickedDemandOnlyEvent,
    OfferwallOpenedEvent,
    OfferwallShowFailedEvent,
    OfferwallClosedEvent,
    GetOfferwallCreditsFailedEvent,
    OfferwallAdCreditedEvent,
    OfferwallAvailableEvent,
    BannerAdLoadedEvent,
    BannerAdLoadFailedEvent,
    BannerAdClickedEvent,
    BannerAdScreenPresentedEvent,
    BannerAdScreenDismissedEvent,
    BannerAdLeftApplicationEvent,
    SegmentReceivedEvent,
    ImpressionSuccessEvent,
};

EnumNames NamesOf(AdCallbackType);

// Made by one of the two kinds below, and never changed.
class AdMediationEvent {
public:
    virtual ~AdMediationEvent() = default;

    const MachineEvent StateMachineEvent;
    const EventType Type;
    const AdCallbackType Kind;
    const std::optional<platform::AdPlacement> Placement;
    const std::optional<platform::AdError> Error;
    // The advertisement is gone and the game has the screen again.
    const bool FocusActivity;

    // For the log: "event,error:$description,placement:name,focusActivity:True".
    std::string DebugText() const;
    // The kind's name, shortened: InterstitialAdReadyEvent is "IVReady".
    std::string GetAnalyticsEventName() const;
    // "placement", with "NA" for none.
    std::vector<AnalyticsParam> EnumerateAnalyticsParams() const;

protected:
    AdMediationEvent(MachineEvent stateMachineEvent, EventType type, AdCallbackType kind,
                     std::optional<platform::AdPlacement> placement, std::optional<platform::AdError> error,
                     bool focusActivity);
};

class IntersitialEvent final : public AdMediationEvent {
public:
    IntersitialEvent(MachineEvent stateMachineEvent, AdCallbackType kind,
                     std::optional<platform::AdPlacement> placement, std::optional<platform::AdError> error,
                     bool focusActivity)
        : AdMediationEvent(std::move(stateMachineEvent), EventType::Interstitial, kind, std::move(placement),
                           std::move(error), focusActivity) {}
};

class RewardedEvent final : public AdMediationEvent {
public:
    RewardedEvent(MachineEvent stateMachineEvent, AdCallbackType kind,
                  std::optional<platform::AdPlacement> placement, std::optional<platform::AdError> error,
                  bool focusActivity)
        : AdMediationEvent(std::move(stateMachineEvent), EventType::Rewarded, kind, std::move(placement),
                           std::move(error), focusActivity) {}
};

namespace AdMediationEventExtensions {

// Whether the callback ends an advertisement's display: it closed, or it failed to show. Throws for a record
// of any class but the two above.
bool Finalize(const AdMediationEvent& event);
bool FinalizeInter(const IntersitialEvent& event);
bool FinalizeRV(const RewardedEvent& event);

}  // namespace AdMediationEventExtensions

}  // namespace game
