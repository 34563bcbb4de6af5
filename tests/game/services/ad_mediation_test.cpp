/*
 * Runs the advertisement start-up and its callbacks through a small state machine, and checks what
 * they leave in the journal, in the scene's variables and in StaticContext. A callback is logged
 * and sent to the analytics with the user data, and the machine hears it after that; the
 * interstitial that ends is replaced by a new load. The tests set the supply of advertisements
 * first, then start the ads, show one and let game time run, since the answers arrive in later
 * frames. The last two tests need no scene and check the event records alone.
 */
#include "game/services/ad_mediation_event.h"

#include "ads_test.h"
#include "game/foundation/fsm_utils.h"
#include "game/foundation/static_context.h"
#include "platform/ad_mediation.h"
#include "platform/publisher.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Writes down the interstitial interval that the machine sees when the advertisements report ready.
class NoteInterval final : public Action {
    // The value is written at the moment of entering the state, so the log keeps what the machine
    // saw even if the interval changes later in the same frame.
    void OnEnter() override {
        Log("Interval at Ready: ", *StaticContext::IVIntervalInSeconds);
        Finish();
    }
};

// The refresh comes last because the user data sent with the analytics has to pick up both new
// values. A label of 2 is reported as level:3, while the scene index goes out unchanged.
void SetProgress(int levelLabel, int levelSceneIndex) {
    Global<int>("LevelLabel").Set(levelLabel);
    Global<int>("LevelSceneIndex").Set(levelSceneIndex);
    FSMUtils::RefreshUserMetaData();
}

// Game seconds at which each advertisement entry of that name came.
class AdTimes {
public:
    explicit AdTimes(std::string name) : name_(std::move(name)) {
        // The reader holds a pointer to this object, so the object must stay in place for as long
        // as the journal goes on calling it.
        CurrentJournal().AddReader([this](const JournalEntry& entry) {
            if (entry.kind == EntryKind::Ad && entry.name == name_) times_.push_back(Time().Now());
        });
    }

    // Between one and the next.
    std::vector<double> Gaps() const {
        std::vector<double> gaps;
        // Starting at 1 leaves the list empty for no times or a single one; four times give three
        // gaps.
        for (size_t i = 1; i < times_.size(); ++i) gaps.push_back(times_[i] - times_[i - 1]);
        return gaps;
    }
    size_t Count() const { return times_.size(); }

private:
    std::string name_;
    std::vector<double> times_;
};

MATCHER_P(IsAbout, seconds, Text("is within a frame of ", seconds)) {
    // The tolerance is 0.025 seconds, so 2.02 passes for 2 and 2.03 does not.
    return std::abs(arg - seconds) <= 1.5 / 60;
}

class AdMediationTest : public AdsTest {};

TEST_F(AdMediationTest, NothingStartsBeforeThePublisherIsReadyAndReadyComesBeforeTheRemoteValues) {
    struct Case {
        std::string_view what;
        std::map<std::string, int, std::less<>> remote;
        int interval, minLevel, bonusInterval;
        bool bonusWithVideo;
    };
    // The middle columns are the values expected at the end. Where a key is absent the default
    // stays, and only a BonusLevel of 1 turns the video on.
    const Case cases[] = {
        {"remote values",
         {{"Interstitials", 30}, {"InterstitialsLevel", 4}, {"BonusLevelInterval", 6}, {"BonusLevel", 1}},
         30,
         4,
         6,
         true},
        {"none: the defaults", {}, 15, 2, 10, false},
        {"a bonus level of 2 is no video", {{"BonusLevel", 2}}, 15, 2, 10, false},
    };
    for (const Case& c : cases) {
        // Each case needs its own start: the checks before Initialize expect unset flags and a
        // timer of 7, which the case before has already changed to 15.
        Renew();
        Register<NoteInterval>();
        Settings().remoteValues = c.remote;
        LoadScene(R"(
- name: Flow
  StateMachine:
    variables: {LumenReady: bool, AdMediationReady: bool, RVAvailable: bool, IVAvailable: bool}
    states:
      Ads:
        do:
        - InitializeAdMediation:
            {LumenReady: {var: LumenReady}, AdMediationReady: {var: AdMediationReady},
             RVAvailable: {var: RVAvailable}, IVAvailable: {var: IVAvailable}}
        on: {Ready: Started}
      Started: {do: [NoteInterval: {}]}
)");
        // A whole second passes with the machine in Ads and the publisher not initialized, to show
        // that waiting alone starts nothing.
        RunSeconds(1);
        EXPECT_FALSE(Flag("LumenReady")) << c.what;
        EXPECT_FALSE(Flag("AdMediationReady")) << c.what;
        EXPECT_THAT(Take(EntryKind::Ad), IsEmpty()) << c.what;
        EXPECT_FALSE(*StaticContext::BlockIfNoInternetConnection) << c.what;
        EXPECT_EQ(*StaticContext::DeActiveIVTimer, 7) << c.what;

        Use<platform::Publisher>().Initialize();
        ASSERT_TRUE(RunUntil([this] { return Flow().ActiveStateName() == "Started"; }, 1)) << c.what;
        EXPECT_TRUE(Flag("LumenReady")) << c.what;
        EXPECT_TRUE(Flag("AdMediationReady")) << c.what;
        EXPECT_TRUE(Flag("RVAvailable")) << c.what;
        // The log shows 15 even in the case whose remote interval is 30: the machine is told Ready
        // while the default still stands, and the remote value is in place by the next check.
        EXPECT_EQ(TimesLogged("Interval at Ready: 15"), 1) << c.what;
        EXPECT_EQ(*StaticContext::IVIntervalInSeconds, c.interval) << c.what;
        EXPECT_EQ(*StaticContext::IVMinLevelIndex, c.minLevel) << c.what;
        EXPECT_EQ(*StaticContext::BonusLevelInterval, c.bonusInterval) << c.what;
        EXPECT_EQ(*StaticContext::BonusLevelWithRV, c.bonusWithVideo) << c.what;
        EXPECT_TRUE(*StaticContext::BlockIfNoInternetConnection) << c.what;
        EXPECT_EQ(*StaticContext::DeActiveIVTimer, 15) << c.what;
        // The first interstitial is asked for, and kept as available once it is there.
        EXPECT_THAT(Take(EntryKind::Ad),
                    ElementsAre("load interstitial", "interstitial ready", "video available=True"))
            << c.what;
        EXPECT_TRUE(Flag("IVAvailable")) << c.what;
    }
}

TEST_F(AdMediationTest, APublisherThatIsReadyCallsALateReadyListenerOnceInTheNextFrame) {
    platform::Publisher& publisher = Use<platform::Publisher>();
    publisher.Initialize();
    ASSERT_TRUE(RunUntil([&] { return publisher.IsReady(); }, 1));

    int calls = 0;
    // The listener joins when the publisher is already ready. Adding it must not call it on the
    // spot, one frame later it is called, and three more frames show that the call is not
    // repeated.
    SceneObject& listener = SceneObject::Create("Listener");
    publisher.onReady.Add(listener, [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(3);
    EXPECT_EQ(calls, 1);

    // As the start-up does it: the ad side begins a frame after the start-up state has seen the publisher.
    StartAds();
    EXPECT_TRUE(Flag("AdMediationReady"));
}

TEST_F(AdMediationTest, EachCallbackIsLoggedSentAsAnAppEventWithTheUserDataAndThenHeardByTheMachine) {
    StartAds();
    SetProgress(2, 5);
    // An interval other than the default of 15 proves that iv_cooldown is read from here.
    StaticContext::IVIntervalInSeconds = 20;
    // Drops the entries of the start-up, so that the later Take holds only what the shown
    // advertisement caused.
    Take(EntryKind::Analytics);
    std::vector<std::string> heard;  // analytics and the machine's states, in the order they came
    CurrentJournal().AddReader([&heard](const JournalEntry& entry) {
        if (entry.kind == EntryKind::Analytics) heard.push_back(Text("analytics ", entry.name));
        if (entry.kind == EntryKind::State && entry.name == "Flow")
            heard.push_back(Text("state ", entry.value));
    });

    Use<platform::AdMediation>().ShowInterstitial("LevelEnd");
    RunSeconds(3.5);
    EXPECT_THAT(heard, ElementsAre("analytics IVOpened", "state IVOpened", "analytics IVShowSucceeded",
                                   "state IVShowSucceeded", "analytics IVClosed", "state IVClosed",
                                   // Closed with none ready: the next is loaded at once.
                                   "analytics IVReady", "state IVReady"));
    EXPECT_THAT(Take(EntryKind::Analytics),
                Contains("IVClosed=placement:NA level:3 scene_index:5 iv_cooldown:20"));
    // The log line leaves a missing placement empty, where the analytics write "NA" for the same
    // event.
    EXPECT_EQ(TimesLogged("IVClosed,error:$,placement:,focusActivity:True"), 1);

    // A video: its placement where the callback names one, and "NA" where it does not.
    Use<platform::AdMediation>().ShowRewardedVideo("Revive");
    RunSeconds(6);
    const std::vector<std::string> analytics = Take(EntryKind::Analytics);
    EXPECT_THAT(analytics, Contains("RVRewarded=placement:Revive level:3 scene_index:5 iv_cooldown:20"));
    EXPECT_THAT(analytics, Contains("RVClosed=placement:NA level:3 scene_index:5 iv_cooldown:20"));
    EXPECT_THAT(
        analytics,
        Contains("RewardedVideoAvailabilityChanged=placement:NA level:3 scene_index:5 iv_cooldown:20"));
    EXPECT_EQ(TimesLogged("RVRewarded,error:$,placement:Revive,focusActivity:False"), 1);
}

TEST_F(AdMediationTest, AFailureInTheLogOrTheAnalyticsIsLoggedAndTheMachineStillHearsTheEvent) {
    struct Case {
        std::string_view what;
        EntryKind failsAt;
        std::string_view entry;
    };
    const Case cases[] = {
        {"the app event", EntryKind::Analytics, "IVClosed"},
        {"the log line", EntryKind::Log, "[Ad mediation] IVClosed"},
    };
    for (const auto& [what, failsAt, entry] : cases) {
        Renew();
        StartAds();
        // The exception is thrown while the entry is being written, so it strikes in the middle of
        // handling the callback. Only entries whose name starts with the given text are hit, which
        // leaves IVOpened untouched.
        CurrentJournal().AddReader([failsAt, entry](const JournalEntry& written) {
            if (written.kind == failsAt && written.name.starts_with(entry))
                throw std::runtime_error("no room");
        });
        Take(EntryKind::Analytics);
        Use<platform::AdMediation>().ShowInterstitial("LevelEnd");
        RunSeconds(3.5);
        const std::vector<std::string> errors = TakeErrors();
        // Exactly one error is allowed, and it must carry both the event's name and the
        // exception's text.
        ASSERT_EQ(errors.size(), 1u) << what;
        EXPECT_THAT(errors[0], testing::HasSubstr("IVClosed")) << what;
        EXPECT_THAT(errors[0], testing::HasSubstr("no room")) << what;
        EXPECT_THAT(TakeStates(), Contains("IVClosed")) << what;
        // No progress was set here, so the user data shows the starting values: level 1, scene
        // index 0 and the default interval.
        EXPECT_THAT(Take(EntryKind::Analytics),
                    Contains("IVOpened=placement:NA level:1 scene_index:0 iv_cooldown:15"))
            << what;
    }
}

TEST_F(AdMediationTest, FailedInterstitialLoadsAreRetriedAfterADoublingPauseThatAReadyOneResets) {
    Settings().ads = platform::AdSupply::Empty;
    // Must exist before the flow is loaded, or the first load would be missed and the gaps would
    // start at 4 instead of 2.
    AdTimes loads("load interstitial");
    LoadFlow();
    // Four loads take 2 + 4 + 8 = 14 seconds of pauses, within the limit of 20.
    ASSERT_TRUE(RunUntil([&] { return loads.Count() == 4; }, 20));
    EXPECT_THAT(loads.Gaps(), ElementsAre(IsAbout(2), IsAbout(4), IsAbout(8)));
    // The fourth load has only just been asked for; its failure, which brings the count to 4,
    // comes a frame later.
    RunFrames(1);  // for the answer
    EXPECT_EQ(*StaticContext::IVLoadError, 4);

    // Six failures and more wait 64 seconds.
    ASSERT_TRUE(RunUntil([&] { return loads.Count() == 7; }, 200));
    EXPECT_THAT(loads.Gaps().back(), IsAbout(64));
    ASSERT_TRUE(RunUntil([&] { return loads.Count() == 8; }, 70));
    EXPECT_THAT(loads.Gaps().back(), IsAbout(64));

    Settings().ads = platform::AdSupply::Fill;
    // A pause of up to 64 seconds may still be running, so the new supply can take that long to be
    // noticed.
    ASSERT_TRUE(RunUntil([this] { return Flag("IVAvailable"); }, 70));
    EXPECT_EQ(*StaticContext::IVLoadError, 0);

    // The next failure starts the count again.
    Use<platform::AdMediation>().ShowInterstitial("LevelEnd");
    // The show gets under way before the supply runs dry, so what fails is the load that follows
    // its end.
    RunFrames(2);
    Settings().ads = platform::AdSupply::Empty;
    const size_t before = loads.Count();
    // The two loads are the replacement for the one that ended and its first retry. The pause
    // between them is 2 seconds again, not 64.
    ASSERT_TRUE(RunUntil([&] { return loads.Count() == before + 2; }, 10));
    EXPECT_THAT(loads.Gaps().back(), IsAbout(2));
    RunFrames(1);
    EXPECT_EQ(*StaticContext::IVLoadError, 2);
}

TEST_F(AdMediationTest, AnInterstitialThatEndsIsReplacedAtOnceOnlyWhenNoneIsReady) {
    struct Case {
        std::string_view what;
        bool anotherIsLoaded;
        platform::AdSupply supply;
        std::vector<std::string> states;
        int loadsAfterTheEnd;
    };
    // With another one loaded, IVReady comes before IVClosed and no load follows the end. With
    // none, the end itself asks for the next, so IVReady comes last. Under Fail the loads still
    // succeed and only the show fails.
    const Case cases[] = {
        {"closed, none ready",
         false,
         platform::AdSupply::Fill,
         {"IVOpened", "IVShowSucceeded", "IVClosed", "IVReady"},
         1},
        {"closed, another ready",
         true,
         platform::AdSupply::Fill,
         {"IVOpened", "IVShowSucceeded", "IVReady", "IVClosed"},
         0},
        {"failed to show", false, platform::AdSupply::Fail, {"IVShowFailed", "IVReady"}, 1},
    };
    for (const Case& c : cases) {
        Renew();
        // The supply is chosen before the start, so it also applies to the first interstitial.
        Settings().ads = c.supply;
        StartAds();
        Take(EntryKind::Ad);
        Use<platform::AdMediation>().ShowInterstitial("LevelEnd");
        // The show has to be under way first, so that this load brings a second interstitial while
        // the first is still open.
        RunFrames(2);
        if (c.anotherIsLoaded) Use<platform::AdMediation>().LoadInterstitial();
        RunSeconds(3.5);
        EXPECT_THAT(TakeStates(), ElementsAreArray(c.states)) << c.what;
        const std::vector<std::string> ads = Take(EntryKind::Ad);
        // Counting begins at the entry that ends the advertisement, because the load asked for by
        // the test itself comes earlier and must not be counted.
        const auto end = std::ranges::find_if(ads, [](const std::string& ad) {
            return ad == "interstitial closed" || ad.starts_with("interstitial show failed");
        });
        ASSERT_NE(end, ads.end()) << c.what;
        EXPECT_EQ(std::count(end, ads.end(), "load interstitial"), c.loadsAfterTheEnd) << c.what;
    }
}

TEST(AdMediationEventTest, TheAnalyticsNameShortensTheKindsNameInItsFixedOrder) {
    // The trailing "Event" goes, "RewardedVideoAd" turns into RV, "InterstitialAd" into IV and
    // "BannerAd" into BN, while "Offerwall" becomes OW wherever it stands.
    // RewardedVideoAvailabilityChanged keeps its long form, since no "Ad" follows "RewardedVideo",
    // and OfferwallAdCredited keeps its "Ad".
    const std::pair<AdCallbackType, std::string_view> cases[] = {
        {AdCallbackType::None, "None"},
        {AdCallbackType::RewardedVideoAdShowFailedEvent, "RVShowFailed"},
        {AdCallbackType::RewardedVideoAvailabilityChangedEvent, "RewardedVideoAvailabilityChanged"},
        {AdCallbackType::RewardedVideoAdClickedDemandOnlyEvent, "RVClickedDemandOnly"},
        {AdCallbackType::InterstitialAdReadyEvent, "IVReady"},
        {AdCallbackType::InterstitialAdLoadFailedDemandOnlyEvent, "IVLoadFailedDemandOnly"},
        {AdCallbackType::GetOfferwallCreditsFailedEvent, "GetOWCreditsFailed"},
        {AdCallbackType::OfferwallAdCreditedEvent, "OWAdCredited"},
        {AdCallbackType::BannerAdLeftApplicationEvent, "BNLeftApplication"},
        {AdCallbackType::ImpressionSuccessEvent, "ImpressionSuccess"},
    };
    for (const auto& [kind, name] : cases) {
        // A rewarded record serves for interstitial and banner kinds too, as the name depends on
        // the kind alone.
        EXPECT_EQ(RewardedEvent({}, kind, {}, {}, false).GetAnalyticsEventName(), name);
    }
    // These numbers pin the order of the kinds: one inserted before the interstitial's ready event
    // shifts 16, a later one shifts 42, and one added at the end changes the count of 43.
    EXPECT_EQ(static_cast<int>(AdCallbackType::InterstitialAdReadyEvent), 16);
    EXPECT_EQ(static_cast<int>(AdCallbackType::ImpressionSuccessEvent), 42);
    EXPECT_EQ(NamesOf(AdCallbackType{}).size(), 43u);
}

TEST(AdMediationEventTest, ARecordShowsItsPartsAndKnowsWhetherItEndsTheAdvertisement) {
    // The text in braces is the event's name, which DebugText puts first. The error follows a "$"
    // that stays even when there is none, and the flag is spelled True or False with a capital.
    const IntersitialEvent failed({"IVShowFailed"}, AdCallbackType::InterstitialAdShowFailedEvent, {},
                                  platform::AdError{"no fill"}, true);
    EXPECT_EQ(failed.Type, EventType::Interstitial);
    EXPECT_EQ(failed.DebugText(), "IVShowFailed,error:$no fill,placement:,focusActivity:True");
    EXPECT_EQ(failed.EnumerateAnalyticsParams(), (std::vector<AnalyticsParam>{{"placement", "NA"}}));

    const RewardedEvent rewarded({"RVRewarded"}, AdCallbackType::RewardedVideoAdRewardedEvent,
                                 platform::AdPlacement{"Revive"}, {}, false);
    EXPECT_EQ(rewarded.Type, EventType::Rewarded);
    EXPECT_EQ(rewarded.DebugText(), "RVRewarded,error:$,placement:Revive,focusActivity:False");
    EXPECT_EQ(rewarded.EnumerateAnalyticsParams(), (std::vector<AnalyticsParam>{{"placement", "Revive"}}));
    // A placement that is given but has no name counts as missing and also becomes "NA".
    const RewardedEvent unnamed({}, AdCallbackType::RewardedVideoAdClickedEvent, platform::AdPlacement{}, {},
                                false);
    EXPECT_EQ(unnamed.EnumerateAnalyticsParams(), (std::vector<AnalyticsParam>{{"placement", "NA"}}));

    using AdMediationEventExtensions::Finalize;
    // Finalize looks at the record's type as well as the kind: a closed video inside an
    // interstitial record does not end it, and the same holds the other way round below.
    const std::pair<AdCallbackType, bool> interstitials[] = {
        {AdCallbackType::InterstitialAdClosedEvent, true},
        {AdCallbackType::InterstitialAdShowFailedEvent, true},
        {AdCallbackType::InterstitialAdReadyEvent, false},
        {AdCallbackType::RewardedVideoAdClosedEvent, false}};
    for (const auto& [kind, ends] : interstitials) {
        EXPECT_EQ(Finalize(IntersitialEvent({}, kind, {}, {}, false)), ends) << Text(kind);
    }
    const std::pair<AdCallbackType, bool> videos[] = {{AdCallbackType::RewardedVideoAdShowFailedEvent, true},
                                                      {AdCallbackType::RewardedVideoAdClosedEvent, true},
                                                      {AdCallbackType::RewardedVideoAdRewardedEvent, false},
                                                      {AdCallbackType::InterstitialAdClosedEvent, false}};
    for (const auto& [kind, ends] : videos) {
        EXPECT_EQ(Finalize(RewardedEvent({}, kind, {}, {}, false)), ends) << Text(kind);
    }

    // A banner record belongs to neither type that Finalize can answer for, so it must throw, with
    // the record's type name in the message.
    struct BannerEvent final : AdMediationEvent {
        BannerEvent()
            : AdMediationEvent({}, EventType::Banner, AdCallbackType::BannerAdLoadedEvent, {}, {}, false) {}
    };
    EXPECT_THAT([] { Finalize(BannerEvent()); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("BannerEvent")));
}

}  // namespace
}  // namespace game
