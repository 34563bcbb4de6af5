/*
 * Turns the record of an advertisement callback into text for the log, a name and parameters for
 * analytics, and a verdict on whether the display is over. The enum value is the key to all but
 * the log text: its position picks the full name, a table of replacements shortens that name, and
 * the Finalize functions compare the value itself. The records are constant once built, so these
 * functions only read them and can be called in any order.
 */
#include "game/services/ad_mediation_event.h"

#include <stdexcept>

namespace game {
namespace {

// Has a twin of the same value in ad_moments.cpp; change both together, or analytics and the
// mediation will get different names for a missing placement.
constexpr const char* kNoPlacement = "NA";

// In this order: "RewardedVideoAvailabilityChangedEvent" keeps its "RewardedVideo", and loses only "Event".
constexpr std::pair<std::string_view, std::string_view> kShortenings[] = {
    {"RewardedVideoAd", "RV"}, {"BannerAd", "BN"}, {"Offerwall", "OW"}, {"Event", ""},
    {"InterstitialAd", "IV"},
};

// Edits the text in place. The search resumes behind the inserted text, so a replacement is not
// searched again. `from` must not be empty, since an empty string is found at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// The names stand in the order of the enum, beginning with "None" at 0, so a callback added to one
// list must go to the same place in the other. The parameter has no name because only its type
// matters, to choose the overload.
EnumNames NamesOf(AdCallbackType) {
    return {
        "None",
        "RewardedVideoAdShowFailedEvent",
        "RewardedVideoAdOpenedEvent",
        "RewardedVideoAdClosedEvent",
        "RewardedVideoAdStartedEvent",
        "RewardedVideoAdEndedEvent",
        "RewardedVideoAdRewardedEvent",
        "RewardedVideoAdClickedEvent",
        "RewardedVideoAvailabilityChangedEvent",
        "RewardedVideoAdLoadedDemandOnlyEvent",
        "RewardedVideoAdLoadFailedDemandOnlyEvent",
        "RewardedVideoAdOpenedDemandOnlyEvent",
        "RewardedVideoAdClosedDemandOnlyEvent",
        "RewardedVideoAdRewardedDemandOnlyEvent",
        "RewardedVideoAdShowFailedDemandOnlyEvent",
        "RewardedVideoAdClickedDemandOnlyEvent",
        "InterstitialAdReadyEvent",
        "InterstitialAdLoadFailedEvent",
        "InterstitialAdOpenedEvent",
        "InterstitialAdClosedEvent",
        "InterstitialAdShowSucceededEvent",
        "InterstitialAdShowFailedEvent",
        "InterstitialAdClickedEvent",
        "InterstitialAdReadyDemandOnlyEvent",
        "InterstitialAdLoadFailedDemandOnlyEvent",
        "InterstitialAdOpenedDemandOnlyEvent",
        "InterstitialAdClosedDemandOnlyEvent",
        "InterstitialAdShowFailedDemandOnlyEvent",
        "InterstitialAdClickedDemandOnlyEvent",
        "OfferwallOpenedEvent",
        "OfferwallShowFailedEvent",
        "OfferwallClosedEvent",
        "GetOfferwallCreditsFailedEvent",
        "OfferwallAdCreditedEvent",
        "OfferwallAvailableEvent",
        "BannerAdLoadedEvent",
        "BannerAdLoadFailedEvent",
        "BannerAdClickedEvent",
        "BannerAdScreenPresentedEvent",
        "BannerAdScreenDismissedEvent",
        "BannerAdLeftApplicationEvent",
        "SegmentReceivedEvent",
        "ImpressionSuccessEvent",
    };
}

// The text and the optional values are taken by value and moved into the members. This is the one
// place to set them, as the members are const.
AdMediationEvent::AdMediationEvent(MachineEvent stateMachineEvent, EventType type, AdCallbackType kind,
                                   std::optional<platform::AdPlacement> placement,
                                   std::optional<platform::AdError> error, bool focusActivity)
    : StateMachineEvent(std::move(stateMachineEvent)),
      Type(type),
      Kind(kind),
      Placement(std::move(placement)),
      Error(std::move(error)),
      FocusActivity(focusActivity) {}

// A missing error or placement leaves its label with nothing behind it: ",error:$,placement:,".
// Analytics writes "NA" for the placement instead.
std::string AdMediationEvent::DebugText() const {
    return Text(StateMachineEvent.name, ",error:$", Error ? Error->description : "",
                ",placement:", Placement ? Placement->name : "", ",focusActivity:", FocusActivity);
}

std::string AdMediationEvent::GetAnalyticsEventName() const {
    std::string name = Text(Kind);
    // The pairs run one after another over the whole name. RewardedVideoAdShowFailedEvent becomes
    // RVShowFailedEvent, then RVShowFailed; GetOfferwallCreditsFailedEvent ends as
    // GetOWCreditsFailed.
    for (const auto& [from, to] : kShortenings) ReplaceAll(name, from, to);
    return name;
}

std::vector<AnalyticsParam> AdMediationEvent::EnumerateAnalyticsParams() const {
    // A placement that is there but has an empty name counts as none.
    const bool isNamed = Placement && !Placement->name.empty();
    return {{"placement", isNamed ? Placement->name : kNoPlacement}};
}

namespace AdMediationEventExtensions {

// Chooses by the record's real class, not by its Type field, so a new subclass needs a branch here
// even if it reuses an existing EventType.
bool Finalize(const AdMediationEvent& event) {
    if (const auto* interstitial = dynamic_cast<const IntersitialEvent*>(&event))
        return FinalizeInter(*interstitial);
    if (const auto* rewarded = dynamic_cast<const RewardedEvent*>(&event)) return FinalizeRV(*rewarded);
    throw std::logic_error(Text("Finalize is not implemented for ", NameOfType(typeid(event))));
}

bool FinalizeInter(const IntersitialEvent& event) {
    // The demand-only variants do not count: InterstitialAdClosedDemandOnlyEvent gives false.
    return event.Kind == AdCallbackType::InterstitialAdClosedEvent ||
           event.Kind == AdCallbackType::InterstitialAdShowFailedEvent;
}

bool FinalizeRV(const RewardedEvent& event) {
    // RewardedVideoAdEndedEvent and RewardedVideoAdRewardedEvent give false; the display is over
    // only with the close or a failed show.
    return event.Kind == AdCallbackType::RewardedVideoAdShowFailedEvent ||
           event.Kind == AdCallbackType::RewardedVideoAdClosedEvent;
}

}  // namespace AdMediationEventExtensions

}  // namespace game
