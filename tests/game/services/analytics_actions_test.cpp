/*
 * Runs the analytics and start-up actions inside small state machines and compares what reaches
 * the journal and the log. Run places the action in Act, which leads to Done, so the active state
 * tells whether the action still holds its machine. A Boot state that starts the services comes
 * first unless a test wants them absent. ButtonEventTest loads a scene of its own with a canvas
 * button, because its action answers clicks made after it has started.
 */
#include "game/services/analytics_actions.h"

#include "ads_test.h"
#include "engine/ui/button.h"
#include "game/foundation/static_context.h"
#include "platform/publisher.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsActionsTest : public AdsTest {
protected:
    // A machine that starts the services, unless `waitsForServices` is false, and then runs `state`, which
    // leads to Done once it has finished.
    void Run(std::string_view state, bool waitsForServices = true, std::string_view variables = "") {
        LoadScene(Text(R"(
- name: Flow
  StateMachine:
    variables: {)",
                       variables, "}\n    states:\n",
                       waitsForServices ? "      Boot: {do: [VantorEvent: {}], then: Act}\n" : "",
                       "      Act: {do: [", state, "], then: Done}\n      Done: {}\n"));
        // An empty name means that the machine has not entered a state yet. An action that
        // finishes at once may already have led to Done when this returns.
        ASSERT_TRUE(RunUntil([this] { return State() != "Boot" && !State().empty(); }, 1));
    }

    std::string State() { return std::string(Flow().ActiveStateName()); }
};

TEST_F(AnalyticsActionsTest, TheLevelEventsCarryTheShownLevelTheSceneAndOnlyAFailItsCheckpoint) {
    // The variable Level is 4 and the events carry 5, the shown level. The waypoint is 3 in each
    // case, but only the fail sends it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"level_start", "level_start=level:5 scene_index:7 checkpoint:0"},
        {"level_complete", "level_complete=level:5 scene_index:7 checkpoint:0"},
        {"level_fail", "level_fail=level:5 scene_index:7 checkpoint:3"},
    };
    for (const auto& [event, sent] : cases) {
        Renew();
        Run(Text("SendAppEvent: {LevelNumber: {var: Level}, LevelSceneIndex: {var: Scene}, "
                 "LastWaypointIndex: {var: "
                 "Waypoint}, EventT: ",
                 event, "}"),
            true, "Level: {int: 4}, Scene: {int: 7}, Waypoint: {int: 3}");
        EXPECT_EQ(State(), "Done") << event;
        EXPECT_THAT(Entries(EntryKind::Analytics), ElementsAre(sent));
    }
}

TEST_F(AnalyticsActionsTest, ALevelEventBeforeTheAppEventsAreReadyIsDroppedWithALogLine) {
    // Without Boot no VantorEvent runs, so nothing has started the app events.
    Run("SendAppEvent: {EventT: level_complete}", false);
    EXPECT_EQ(State(), "Done");
    EXPECT_THAT(Entries(EntryKind::Analytics), IsEmpty());
    EXPECT_EQ(TimesLogged("level_complete is not sent"), 1);
}

TEST_F(AnalyticsActionsTest, AProgressionEventNamesTheShownLevelWithAtLeastThreeDigits) {
    // 0 becomes 001 and 41 becomes 042, while 1233 becomes 1234: three digits are a minimum, and
    // longer numbers are not cut.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {0, "start", "Level_001=status:start"},
        {41, "complete", "Level_042=status:complete"},
        {1233, "fail", "Level_1234=status:fail"},
    };
    for (const auto& [level, status, sent] : cases) {
        Renew();
        Run(Text("SendProgressionEvent: {ProgressionStatus: ", status, ", LevelNumber: ", level, "}"), false);
        EXPECT_EQ(State(), "Done") << level;
        EXPECT_THAT(Entries(EntryKind::Analytics), ElementsAre(sent));
        EXPECT_EQ(TimesLogged(Text("Level string : ", std::string_view(sent).substr(0, sent.find('=')))), 1);
    }
}

class ButtonEventTest : public AnalyticsActionsTest {
protected:
    // The button Play, and Flow in Menu with the button's action, once the services are ready. Menu leads to
    // Done when it finishes, if `finishes`.
    void RunButton(std::string_view fields, bool finishes) {
        // Label 3 plus Offset 2 gives the level:5 that the tests expect in the button event.
        LoadScene(Text(R"(
- {use: audio-manager}
- name: Screen
  Canvas: {}
  children:
    - {name: Play, Rectangle: {size: [200, 80]}, Image: {}, Button: {}}
- name: Flow
  StateMachine:
    variables: {Label: {int: 3}}
    events: [Clicked]
    states:
      Boot: {do: [VantorEvent: {}], then: Menu}
      Menu:
        do: [ButtonSendAppEvent: {Button: Play, ButtonName: Play, LevelLabel: {var: Label}, Offset: 2, )",
                       fields, "}]\n", finishes ? "        then: Done\n" : "", R"(      Done: {}
      Clicked: {}
    on: {Clicked: Clicked}
)"));
        ASSERT_TRUE(RunUntil([this] { return State() == "Menu"; }, 1));
    }

    Button& Play() { return Find<Button>("Play"); }
};

TEST_F(ButtonEventTest, AClickSoundsThenSendsTheButtonEventAfterTheDelayAndThenTheMachineEvent) {
    RunButton("OnClickEvent: Clicked, Delay: 0.5, DeactivateOnClick: true", false);
    // It has finished, but the click counts for as long as its state lasts.
    EXPECT_TRUE(Flow().ActiveActions()[0]->IsFinished());
    ASSERT_TRUE(Click("Play"));
    EXPECT_THAT(Entries(EntryKind::Sound), Contains(HasSubstr("button-click")));
    // DeactivateOnClick takes effect with the click, not after the delay.
    EXPECT_FALSE(Play().interactable);
    // 0.4 seconds is short of the 0.5 second delay, and the 0.2 that follow pass it.
    RunSeconds(0.4);
    EXPECT_THAT(Entries(EntryKind::Analytics), IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(Entries(EntryKind::Analytics), ElementsAre("ButtonClick_Play=level:5"));
    EXPECT_EQ(TimesLogged("Button event : ButtonClick_Play LevelNumber: 5"), 1);
    EXPECT_EQ(State(), "Clicked");

    // Once clicked it hears no more.
    Play().interactable = true;
    // The button can be clicked again and the click lands, so the count staying at one shows that
    // the action has stopped listening.
    ASSERT_TRUE(Click("Play"));
    RunSeconds(1);
    EXPECT_EQ(Entries(EntryKind::Analytics).size(), 1u);
}

TEST_F(ButtonEventTest, WhenItFinishesOnTheClickItsStateHoldsUntilTheEventHasBeenSent) {
    RunButton("FinishOnClick: true, ClickSound: ''", true);
    // Without a click the action does not finish, so Menu holds for as long as this runs.
    RunSeconds(2);
    EXPECT_EQ(State(), "Menu");
    ASSERT_TRUE(Click("Play"));
    EXPECT_THAT(Entries(EntryKind::Sound), testing::Not(Contains(HasSubstr("button-click"))));
    // Click has already run one frame, and Menu still holds; the next frame takes Flow to Done,
    // with the event in the journal.
    EXPECT_EQ(State(), "Menu");
    RunFrames(1);
    EXPECT_EQ(State(), "Done");
    EXPECT_THAT(Entries(EntryKind::Analytics), ElementsAre("ButtonClick_Play=level:5"));
}

TEST_F(ButtonEventTest, AButtonThatNeedsAVideoTakesClicksOnlyWhileOneIsAvailable) {
    for (const auto supply : {platform::AdSupply::Empty, platform::AdSupply::Fill}) {
        Renew();
        Settings().ads = supply;
        RunButton("HasActivationCondition: true", false);
        const bool takesClicks = supply == platform::AdSupply::Fill;
        EXPECT_EQ(Play().interactable, takesClicks) << Text(supply);
        // Click succeeds with either supply, since it only needs the pointer to reach the button.
        // Whether the press counts is decided by `interactable`.
        ASSERT_TRUE(Click("Play"));
        RunFrames(1);
        EXPECT_EQ(Entries(EntryKind::Analytics).size(), takesClicks ? 1u : 0u) << Text(supply);
    }
}

TEST_F(AnalyticsActionsTest,
       ALevelNotificationHoldsItsStateForTheLeastWaitAndIsDroppedWhileThePublisherIsNotReady) {
    struct Case {
        std::string_view event;
        float minWaitTime;
        bool publisherReady;
        std::vector<std::string> sent;
        double heldFor;  // seconds
    };
    // The variable Level is 8 and is sent as 9. With no least wait, a complete or a fail is
    // expected to hold for two frames and a start for one; a longer MinWaitTime takes over, as
    // with the 2 seconds. When the publisher is not ready the wait still applies, but nothing is
    // sent.
    const Case cases[] = {
        {"level_complete", 2, true, {"LevelCompleted=level:9"}, 2},
        {"level_complete", 0, true, {"LevelCompleted=level:9"}, 2.0 / 60},
        {"level_fail", 0, true, {"LevelFailed=level:9"}, 2.0 / 60},
        {"level_start", 0, true, {"LevelStarted=level:9"}, 1.0 / 60},
        {"level_fail", 1, false, {}, 1},
    };
    for (const Case& c : cases) {
        const std::string what =
            Text(c.event, " waiting ", c.minWaitTime, c.publisherReady ? "" : " not ready");
        Renew();
        Run(Text("VantorNotifyLevel: {MinWaitTime: ", c.minWaitTime, ", EventType: ", c.event,
                 ", LevelNumber: {var: Level}}"),
            c.publisherReady, "Level: {int: 8}");
        // Run returns once Act has been entered, so the time is measured from there. The tolerance
        // of one and a half frames allows for changes being noticed only at frame boundaries.
        const double start = Time().Now();
        ASSERT_TRUE(RunUntil([this] { return State() == "Done"; }, 5)) << what;
        EXPECT_NEAR(Time().Now() - start, c.heldFor, 1.5 / 60) << what;
        EXPECT_THAT(Take(EntryKind::Analytics), testing::ElementsAreArray(c.sent)) << what;
    }
}

TEST_F(AnalyticsActionsTest, TheStartUpStateHoldsUntilThePublisherAndTheAppEventsAreReady) {
    StaticContext::ExtraDogs = true;
    Run("VantorInitializeWait: {}", false);
    // VantorInitializeWait does not hold its state, even though no service has been started.
    EXPECT_EQ(State(), "Done");
    LoadScene(R"(
- name: Flow
  StateMachine:
    states:
      Boot: {do: [VantorEvent: {}], then: Done}
      Done: {}
)");
    RunFrames(1);
    // After one frame the app events are ready but the publisher is not, so Boot still holds and
    // ExtraDogs keeps its value. The second frame brings the publisher, clears ExtraDogs and lets
    // the machine go on.
    EXPECT_EQ(State(), "Boot");
    EXPECT_EQ(TimesLogged("The app events are ready"), 1);
    EXPECT_TRUE(*StaticContext::ExtraDogs);
    RunFrames(1);
    EXPECT_EQ(State(), "Done");
    EXPECT_EQ(TimesLogged("The publisher's service is ready"), 1);
    EXPECT_FALSE(*StaticContext::ExtraDogs);
    EXPECT_TRUE(Use<platform::AppEvents>().IsInitialized());

    // Once both are ready, it finishes as it is entered.
    Flow().SetState("Boot");
    // No frame runs between SetState and this check, so Boot was entered and left within the call.
    EXPECT_EQ(State(), "Done");
    EXPECT_EQ(TimesLogged("The app events were initialised already"), 1);
}

}  // namespace
}  // namespace game
