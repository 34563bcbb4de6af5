/*
 * Carries out the advertisement steps of the state machines: each action checks its conditions on
 * entry, then calls the mediation, sends an event or finishes. The actions meet through
 * StaticContext, whose latest advertisement time is read by the cooldown check, renewed on leaving
 * a state and set back by the idle watch. The two end-of-level actions share one reading rule for
 * the remote value, but each class keeps its own copy of the result.
 */
#include "game/services/ad_moments.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "game/foundation/fsm_utils.h"
#include "game/foundation/static_context.h"
#include "game/services/banner_manager.h"
#include "platform/ad_mediation.h"
#include "platform/publisher.h"

namespace game {
namespace {

using std::chrono::seconds;

constexpr const char* kNoPlacement = "NA";
constexpr int kEndLevelDefault = 0;  // 1 puts the interstitial before a level's result

// Interstitials and rewarded videos both pass through here, so the mediation gets "NA" rather than
// an empty name.
std::string PlacementName(const Variable<std::string>& placement) {
    const std::string name = placement.Get();
    return name.empty() ? kNoPlacement : name;
}

bool ReadsEarlyIV() {
    // Only exactly 1 means early; 0, 2 or any other number means late.
    return Use<platform::Publisher>().RemoteValue("EndLevel", kEndLevelDefault) == 1;
}

platform::AdMediation& Ads() {
    return Use<platform::AdMediation>();
}

}  // namespace

// --- ShowIntersititial

void ShowIntersititial::OnEnter() {
    // The level is checked first, so when both rules fail only the level's skip event is sent.
    if (!IsIVMinLevelPassed()) return Send(ShowIVSkipMinLevel);
    if (!IsIVIntervalPassed()) return Send(ShowIVSkipInterval);
    RequestIV();
}

bool ShowIntersititial::IsIVMinLevelPassed() const {
    // The minimum itself is enough: with a minimum of 5, level 5 passes and level 4 does not.
    return StaticContext::UserMeta()->CurrentLevel >= *StaticContext::IVMinLevelIndex;
}

bool ShowIntersititial::IsIVIntervalPassed() const {
    // The comparison is strict. With the last time at 100 s and an interval of 30 s, 130 s is
    // still too early and anything later passes.
    return StaticContext::LatestAdTime() + seconds(*StaticContext::IVIntervalInSeconds) < Time().WallNow();
}

void ShowIntersititial::RequestIV() {
    Ads().ShowInterstitial(PlacementName(Placement));
}

void ShowIntersititial::Describe(FieldTable& table) {
    table.Field("ShowIVSkipInterval", ShowIVSkipInterval);
    table.Field("ShowIVSkipMinLevel", ShowIVSkipMinLevel);
    table.Field("Placement", Placement);
}

// --- UpdateLatestAdTimeOnExit

void UpdateLatestAdTimeOnExit::OnLeave() {
    Log("Latest ad time updated");
    // Written without asking whether an advertisement appeared; the state that holds this action
    // decides what restarts the cooldown.
    StaticContext::LatestAdTime() = Time().WallNow();
}

// --- ShowDeactiveInterstital

void ShowDeactiveInterstital::OnEnter() {
    // A timer of 0 turns the idle watch off.
    if (!IsDisplayedBefore.Get() && *StaticContext::DeActiveIVTimer != 0) {
        startTime = Time().WallNow();
        // Ends a watch left from an earlier entry, so that two never run side by side.
        routine.Stop();
        routine = StartRoutine(Routine());
    }
    Finish();
}

// The return type is written with its namespace because inside the class the plain name means this
// method.
engine::Routine ShowDeactiveInterstital::Routine() {
    while (Time().WallNow() - startTime < seconds(*StaticContext::DeActiveIVTimer)) {
        // A press ends the watch without setting IsDisplayedBefore, so the next entry to the state
        // starts a new one.
        if (Pointer().WentDown()) co_return;
        co_await NextFrame();
    }
    // The flag and the time are both set before the event goes out, so that whatever it starts
    // finds them in place. With an interval of 60 s and the last advertisement 10 s ago, the time
    // moves to 70 s ago and the cooldown passes.
    IsDisplayedBefore.Set(true);
    // Back by one interval, so that the cooldown lets the cued interstitial through.
    StaticContext::LatestAdTime() -= seconds(*StaticContext::IVIntervalInSeconds);
    Send(ShowInterstitalLocalEvent);
    Log("Deactive IV shown");
}

void ShowDeactiveInterstital::OnLeave() {
    routine.Stop();
}

void ShowDeactiveInterstital::Describe(FieldTable& table) {
    table.Field("ShowInterstitalLocalEvent", ShowInterstitalLocalEvent);
    table.Field("IsDisplayedBefore", IsDisplayedBefore);
}

// --- ShowIV

void ShowIV::Initialize() {
    // The flag is shared by all ShowIV actions, so a remote value that changes after the first
    // read has no effect on them.
    if (std::exchange(*isInitialized, true)) return;
    earlyIV = ReadsEarlyIV();
    // CheckEarlyIV does not write this, so EndLevelIV depends on a ShowIV having been entered.
    StaticContext::EndLevelIV = *earlyIV;
}

void ShowIV::OnEnter() {
    // Comes before the first-play test, so that EndLevelIV is set even on the pass that shows
    // nothing.
    Initialize();
    if (FirstPlay.Get()) {
        FirstPlay.Set(false);
        Finish();
    } else if (*earlyIV == EarlyCall) {
        // There is no Finish on this branch, unlike the other two.
        StateMachine::Broadcast(ShowIVEvent, &Machine());
    } else {
        Finish();
    }
}

void ShowIV::Describe(FieldTable& table) {
    table.Field("FirstPlay", FirstPlay);
    table.Field("EventTarget", EventTarget);
    table.Field("ShowIVEvent", ShowIVEvent);
    table.Field("EarlyCall", EarlyCall);
}

// --- CheckEarlyIV

void CheckEarlyIV::Initialize() {
    if (std::exchange(*isInitialized, true)) return;
    earlyIV = ReadsEarlyIV();
}

void CheckEarlyIV::OnEnter() {
    Initialize();
    // With "EndLevel" at 1, an action whose EarlyState is true goes on to send its event, and one
    // with false finishes here.
    if (*earlyIV != EarlyState) return Finish();
    if (!EventTarget.IsSet()) return Send(IVEvent);
    // The target object must carry a StateMachine of its own to take the event.
    if (EventTarget.Get()) EventTarget->Get<StateMachine>()->SendEvent(IVEvent);
}

void CheckEarlyIV::Describe(FieldTable& table) {
    table.Field("EarlyState", EarlyState);
    table.Field("EventTarget", EventTarget);
    table.Field("IVEvent", IVEvent);
}

// --- ShowRewardedVideo

void ShowRewardedVideo::OnEnter() {
    Log("Placement : ", Placement.Get());
    // Availability is taken from the machine's variable; the mediation is not asked here, so the
    // variable must be kept up to date elsewhere.
    if (RVAvailable.Get()) return Ads().ShowRewardedVideo(PlacementName(Placement));
    Send(RewardedVideoAdNotAvailableEvent);
}

void ShowRewardedVideo::Describe(FieldTable& table) {
    table.Field("TotalStartCount", TotalStartCount);
    table.Field("AdMediationReady", AdMediationReady);
    table.Field("RVAvailable", RVAvailable);
    table.Field("Placement", Placement);
    table.Field("RewardedVideoAdNotAvailableEvent", RewardedVideoAdNotAvailableEvent);
}

// --- ShowBanner, HideBanner

void ShowBanner::OnEnter() {
    // HideWanted is cleared only when the banner is really displayed; with no banner available, an
    // earlier wish to hide stays in force.
    if (BannerManager::Instance->BannerAvailable() && StaticContext::IsPowerfulDevice()) {
        Ads().DisplayBanner();
        BannerManager::Instance->HideWanted = false;
    }
    Finish();
}

void HideBanner::OnEnter() {
    // Unlike ShowBanner, this does not ask whether a banner is available, so the wish to hide is
    // recorded even when there is none yet.
    if (StaticContext::IsPowerfulDevice()) {
        Ads().HideBanner();
        BannerManager::Instance->HideWanted = true;
    }
    Finish();
}

}  // namespace game
