/*
 * Checks how a state machine waits for the network. A state asks the shared checker, which holds
 * the request while the network is off, tells its listeners when the connection is lost or
 * returns, and then finishes the waiting requests. The tests switch the network through the
 * platform settings, send Check to a machine, and read its state and a filtered log in which the
 * order of the lines matters. To begin a test offline, the network is set before the scene loads,
 * since the checker starts from what it finds.
 */
#include "game/services/internet_connection_checker.h"

#include "engine/content/content.h"
#include "engine/machine/state_machine.h"
#include "game/foundation/static_context.h"
#include "platform/settings.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what it hears of the connection.
class ConnectionNotes final : public InternetConnectionDependentBehaviour {
    // Both lines start with "Heard: ", the prefix by which Heard() picks them out of the log.
    void OnConnectionEstablished() override { Log("Heard: established"); }
    void OnConnectionLost() override { Log("Heard: lost"); }
};

class InternetCheckTest : public WorldTest {
protected:
    // A listener, the offline notice and its activator, and the machines named in `checkers`, each of which
    // waits in Idle until "Check" leads it to the connection check, and then goes Online.
    void LoadChecks(bool blocks, bool isOnline, std::vector<std::string_view> checkers = {"Flow"}) {
        // The scene below names ConnectionNotes, so the type is registered before the scene is
        // loaded.
        Register<ConnectionNotes>();
        StaticContext::BlockIfNoInternetConnection = blocks;
        SetNetwork(isOnline);
        std::string scene = R"(
- {name: Notes, ConnectionNotes: {}}
- {name: Notice}
- {name: Activator, InternetDependentObjectActivator: {_sceneObjects: [Notice]}}
)";
        for (const std::string_view name : checkers) {
            scene += Text("- name: ", name, R"(
  StateMachine:
    states:
      Idle: {on: {Check: Check}}
      Check: {do: [ConnectionCheckState: {}], then: Online, on: {Leave: Elsewhere}}
      Online: {}
      Elsewhere: {}
)");
        }
        LoadScene(scene);
        RunFrames(1);
    }

    void SetNetwork(bool isOnline) {
        Use<platform::Settings>().network = isOnline ? platform::NetworkMode::On : platform::NetworkMode::Off;
    }

    void Check(std::string_view machine = "Flow") { Find<StateMachine>(machine).SendEvent("Check"); }
    std::string StateOf(std::string_view machine = "Flow") {
        return std::string(Find<StateMachine>(machine).ActiveStateName());
    }
    // What the listener heard and the requesters were told, in order.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard = Entries(EntryKind::Log);
        std::erase_if(heard, [](const std::string& line) {
            return !line.starts_with("Heard: ") && line != "Finish received";
        });
        return heard;
    }
    bool NoticeIsShown() { return Find("Notice").IsSwitchedOn(); }
};

TEST_F(InternetCheckTest, WithoutTheAdvertisementsAskingTheCheckFinishesAtOnceWhateverTheNetwork) {
    for (const bool isOnline : {true, false}) {
        // A new world for each network setting keeps the log and the objects of the first pass out
        // of the second.
        NewWorld();
        LoadChecks(false, isOnline);
        Check();
        EXPECT_EQ(StateOf(), "Online") << isOnline;
        EXPECT_THAT(Heard(), IsEmpty()) << isOnline;
    }
}

TEST_F(InternetCheckTest, OnlineAtEntryTheCheckFinishesDuringItAndNoListenerIsTold) {
    LoadChecks(true, true);
    Check();
    EXPECT_EQ(StateOf(), "Online");
    EXPECT_THAT(Heard(), ElementsAre("Finish received"));
    // The notice is active in the scene from the start. It still shows because no listener was
    // told anything, and not because a connection was lost.
    EXPECT_TRUE(NoticeIsShown());
}

TEST_F(InternetCheckTest, OfflineFromTheStartTheCheckHoldsUntilTheNetworkReturnsAndListenersHearFirst) {
    LoadChecks(true, false);
    Check();
    RunSeconds(3);
    EXPECT_EQ(StateOf(), "Check");
    // The checker knew from the start that the device was offline: nothing was lost.
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(NoticeIsShown());

    SetNetwork(true);
    RunFrames(1);
    EXPECT_EQ(StateOf(), "Online");
    EXPECT_THAT(Heard(), ElementsAre("Heard: established", "Finish received"));
    EXPECT_FALSE(NoticeIsShown());
}

TEST_F(InternetCheckTest, AConnectionLostDuringACheckIsToldOnceAndARegisteredListenerHearsOnce) {
    LoadChecks(true, true);
    // Hidden by hand, so that its return below can be put down to the lost connection.
    Find("Notice").SetActive(false);
    InternetConnectionChecker& checker = InternetConnectionChecker::Instance();
    // In the other tests the listener hears without this call, so this is a second registration,
    // and each message must still arrive once.
    checker.RegisterListener(Find<ConnectionNotes>("Notes"));

    // The checker was made while the network was on, so the check takes this as a loss. A checker
    // made offline has nothing to report as lost.
    SetNetwork(false);
    Check();
    RunSeconds(2);
    EXPECT_THAT(Heard(), ElementsAre("Heard: lost"));
    EXPECT_TRUE(NoticeIsShown());
    SetNetwork(true);
    RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("Heard: lost", "Heard: established", "Finish received"));
    EXPECT_FALSE(NoticeIsShown());

    // Between checks nothing watches.
    SetNetwork(false);
    RunSeconds(1);
    EXPECT_EQ(Heard().size(), 3u);
}

TEST_F(InternetCheckTest, EveryWaitingCheckIsFinishedByTheSameReturnOfTheNetworkEvenOneWhoseStateWasLeft) {
    LoadChecks(true, false, {"A", "B", "C"});
    Check("A");
    RunFrames(3);
    Check("B");
    Check("C");
    // C leaves while its request is still waiting. The request is kept and finished with the
    // others, hence the three lines below, but it does not move C out of Elsewhere.
    Find<StateMachine>("C").SendEvent("Leave");
    RunSeconds(1);
    EXPECT_EQ(StateOf("A"), "Check");
    EXPECT_EQ(StateOf("B"), "Check");

    SetNetwork(true);
    RunFrames(1);
    EXPECT_EQ(StateOf("A"), "Online");
    EXPECT_EQ(StateOf("B"), "Online");
    EXPECT_EQ(StateOf("C"), "Elsewhere");
    EXPECT_THAT(Heard(),
                ElementsAre("Heard: established", "Finish received", "Finish received", "Finish received"));
}

TEST_F(InternetCheckTest, TheCheckerIsMadeOnFirstUseAndOutlivesTheScene) {
    // With the flag off, the check finishes without waiting for the checker, so it is set here for
    // the state to call for one. No listener is in this scene to do so instead.
    StaticContext::BlockIfNoInternetConnection = true;
    LoadScene(
        "[{name: Flow, StateMachine: {states: {Check: {do: [ConnectionCheckState: {}], then: Online}, "
        "Online: {}}}}]");
    RunFrames(1);
    const Ref<SceneObject> checker = World::Current().Stage().FindBelow("InternetConnectionChecker");
    ASSERT_TRUE(checker);
    EXPECT_EQ(&InternetConnectionChecker::Instance(), checker->Get<InternetConnectionChecker>().Pointer());

    LoadScene("[{name: Other}]");
    RunFrames(1);
    EXPECT_TRUE(World::Current().Stage().FindBelow("InternetConnectionChecker"));
    EXPECT_EQ(&InternetConnectionChecker::Instance(), checker->Get<InternetConnectionChecker>().Pointer());
}

}  // namespace
}  // namespace game
