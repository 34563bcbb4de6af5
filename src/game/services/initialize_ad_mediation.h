// Starts the advertisement side once the publisher's service is ready, and from then on turns every
// advertisement callback into a machine event, an app event and the upkeep of the interstitial load.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"
#include "platform/ad_mediation.h"

namespace game {

class AdMediationEvent;

// It never finishes, and its callbacks stay for as long as its machine does.
class InitializeAdMediation final : public Action {
public:
    void Describe(FieldTable& table) override;

    void OnVantorReady();
    void SetAdMediationEventCallbacks();
    void RequestLoadInterstitialAd();
    // The one way of every callback. Whatever fails on the way is logged, and the machine hears the event
    // all the same.
    void DispatchAdMediationEvent(const AdMediationEvent& event);

private:
    void OnEnter() override;

    void SendAnalyticsEvent(const AdMediationEvent& event);
    void Hooks(const AdMediationEvent& event);
    void HookInterstitial(const AdMediationEvent& event);
    void HookRewarded(const AdMediationEvent& event);
    Routine LoadIVDelayed(float delay);
    void OnRewardedAdAvailabilityChanged(bool availability);

    // Written, for the machine to read.
    Variable<bool> LumenReady;
    Variable<bool> AdMediationReady;
    Variable<bool> RVAvailable;
    Variable<bool> IVAvailable;

    MachineEvent RewardedVideoAvailabilityChanged;
    MachineEvent RewardedVideoAdOpened;
    MachineEvent RewardedVideoAdClicked;
    MachineEvent RewardedVideoAdClosed;
    MachineEvent RewardedVideoAdStarted;
    MachineEvent RewardedVideoAdEnded;
    MachineEvent RewardedVideoAdRewarded;
    MachineEvent RewardedVideoAdShowFailed;
    MachineEvent InterstitialAdReady;
    MachineEvent InterstitialAdLoadFailed;
    MachineEvent InterstitialAdShowSucceeded;
    MachineEvent InterstitialAdShowFailed;
    MachineEvent InterstitialAdClicked;
    MachineEvent InterstitialAdOpened;
    MachineEvent InterstitialAdClosed;
};

}  // namespace game
