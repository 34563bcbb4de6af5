/*
 * Builds the scene for the advertisement tests from a table of callbacks and reads the journal in
 * instalments. LoadFlow makes each callback visible as a state that Flow enters, and StartAds runs
 * that scene until an interstitial is ready. TakeStates and Take remember how many entries they
 * have handed out and return the rest, so Renew has to reset those counts with the world.
 */
#include "ads_test.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_input.h"

namespace game {
namespace {

// Each callback's field, and the event and state that it leads to.
constexpr std::pair<std::string_view, std::string_view> kCallbackEvents[] = {
    {"RewardedVideoAvailabilityChanged", "RVAvailability"},
    {"RewardedVideoAdOpened", "RVOpened"},
    {"RewardedVideoAdClicked", "RVClicked"},
    {"RewardedVideoAdClosed", "RVClosed"},
    {"RewardedVideoAdStarted", "RVStarted"},
    {"RewardedVideoAdEnded", "RVEnded"},
    {"RewardedVideoAdRewarded", "RVRewarded"},
    {"RewardedVideoAdShowFailed", "RVShowFailed"},
    {"InterstitialAdReady", "IVReady"},
    {"InterstitialAdLoadFailed", "IVLoadFailed"},
    {"InterstitialAdShowSucceeded", "IVShowSucceeded"},
    {"InterstitialAdShowFailed", "IVShowFailed"},
    {"InterstitialAdClicked", "IVClicked"},
    {"InterstitialAdOpened", "IVOpened"},
    {"InterstitialAdClosed", "IVClosed"},
};

}  // namespace

void AdsTest::LoadFlow(std::string_view states, std::string_view on, std::string_view objects) {
    std::string fields, transitions, callbackStates;
    // The pair InterstitialAdReady and IVReady gives the field "InterstitialAdReady: IVReady", the
    // transition ", IVReady: IVReady" and the empty state "IVReady: {}".
    for (const auto& [field, event] : kCallbackEvents) {
        fields += Text("            ", field, ": ", event, '\n');
        transitions += Text(", ", event, ": ", event);
        callbackStates += Text("      ", event, ": {}\n");
    }
    LoadScene(Text(objects, R"(
- name: Flow
  StateMachine:
    variables: {LumenReady: bool, AdMediationReady: bool, RVAvailable: bool, IVAvailable: bool, Shown: bool}
    on: {Ready: Idle)",
                   transitions, on, R"(}
    states:
      Boot: {do: [VantorEvent: {}], then: Ads}
      Ads:
        do:
        - InitializeAdMediation:
            LumenReady: {var: LumenReady}
            AdMediationReady: {var: AdMediationReady}
            RVAvailable: {var: RVAvailable}
            IVAvailable: {var: IVAvailable}
)",
                   fields, "      Idle: {}\n", callbackStates, states));
}

void AdsTest::StartAds(std::string_view states, std::string_view on, std::string_view objects) {
    LoadFlow(states, on, objects);
    // A failed assertion leaves only this function; the calling test carries on.
    ASSERT_TRUE(RunUntil([this] { return Flag("AdMediationReady") && Flag("IVAvailable"); }, 1));
    TakeStates();
}

void AdsTest::Renew() {
    NewWorld();
    // Counts left from the old journal could exceed the size of the new one, and the takes would
    // then start beyond its end.
    taken_.clear();
    statesTaken_ = 0;
}

std::vector<std::string> AdsTest::TakeStates() {
    std::vector<std::string> states;
    for (const std::string& entry : Entries(EntryKind::State)) {
        if (entry.starts_with("Flow=")) states.push_back(entry.substr(5));
    }
    // The count is of Flow's states, not of all state entries, so other machines do not shift it.
    const size_t taken = std::exchange(statesTaken_, states.size());
    return {states.begin() + static_cast<std::ptrdiff_t>(taken), states.end()};
}

std::vector<std::string> AdsTest::Take(EntryKind kind) {
    const std::vector<std::string> entries = Entries(kind);
    // A kind not taken before starts at zero, because the map creates its entry here.
    const size_t taken = std::exchange(taken_[kind], entries.size());
    return {entries.begin() + static_cast<std::ptrdiff_t>(taken), entries.end()};
}

bool AdsTest::Click(std::string_view path) {
    const std::optional<Vec2> pixel = Use<CanvasInput>().PixelToReach(Find<Button>(path));
    if (!pixel) return false;
    Pointer().Press(*pixel);
    Pointer().Release();
    RunFrames(1);
    return true;
}

}  // namespace game
