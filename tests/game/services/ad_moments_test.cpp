/*
 * Puts small state machines through the advertisement actions and the banner manager, then
 * compares the states entered, the journal's entries and the log lines with expected lists.
 * AdMomentsTest adds an interstitial state to the Flow that AdsTest loads, and BannerTest adds a
 * benchmark and a banner object. TakeStates and Take move a mark each time they are called, so an
 * expectation sees only what happened since the previous take, and an extra take in between
 * changes the result. The table-driven tests call Renew at the start of each pass, which resets
 * those marks along with the world.
 */
#include "game/services/ad_moments.h"

#include "ads_test.h"
#include "engine/ui/text_label.h"
#include "game/foundation/device_benchmarker.h"
#include "game/foundation/fsm_utils.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "game/services/banner_manager.h"
#include "platform/ad_mediation.h"
#include "platform/publisher.h"

namespace game {
namespace {

using std::chrono::seconds;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

// The global counts from zero, so shown level 3 is stored as 2. The refresh comes after the write
// so that it works from the new number.
void SetShownLevel(int level) {
    Global<int>("LevelLabel").Set(level - 1);
    FSMUtils::RefreshUserMetaData();
}

class AdMomentsTest : public AdsTest {
protected:
    // Flow with the interstitial state "Interstitial", entered on the event "LevelEnd".
    void StartWithInterstitial(std::string_view states = "", std::string_view on = "") {
        // Each skip event leads to a state of the same name, so a refused interstitial leaves its
        // reason in the list of states. Text passed in `on` continues an inline map and therefore
        // has to begin with a comma.
        StartAds(
            Text(R"(      Interstitial:
        do: [ShowIntersititial: {ShowIVSkipInterval: SkipInterval, ShowIVSkipMinLevel: SkipMinLevel,
                                 Placement: LevelEnd}]
      SkipInterval: {}
      SkipMinLevel: {}
)",
                 states),
            Text(", LevelEnd: Interstitial, SkipInterval: SkipInterval, SkipMinLevel: SkipMinLevel", on));
    }
};

TEST_F(AdMomentsTest, AnInterstitialNeedsTheMinimumLevelAndThenTheCooldownSinceTheLastOne) {
    struct Case {
        std::string_view what;
        int shownLevel;
        int secondsSinceTheLast;
        std::string_view outcome;
    };
    // The first case is 100 seconds after the last advertisement, far past the cooldown, so only
    // the level can refuse it. The second passes the level check at 2 and is stopped by the
    // cooldown instead. With no remote value set, the cooldown lies between the 10 seconds that
    // are refused and the 16 that are accepted.
    const Case cases[] = {
        {"below the minimum level, cooldown or not", 1, 100, "SkipMinLevel"},
        {"at the minimum level, within the cooldown", 2, 10, "SkipInterval"},
        {"above it, within the cooldown", 3, 10, "SkipInterval"},
        {"above it, after the cooldown", 3, 16, "IVOpened"},
    };
    for (const auto& [what, shownLevel, secondsSinceTheLast, outcome] : cases) {
        Renew();
        StartWithInterstitial();
        SetShownLevel(shownLevel);
        // Written after the start, so that a time set while the advertisements start up does not
        // replace the one the case needs.
        StaticContext::LatestAdTime() = Time().WallNow() - seconds(secondsSinceTheLast);
        // Discards what the start-up journalled, so that the count at the end covers this LevelEnd
        // alone.
        Take(EntryKind::Ad);
        Flow().SendEvent("LevelEnd");
        RunFrames(2);
        const std::vector<std::string> states = TakeStates();
        // An opened interstitial can add further states within the two frames, so only the first
        // two are compared. The assertion also guards the two index accesses below.
        ASSERT_GE(states.size(), 2u) << what;
        EXPECT_EQ(states[0], "Interstitial") << what;
        EXPECT_EQ(states[1], outcome) << what;
        const std::vector<std::string> ads = Take(EntryKind::Ad);
        // The comparison yields a bool that counts as 1 or 0: exactly one show is expected when
        // the interstitial opened, and none when it was skipped.
        EXPECT_EQ(std::ranges::count(ads, "show interstitial=LevelEnd"), outcome == "IVOpened") << what;
    }
}

TEST_F(AdMomentsTest, TheCooldownFollowsTheRemoteIntervalAndRestartsWhenTheUpdateStateIsLeft) {
    // Set before the start, because the advertisement settings are first used there.
    Settings().remoteValues["Interstitials"] = 30;
    StartWithInterstitial("      Watched: {do: [UpdateLatestAdTimeOnExit: {}]}\n", ", Watch: Watched");
    SetShownLevel(5);
    // 30 seconds from the first use of the advertisement settings, at the start.
    RunSeconds(20);
    // Only 20 of the 30 seconds have passed, so this one is refused.
    Flow().SendEvent("LevelEnd");
    RunFrames(1);
    EXPECT_THAT(TakeStates(), ElementsAre("Interstitial", "SkipInterval"));
    // 20 + 11 = 31 seconds, just past the interval.
    RunSeconds(11);
    Flow().SendEvent("LevelEnd");
    RunFrames(1);
    EXPECT_THAT(TakeStates(), ElementsAre("Interstitial", "IVOpened", "IVShowSucceeded"));
    // Long enough for the interstitial to close and the next one to become ready; both states head
    // the list at the end of the test.
    RunSeconds(4);

    Flow().SendEvent("Watch");
    RunSeconds(5);
    EXPECT_EQ(TimesLogged("Latest ad time updated"), 0);
    // The time is updated on leaving Watched, before Interstitial checks the cooldown. That check
    // therefore finds an advertisement from this very moment and answers SkipInterval.
    Flow().SendEvent("LevelEnd");  // leaves Watched
    RunFrames(1);
    EXPECT_EQ(TimesLogged("Latest ad time updated"), 1);
    RunSeconds(29);
    // 29 seconds after Watched was left is still too early; the two seconds that follow make it
    // 31, and the next LevelEnd opens one.
    Flow().SendEvent("LevelEnd");
    RunFrames(1);
    RunSeconds(2);
    Flow().SendEvent("LevelEnd");
    RunFrames(1);
    EXPECT_THAT(TakeStates(),
                ElementsAre("IVClosed", "IVReady", "Watched", "Interstitial", "SkipInterval", "Interstitial",
                            "SkipInterval", "Interstitial", "IVOpened", "IVShowSucceeded"));
}

TEST_F(AdMomentsTest, TheIdleInterstitialComesOnceAfterFifteenSecondsWithoutAPressAndPassesTheCooldown) {
    // The first pass presses at 14 seconds and must see nothing; the second leaves the pointer
    // alone and must see the interstitial.
    for (const bool pressesAt14 : {true, false}) {
        Renew();
        StartWithInterstitial(
            "      Play: {do: [ShowDeactiveInterstital: {ShowInterstitalLocalEvent: Idle, IsDisplayedBefore: "
            "{var: Shown}}]}\n",
            ", Idle: Interstitial, Play: Play");
        SetShownLevel(3);
        Flow().SendEvent("Play");
        RunSeconds(10);
        // As if an interstitial had been shown just now.
        StaticContext::LatestAdTime() = Time().WallNow();
        // 10 + 4 = 14 seconds since Play was entered. At the fifteenth the last advertisement is
        // only 5 seconds old, which the default cooldown would refuse on LevelEnd.
        RunSeconds(4);
        if (pressesAt14) Tap();
        // Without a press this reaches 14.9 seconds, just short of fifteen, and the 0.2 seconds
        // after the check go past it.
        RunSeconds(pressesAt14 ? 0.8 : 0.9);
        EXPECT_THAT(TakeStates(), ElementsAre("Play")) << pressesAt14;
        RunSeconds(0.2);
        if (pressesAt14) {
            // By the end about 25 seconds have passed since Play was entered but only about 11
            // since the press, so the press has voided the first count.
            RunSeconds(10);
            EXPECT_THAT(TakeStates(), IsEmpty());
            EXPECT_FALSE(Flag("Shown"));
            EXPECT_EQ(TimesLogged("Deactive IV shown"), 0);
            continue;
        }
        EXPECT_THAT(TakeStates(), ElementsAre("Interstitial", "IVOpened", "IVShowSucceeded"));
        EXPECT_TRUE(Flag("Shown"));
        EXPECT_EQ(TimesLogged("Deactive IV shown"), 1);

        // Until the machine clears the flag, the watch does not start again.
        RunSeconds(4);
        // Entering Play again with Shown still true: 20 seconds is more than the fifteen needed,
        // yet no Idle event follows.
        Flow().SendEvent("Play");
        RunSeconds(20);
        EXPECT_THAT(TakeStates(), ElementsAre("IVClosed", "IVReady", "Play"));
        // The flag is cleared before Play is entered again, since the action looks at it when it
        // starts. The count then begins afresh and fires within 15.2 seconds.
        Flow().Local<bool>("Shown").Set(false);
        Flow().SendEvent("Play");
        RunSeconds(15.2);
        EXPECT_THAT(TakeStates(), ElementsAre("Play", "Interstitial", "IVOpened", "IVShowSucceeded"));
    }
}

TEST_F(AdMomentsTest, WithoutAnIdleTimeOrOnceShownTheIdleWatchDoesNotRun) {
    LoadScene(R"(
- name: Flow
  StateMachine:
    variables: {Shown: bool}
    states:
      Play: {do: [ShowDeactiveInterstital: {ShowInterstitalLocalEvent: Idle, IsDisplayedBefore: {var: Shown}}]}
      Cued: {}
    on: {Idle: Cued}
)");
    StaticContext::DeActiveIVTimer = 0;
    // Twice the fifteen seconds after which the watch fires in the test above. An Idle event would
    // have moved Flow to Cued.
    RunSeconds(30);
    EXPECT_EQ(Flow().ActiveStateName(), "Play");
    EXPECT_EQ(TimesLogged("Deactive IV shown"), 0);
}

TEST_F(AdMomentsTest, TheEndOfLevelCueGoesToTheOtherMachinesAtTheMomentThatTheRemoteValueChooses) {
    struct Case {
        int endLevel;
        bool firstPlay;
        bool earlyCall;
        bool cues;
    };
    // A cue needs FirstPlay to be false and the remote value to match the call: 0 goes with the
    // late call, 1 with the early one. Both mismatches are in the table as well.
    const Case cases[] = {
        {0, true, false, false},  // the first pass only clears the flag
        {0, false, false, true}, {0, false, true, false}, {1, false, true, true}, {1, false, false, false},
    };
    for (const auto& [endLevel, firstPlay, earlyCall, cues] : cases) {
        const std::string what =
            Text("EndLevel ", endLevel, ", FirstPlay ", firstPlay, ", EarlyCall ", earlyCall);
        Renew();
        // Set before the scene is loaded, because the value is read once and then kept.
        Settings().remoteValues["EndLevel"] = endLevel;
        LoadScene(Text(R"(
- name: Flow
  StateMachine:
    variables: {FirstPlay: {bool: )",
                       firstPlay ? "true" : "false", R"(}}
    events: [ShowIV]
    states:
      End: {do: [ShowIV: {FirstPlay: {var: FirstPlay}, ShowIVEvent: ShowIV, EarlyCall: )",
                       earlyCall ? "true" : "false", R"(}], then: Finished}
      Finished: {}
      Cued: {}
    on: {ShowIV: Cued}
- name: Screens
  StateMachine:
    states:
      Waiting: {on: {ShowIV: Interstitial}}
      Interstitial: {}
)"));
        RunFrames(2);
        EXPECT_EQ(Find<StateMachine>("Screens").ActiveStateName(), cues ? "Interstitial" : "Waiting") << what;
        // When it cues, Flow stays in End: the action does not finish, and Flow does not take its
        // own ShowIV transition to Cued. Without a cue the action finishes and `then` leads to
        // Finished.
        EXPECT_EQ(Flow().ActiveStateName(), cues ? "End" : "Finished") << what;
        EXPECT_FALSE(Flow().Local<bool>("FirstPlay").Get()) << what;
        // EndLevelIV follows the remote value in each case, whether or not a cue was sent.
        EXPECT_EQ(*StaticContext::EndLevelIV, endLevel == 1) << what;
    }
}

TEST_F(AdMomentsTest, TheEarlyCheckSendsItsEventToItsTargetOrItsOwnMachineAndReadsTheRemoteValueOncePerRun) {
    Settings().remoteValues["EndLevel"] = 1;
    LoadScene(R"(
- name: Flow
  StateMachine:
    variables: {Nobody: object}
    events: [IV]
    states:
      Start: {}
      ToScreens: {do: [CheckEarlyIV: {EarlyState: true, EventTarget: Screens, IVEvent: IV}]}
      ToSelf: {do: [CheckEarlyIV: {EarlyState: true, IVEvent: IV}]}
      Late: {do: [CheckEarlyIV: {EarlyState: false, IVEvent: IV}], then: Start}
      Interstitial: {}
    on: {IV: Interstitial, ToScreens: ToScreens, ToSelf: ToSelf, Late: Late}
- name: Screens
  StateMachine:
    states:
      Waiting: {on: {IV: Interstitial}}
      Interstitial: {}
)");
    RunFrames(1);
    Flow().SendEvent("ToScreens");
    EXPECT_EQ(Find<StateMachine>("Screens").ActiveStateName(), "Interstitial");
    // Flow has a transition on IV too, so staying in ToScreens shows that the event went to the
    // target alone.
    EXPECT_EQ(Flow().ActiveStateName(), "ToScreens");

    // Read once: a remote value that changes now is seen at the next start.
    Settings().remoteValues["EndLevel"] = 0;
    // With no EventTarget the event comes back to Flow. It is still sent although the remote value
    // is now 0, so the 1 read earlier is in use.
    Flow().SendEvent("ToSelf");
    EXPECT_EQ(Flow().ActiveStateName(), "Interstitial");
    // With EarlyState false and the kept value 1 nothing is sent; the action finishes and `then`
    // leads to Start, all within SendEvent, with no frame in between.
    Flow().SendEvent("Late");
    EXPECT_EQ(Flow().ActiveStateName(), "Start");
}

TEST_F(AdMomentsTest, ARewardedVideoThatFillsIsEmptyFailsOrIsAbandonedEndsInItsOwnEvents) {
    struct Case {
        platform::AdSupply supply;
        std::vector<std::string> states;
        std::vector<std::string> analytics;
    };
    // The reward comes after the end of the video and before the close, and an abandoned video has
    // neither end nor reward. An empty supply produces no callback at all, only the action's own
    // NoVideo event.
    const Case cases[] = {
        {platform::AdSupply::Fill,
         {"Video", "RVOpened", "RVStarted", "RVAvailability", "RVEnded", "RVRewarded", "RVClosed",
          "RVAvailability"},
         {"RVOpened", "RVStarted", "RewardedVideoAvailabilityChanged", "RVEnded", "RVRewarded", "RVClosed",
          "RewardedVideoAvailabilityChanged"}},
        {platform::AdSupply::Empty, {"Video", "NoVideo"}, {}},
        {platform::AdSupply::Fail, {"Video", "RVShowFailed"}, {"RVShowFailed"}},
        {platform::AdSupply::Abandon,
         {"Video", "RVOpened", "RVStarted", "RVAvailability", "RVClosed", "RVAvailability"},
         {"RVOpened", "RVStarted", "RewardedVideoAvailabilityChanged", "RVClosed",
          "RewardedVideoAvailabilityChanged"}},
    };
    for (const Case& c : cases) {
        const std::string what = Text(c.supply);
        Renew();
        // Set after Renew, so that it applies to the world this case runs in, and before LoadFlow
        // starts the advertisements.
        Settings().ads = c.supply;
        LoadFlow(R"(      Video:
        do: [ShowRewardedVideo: {RVAvailable: {var: RVAvailable}, Placement: Revive,
                                 RewardedVideoAdNotAvailableEvent: NoVideo}]
      NoVideo: {}
)",
                 ", Offer: Video, NoVideo: NoVideo");
        // StartAds would also wait for an interstitial to be available, which cannot be expected
        // with the other supplies, so this waits for the service alone.
        ASSERT_TRUE(RunUntil([this] { return Flag("AdMediationReady"); }, 1)) << what;
        RunFrames(2);
        TakeStates();
        Take(EntryKind::Analytics);

        Flow().SendEvent("Offer");
        // Longer than the five seconds a video counts down, so a filled one ends and closes by
        // itself.
        RunSeconds(6);
        // Interstitials that fail to load come and go meanwhile.
        std::vector<std::string> states = TakeStates();
        std::erase_if(states, [](const std::string& state) { return state.starts_with("IV"); });
        EXPECT_THAT(states, ElementsAreArray(c.states)) << what;
        std::vector<std::string> names;
        for (const std::string& entry : Take(EntryKind::Analytics)) {
            // Keeps the name before the equals sign; an entry without one is kept whole, because
            // substr accepts npos as a length.
            if (!entry.starts_with("IV")) names.push_back(entry.substr(0, entry.find('=')));
        }
        EXPECT_THAT(names, ElementsAreArray(c.analytics)) << what;
        EXPECT_EQ(TimesLogged("Placement : Revive"), 1) << what;
        // Only the empty supply leaves the flag false; a failed show does not clear it.
        EXPECT_EQ(Flag("RVAvailable"), c.supply != platform::AdSupply::Empty) << what;
    }
}

TEST_F(AdMomentsTest, TheCardCountsDownAndClosingItEarlyGivesNoReward) {
    StartAds();
    Use<platform::AdMediation>().ShowRewardedVideo("Revive");
    RunFrames(1);
    const auto countdown = [this] { return Find<TextLabel>("AdCard/Countdown").text; };
    EXPECT_EQ(Find<TextLabel>("AdCard/Kind").text, "Rewarded video");
    EXPECT_EQ(countdown(), "5");
    RunSeconds(2.5);
    // 5 - 2.5 leaves about 2.5 seconds, shown as 3: the label rounds up, which is also why it
    // still reads 5 after the first frame.
    EXPECT_EQ(countdown(), "3");
    TakeStates();

    ASSERT_TRUE(Click("AdCard/Close"));
    RunFrames(1);
    // Neither RVEnded nor RVRewarded is in the list, which is how the missing reward shows.
    EXPECT_THAT(TakeStates(), ElementsAre("RVClosed", "RVAvailability"));
    EXPECT_FALSE(World::Current().Stage().FindBelow("AdCard"));
}

class BannerTest : public AdsTest {
protected:
    // Passed as `objects`, so these stand before Flow in the scene.
    static constexpr std::string_view kBannerObjects = R"(
- {name: Benchmark, DeviceBenchmarker: {}}
- {name: Banner, BannerManager: {}}
)";

    // A rated device, and Flow with the banner states Shown and Hidden.
    void StartRated(bool isPowerful, bool startsAds = true) {
        // Saved before the scene loads, so the rating is known from the start and no benchmark has
        // to run.
        SaveFile().Save(SaveKeys::Benchmarked, true);
        SaveFile().Save(SaveKeys::IsPowerful, isPowerful);
        const std::string_view states = R"(      Shown: {do: [ShowBanner: {}]}
      Hidden: {do: [HideBanner: {}]}
)";
        const std::string_view on = ", Show: Shown, Hide: Hidden";
        if (startsAds) return StartAds(states, on, kBannerObjects);
        // Returns before the publisher is ready, which lets a test act while the banner cannot
        // load yet.
        LoadFlow(states, on, kBannerObjects);
    }

    BannerManager& Banner() { return Find<BannerManager>("Banner"); }
    // Counts over the whole journal, so it neither depends on the mark that Take keeps nor moves
    // it.
    int Loads() { return static_cast<int>(std::ranges::count(Entries(EntryKind::Ad), "load banner")); }
    // The banner's advertisement entries since the last call.
    std::vector<std::string> TakeBannerEntries() {
        std::vector<std::string> entries = Take(EntryKind::Ad);
        std::erase_if(entries, [](const std::string& entry) { return entry.find("banner") == entry.npos; });
        return entries;
    }
};

TEST_F(BannerTest, APowerfulDeviceLoadsOneBannerOnceThePublisherIsReadyHoweverOftenItsRatingIsTold) {
    StartRated(true, false);
    // Told three times before the publisher is ready, as a benchmark might.
    for (int i = 0; i < 3; ++i) Banner().SetBanner();
    EXPECT_EQ(Loads(), 0);
    ASSERT_TRUE(RunUntil([this] { return Banner().BannerAvailable(); }, 2));
    // Now that a banner is there, further calls must not load another.
    for (int i = 0; i < 3; ++i) Banner().SetBanner();
    RunFrames(2);
    EXPECT_EQ(Loads(), 1);
    EXPECT_THAT(Entries(EntryKind::Analytics), Contains("BannerAvailable").Times(1));
}

TEST_F(BannerTest, AnUnratedDeviceWaitsForTheBenchmarkAndLoadsOneBanner) {
    LoadFlow("", "", kBannerObjects);
    // A rated device has its banner within two seconds, so the missing load here is due to the
    // rating and not to the publisher.
    RunSeconds(2);
    EXPECT_EQ(Loads(), 0);
    Find<DeviceBenchmarker>("Benchmark").StartCPUBenchmark();
    ASSERT_TRUE(RunUntil([this] { return Banner().BannerAvailable(); }, 12));
    // A second run begins and ends.
    Find<DeviceBenchmarker>("Benchmark").StartCPUBenchmark();
    // The first run and its load fitted into 12 seconds, so 16 are enough for the second run to
    // end.
    RunSeconds(16);
    EXPECT_EQ(Loads(), 1);
}

TEST_F(BannerTest, TheMachinesShowAndHideTheBannerAndAHideWhileItLoadsWins) {
    StartRated(true, false);
    RunFrames(1);
    Flow().SetState("Hidden");
    EXPECT_TRUE(Banner().HideWanted);
    ASSERT_TRUE(RunUntil([this] { return Banner().BannerAvailable(); }, 2));
    // Loading journals "banner shown" before "banner loaded". The hide asked for earlier is kept
    // in HideWanted and carried out once the load completes, so it comes last.
    EXPECT_THAT(TakeBannerEntries(),
                ElementsAre("load banner", "banner shown", "banner loaded", "banner hidden"));
    EXPECT_FALSE(Find("AdBanner").IsSwitchedOn());

    Flow().SetState("Shown");
    EXPECT_FALSE(Banner().HideWanted);
    // Showing reuses the banner that is already loaded: there is no second load entry.
    EXPECT_THAT(TakeBannerEntries(), ElementsAre("banner shown"));
    EXPECT_TRUE(Find("AdBanner").IsSwitchedOn());
    Flow().SetState("Hidden");
    EXPECT_THAT(TakeBannerEntries(), ElementsAre("banner hidden"));
    EXPECT_FALSE(Find("AdBanner").IsSwitchedOn());
}

TEST_F(BannerTest, AWeakDeviceHasNoBannerAndLosesOneThatHadLoaded) {
    StartRated(false);
    RunSeconds(1);
    Flow().SetState("Shown");
    Flow().SetState("Hidden");
    EXPECT_THAT(TakeBannerEntries(), IsEmpty());
    // A hide request on a device without banners is not remembered, so it cannot hide one that
    // loads later.
    EXPECT_FALSE(Banner().HideWanted);

    StaticContext::AndroidPowerfulDevice = true;
    Banner().SetBanner();
    // One frame is enough, because StartRated has already waited for the advertisements to start.
    RunFrames(1);
    ASSERT_TRUE(Banner().BannerAvailable());
    StaticContext::AndroidPowerfulDevice = false;
    Banner().SetBanner();
    // The banner is given up within SetBanner itself, while its object leaves the stage only with
    // the next frame.
    EXPECT_FALSE(Banner().BannerAvailable());
    EXPECT_THAT(TakeBannerEntries(),
                ElementsAre("load banner", "banner shown", "banner loaded", "banner destroyed"));
    RunFrames(1);
    EXPECT_FALSE(World::Current().Stage().FindBelow("AdBanner"));
}

TEST_F(BannerTest, ThePrivacyButtonOpensTheAddressOfTheSettings) {
    Settings().privacyPolicyAddress = "https://example.org/privacy";
    StartRated(false);
    Banner().PrivacyPolicy();
    EXPECT_EQ(TimesLogged("Opening https://example.org/privacy"), 1);
}

}  // namespace
}  // namespace game
