/*
 * Sends a runner through trigger zones on a small level and observes what each trigger did: events
 * counted by a state machine, animator states of props, swapped arrows or the live camera. Most
 * tests are tables, where each row makes a new world, builds the zone from its text and runs past
 * it. Several then revive the runner, which resets the zone. The watcher's count survives a
 * revive, so later counts add to earlier ones.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/machine/state_machine.h"
#include "game/level/triggers/event_triggers.h"
#include "game/level/triggers/show_triggers.h"
#include "support/runner_test.h"

namespace game {
namespace {

// Counts what it hears of the names that the triggers below send.
constexpr const char* kWatcher = R"(
variables: {Heard: int}
states:
  Waiting: {on: {AttentionSign: Counting, Ping: Counting, GetReady: Counting}}
  Counting:
    do: [Set: {variable: Heard, add: 1}]
    then: Waiting
)";

// A prop that swings once when it is told to, and may be propped open.
constexpr const char* kSwing = R"(
parameters: {Play: trigger, Open: bool}
states: {Shut: {}, Swinging: {}}
transitions: [{from: Shut, to: Swinging, if: Play, fade: 0}]
)";

// Everything that the triggers act on, off the runner's lane, and a key out of its reach.
constexpr const char* kLevel = R"(
- {name: Watcher, StateMachine: {use: watcher}}
- {name: Door, at: [0, 0, 10], Animator: {controller: swing}}
- {name: Gate, at: [2, 0, 10], Animator: {controller: swing}}
- {name: OldArrow, at: [0, 3, 10]}
- name: NewArrow
  at: [0, 3, 10]
  active: false
  Animator: {controller: {states: {Faded: {}, ArrowSpriteOpacity: {}}}}
- {use: camera-rig}
- {use: key, at: [0, 0, 30]}
)";

// Calling the list sends Ping to the watcher's machine, so Heard counts the calls.
constexpr const char* kCallWatcher = "eventList: [{on: Watcher, call: StateMachine.SendEvent, with: Ping}]";

class EventTriggerTest : public RunnerTest {
protected:
    // The level above with one more object in it, the zone that the runner crosses at x = 3.
    void StartWithZone(const std::string& zoneFields, const std::string& more = "") {
        // Both files are added first, because the level refers to them by name.
        AddFile("machines/watcher.yaml", kWatcher);
        AddFile("animation/swing.yaml", kSwing);
        // The zone's entry is closed after its own fields, so `more` stands at the top level of
        // the scene and has to begin with a list dash of its own.
        StartOnStreet(Text(kLevel, "- {use: zone, name: Zone, at: [3, 0, 0], ", zoneFields, "}\n", more));
    }

    int Heard(std::string_view watcher = "Watcher") {
        return Find<StateMachine>(watcher).Local<int>("Heard").Get();
    }

    std::string LiveCamera() { return Find<CameraBrain>("MainCamera").Live()->Object().Name(); }

    // "Door=Swinging Gate=Shut+Open": the state of each prop, and whether it was propped open.
    std::string Props() {
        std::string seen;
        // Objects without an Animator are skipped, so Zone appears in the text only in tests that
        // give it one.
        for (const char* prop : {"Door", "Gate", "Zone"}) {
            if (Ref<Animator> animator = Find(prop).Get<Animator>()) {
                seen += Text(seen.empty() ? "" : " ", prop, "=", animator->StateName(),
                             animator->GetBool("Open") ? "+Open" : "");
            }
        }
        return seen;
    }

    Trigger& Zone() { return *Find("Zone").Get<Trigger>(); }
};

// "@lock" stands where the trigger's fields lock it with the key that lies out of reach.
struct Arrival {
    const char* name;
    std::string trigger;
    // True for a trigger that takes effect even though the lock keeps its entry from being
    // accepted.
    bool actsWhenLocked;
    // Polled while the runner moves. It looks the objects up at each call, so one function serves
    // both worlds of a row.
    std::function<bool()> done;
};

TEST_F(EventTriggerTest, EachTriggerTellsTheLevelOnEntryUnlessLocked) {
    // The two StateMachineTrigger rows carry a decoy. With useTriggerPreset the name in Event is
    // sent, otherwise the one in triggerName, and the other field holds a name that the watcher
    // does not listen for, so a wrong choice would leave Heard at 0.
    const Arrival arrivals[] = {
        {"attention sign", "AttentionSignTrigger: {@lock}", false, [&] { return Heard() == 1; }},
        {"broadcast", "BrodcastEventTriggger: {eventName: Ping, @lock}", false,
         [&] { return Heard() == 1 && TimesLogged("Event broadcasted") == 1; }},
        {"preset event",
         "StateMachineTrigger: {stateMachine: [Watcher], useTriggerPreset: true, Event: GetReady, "
         "triggerName: Unheard, @lock}",
         false, [&] { return Heard() == 1; }},
        {"named event",
         "StateMachineTrigger: {stateMachine: [Watcher], Event: TapScreen, triggerName: Ping, @lock}", false,
         [&] { return Heard() == 1; }},
        {"event list", Text("EventListTrigger: {", kCallWatcher, ", @lock}"), false,
         [&] { return Heard() == 1; }},
        {"animator", "AnimatorTrigger: {Animator: Door, @lock}", false,
         [&] { return Props() == "Door=Swinging Gate=Shut"; }},
        // The old arrow goes once the runner has left the zone.
        {"arrow", "ArrowTrigger: {oldArrow: OldArrow, newArrow: NewArrow, @lock}", false,
         [&] {
             return Find("NewArrow").IsActive() &&
                    Find<Animator>("NewArrow").StateName() == "ArrowSpriteOpacity" &&
                    !Find("OldArrow").IsActive();
         }},
        {"camera", "CameraTrigger: {CameraType: LookingFromTop, @lock}", true,
         [&] { return LiveCamera() == "TopCamera"; }},
    };
    for (const Arrival& arrival : arrivals) {
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(Text(arrival.name, locked ? ", locked" : ""));
            NewWorld();
            std::string trigger = arrival.trigger;
            // Each row must contain the mark: without it find returns npos and replace throws. The
            // 5 is the length of the mark.
            trigger.replace(trigger.find("@lock"), 5, locked ? "hasKey: true, keys: [Key]" : "hasKey: false");
            StartWithZone(trigger);
            EXPECT_EQ(LiveCamera(), "NormalCamera");
            // A trigger held back by its lock has to let the whole limit pass without acting. The
            // unlocked run of the same row shows that the limit is long enough to reach the zone.
            EXPECT_EQ(RunUntil(arrival.done, 3), !locked || arrival.actsWhenLocked);
            ASSERT_TRUE(RunPast(6));
            // The camera trigger changes the camera even when locked, yet its zone does not count
            // as triggered then.
            EXPECT_EQ(Zone().isTriggered(), !locked);
        }
    }
}

TEST_F(EventTriggerTest, CameraTriggersChooseTheCameraByKindAndGoBack) {
    StartWithZone("CameraTrigger: {CameraType: Far}",
                  "- {use: zone, name: High, at: [6, 0, 0], CameraTrigger: {CameraType: LookingFromTop}}\n"
                  "- {use: zone, name: Back, at: [9, 0, 0], CameraTrigger: {CameraType: Normal}}\n");
    struct Stretch {
        float past;
        const char* live;
    };
    // The stops at 1, 4, 7 and 10 lie before, between and after the zones at 3, 6 and 9, so each
    // shows the effect of the last zone crossed.
    for (const Stretch stretch : {Stretch{1, "NormalCamera"}, Stretch{4, "FarCamera"},
                                  Stretch{7, "TopCamera"}, Stretch{10, "NormalCamera"}}) {
        SCOPED_TRACE(stretch.past);
        ASSERT_TRUE(RunPast(stretch.past));
        EXPECT_EQ(LiveCamera(), stretch.live);
        // Choosing a camera must also lower the one before it: the live one has priority 20 and
        // the others 10. The string_view makes the comparison one of text, not of pointers.
        for (const char* camera : {"NormalCamera", "TopCamera", "FarCamera", "DeadCamera"}) {
            EXPECT_EQ(Find<VirtualCamera>(camera).priority,
                      camera == std::string_view(stretch.live) ? 20 : 10)
                << camera;
        }
    }
}

struct Delayed {
    const char* name;
    std::string trigger;
    std::function<bool()> done;
};

// The time runs at half speed, and the runner is revived while the call waits: it comes all the same, a game
// second and a half after the entry.
TEST_F(EventTriggerTest, DelayedCallsWaitInGameTimeAndOutlastARevive) {
    constexpr double kDelay = 1.5;  // game seconds
    const Delayed calls[] = {
        {"broadcast", "BrodcastEventTriggger: {eventName: Ping, delay: 1.5}", [&] { return Heard() == 1; }},
        {"state machine", "StateMachineTrigger: {stateMachine: [Watcher], triggerName: Ping, Delay: 1.5}",
         [&] { return Heard() == 1; }},
        {"event list", Text("EventListTrigger: {", kCallWatcher, ", delay: 1.5}"),
         [&] { return Heard() == 1; }},
        {"animator", "AnimatorTrigger: {Animator: Door, delay: 1.5}",
         [&] { return Props() == "Door=Swinging Gate=Shut"; }},
        // The revive switches the zone's own object off and on again to reset its animator.
        {"its own animator", "AnimatorTrigger: {delay: 1.5}, Animator: {controller: swing}",
         [&] { return Props() == "Door=Shut Gate=Shut Zone=Swinging"; }},
    };
    for (const Delayed& call : calls) {
        SCOPED_TRACE(call.name);
        NewWorld();
        StartWithZone(call.trigger);
        // At half speed the 1.5 game seconds last 3 real ones, so the two clocks checked below
        // cannot be mixed up.
        Time().SetScale(0.5f);
        ASSERT_TRUE(RunUntil([&] { return Zone().isTriggered(); }));
        const double entered = Time().Now();
        const double enteredReally = Time().RealNow();

        // Clear of the zone, so that the revive does not let the runner enter it again.
        ReviveAt(Position() + Vec3(2, 0, 0));
        // The revive has cleared the zone's state, but the call that is already waiting is kept.
        EXPECT_FALSE(Zone().isTriggered());
        ASSERT_TRUE(RunUntil(call.done, 10));
        EXPECT_NEAR(Time().Now() - entered, kDelay, 0.05);
        EXPECT_NEAR(Time().RealNow() - enteredReally, 2 * kDelay, 0.1);
        // Another second shows that the call does not repeat: where the condition is Heard() == 1,
        // a second call would make it false.
        RunSeconds(1);
        EXPECT_TRUE(call.done());

        // Only the state-machine trigger tells of its delay, and only one without a delay of its broadcast.
        EXPECT_EQ(TimesLogged("Event broadcasted"), 0);
        const std::vector<std::string> logged = Entries(EntryKind::Log);
        const auto told = std::ranges::find_if(
            logged, [](const std::string& line) { return line.starts_with("Delayed Call : "); });
        ASSERT_EQ(told != logged.end(), call.name == std::string_view("state machine"));
        if (told != logged.end()) {
            // The prefix is 15 characters long. The number after it is the game time of the entry,
            // not the delay.
            EXPECT_NEAR(*ParseNumber(told->substr(15)), entered, 0.05);
        }
    }
}

struct Restore {
    const char* name;
    std::string trigger;
    std::function<bool()> once;
    std::function<bool()> putBack;  // none when the trigger has no set piece to restore
    std::function<bool()> twice;
};

// Each trigger fires only once, but a revive resets it: it restores its set piece, and fires again.
TEST_F(EventTriggerTest, AReviveRestoresTheSetPieceAndLetsAFireOnceTriggerFireAgain) {
    const std::function<bool()> arrowsSwapped = [&] {
        return Find("NewArrow").IsActive() && !Find("OldArrow").IsActive();
    };
    const std::function<bool()> arrowsBack = [&] {
        return !Find("NewArrow").IsActive() && Find("OldArrow").IsActive();
    };
    const std::function<bool()> doorSwings = [&] { return Props() == "Door=Swinging Gate=Shut"; };
    // A revive does not put Heard back, so the counting rows expect 2 after the second crossing.
    // The door and the arrows do return to their first state, and must reach the same condition as
    // before.
    const Restore rows[] = {
        {"attention sign", "AttentionSignTrigger: {triggerOnce: true}", [&] { return Heard() == 1; }, nullptr,
         [&] { return Heard() == 2; }},
        {"broadcast", "BrodcastEventTriggger: {eventName: Ping, triggerOnce: true}",
         [&] { return Heard() == 1; }, nullptr, [&] { return Heard() == 2; }},
        {"state machine",
         "StateMachineTrigger: {stateMachine: [Watcher], triggerName: Ping, triggerOnce: true}",
         [&] { return Heard() == 1; }, nullptr, [&] { return Heard() == 2; }},
        {"event list", Text("EventListTrigger: {", kCallWatcher, ", triggerOnce: true}"),
         [&] { return Heard() == 1; }, nullptr, [&] { return Heard() == 2; }},
        {"animator", "AnimatorTrigger: {Animator: Door, triggerOnce: true}", doorSwings,
         [&] { return Props() == "Door=Shut Gate=Shut"; }, doorSwings},
        {"arrow", "ArrowTrigger: {oldArrow: OldArrow, newArrow: NewArrow, triggerOnce: true}", arrowsSwapped,
         arrowsBack, arrowsSwapped},
    };
    for (const Restore& row : rows) {
        SCOPED_TRACE(row.name);
        NewWorld();
        StartWithZone(row.trigger);
        ASSERT_TRUE(RunPast(6));
        EXPECT_TRUE(row.once());
        // Spent: a further entry is refused.
        Zone().OnTrigger(*runner);
        RunFrames(2);
        EXPECT_TRUE(row.once());

        // Back at the origin, the runner has the zone at x = 3 ahead of it again.
        ReviveAt({});
        RunFrames(1);
        // An empty std::function is false here. Such a row must still meet its first condition,
        // which shows that the revive itself sent nothing.
        if (row.putBack) {
            EXPECT_TRUE(row.putBack());
        } else {
            EXPECT_TRUE(row.once());
        }
        ASSERT_TRUE(RunPast(6));
        EXPECT_TRUE(row.twice());
    }
}

struct Animation {
    const char* name;
    const char* trigger;
    const char* seen;
    const char* afterRevive;
};

// The zone has an animator of its own. "@open" is an extra parameter that props a prop open.
TEST_F(EventTriggerTest, TheAnimatorTriggerPlaysItsTargetsAndTheReviveResetsItsAnimator) {
    // A revive resets the trigger's single animator even when several others were played. In the
    // row "several" that is Door, which was not played, so Gate and Zone keep swinging. Where no
    // Animator is given it is the zone's own, so Zone returns to Shut and Gate does not.
    const Animation animations[] = {
        {"its animator", "Animator: Door", "Door=Swinging Gate=Shut Zone=Shut",
         "Door=Shut Gate=Shut Zone=Shut"},
        {"its own when none is given", "", "Door=Shut Gate=Shut Zone=Swinging",
         "Door=Shut Gate=Shut Zone=Shut"},
        // Only the single animator is reset.
        {"several", "MultipleAnimator: true, Animator: Door, Animators: [Gate, Zone]",
         "Door=Shut Gate=Swinging Zone=Swinging", "Door=Shut Gate=Swinging Zone=Swinging"},
        {"the extra parameter is for a delay only",
         "Animator: Door, hasExtraParameter: true, extraParameter: @open",
         "Door=Swinging Gate=Shut Zone=Shut", "Door=Shut Gate=Shut Zone=Shut"},
        {"after a delay, the extra parameter alone",
         "Animator: Door, delay: 0.5, hasExtraParameter: true, extraParameter: @open",
         "Door=Shut+Open Gate=Shut Zone=Shut", "Door=Shut Gate=Shut Zone=Shut"},
        {"several after a delay", "MultipleAnimator: true, Animators: [Gate, Zone], delay: 0.5",
         "Door=Shut Gate=Swinging Zone=Swinging", "Door=Shut Gate=Swinging Zone=Shut"},
        {"several after a delay, the extra parameter alone",
         "MultipleAnimator: true, Animators: [Door, Gate], delay: 0.5, hasExtraParameter: true, "
         "extraParameter: @open",
         "Door=Shut+Open Gate=Shut+Open Zone=Shut", "Door=Shut+Open Gate=Shut+Open Zone=Shut"},
    };
    for (const Animation& animation : animations) {
        SCOPED_TRACE(animation.name);
        NewWorld();
        std::string fields = animation.trigger;
        // Only some rows have the mark, so a failed search is allowed here.
        if (const size_t at = fields.find("@open"); at != std::string::npos) {
            fields.replace(at, 5, "{ParameterType: Bool, Name: Open, SetValues: [{BoolSetValue: true}]}");
        }
        StartWithZone(Text("AnimatorTrigger: {", fields, "}, Animator: {controller: swing}"));
        ASSERT_TRUE(RunPast(6));
        // Long enough for the delay of 0.5 in some of the rows.
        RunSeconds(1);
        EXPECT_EQ(Props(), animation.seen);

        // Revived where it stands, beyond the zone, the runner does not enter again, so Props
        // shows the reset alone.
        ReviveAt(Position());
        RunFrames(1);
        EXPECT_EQ(Props(), animation.afterRevive);
    }
}

TEST_F(EventTriggerTest, TheStateMachineTriggerSendsOneNameToEveryMachineItHas) {
    // The `none` between the two machines must not keep the second from being reached, and
    // Watcher, which is not in the list, hears nothing.
    StartWithZone(
        "StateMachineTrigger: {stateMachine: [Left, none, Right], triggerName: Ping}",
        "- {name: Left, StateMachine: {use: watcher}}\n- {name: Right, StateMachine: {use: watcher}}\n");
    ASSERT_TRUE(RunPast(6));
    EXPECT_EQ(Heard("Left"), 1);
    EXPECT_EQ(Heard("Right"), 1);
    EXPECT_EQ(Heard(), 0);

    // SendEvents needs no entry: called directly, it reaches both machines again at once.
    Find<StateMachineTrigger>("Zone").SendEvents();
    EXPECT_EQ(Heard("Left"), 2);
    EXPECT_EQ(Heard("Right"), 2);
}

struct Crossing {
    const char* name;
    const char* fields;
    // What one crossing adds to Heard: first while the runner is still inside, then once it has
    // left and the delay is over.
    int heardInside;
    int heardAfter;
    bool exitAccepted;
};

// The runner crosses the zone twice, revived before it between the crossings.
TEST_F(EventTriggerTest, AnEventListOnExitIsCalledAtEachAcceptedExit) {
    const Crossing crossings[] = {
        {"on entry", "", 1, 1, false},
        {"on exit", "isEnter: false", 0, 1, true},
        {"on exit, after a delay", "isEnter: false, delay: 0.5", 0, 1, true},
    };
    for (const Crossing& crossing : crossings) {
        SCOPED_TRACE(crossing.name);
        NewWorld();
        StartWithZone(Text("EventListTrigger: {", kCallWatcher, ", ", crossing.fields, "}"));
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(pass);
            // At 3.1 the runner has entered the zone but not yet left it.
            ASSERT_TRUE(RunPast(3.1f));
            // On the second pass an exit row expects (2 - 1) * 1 + 0 = 1 inside and 2 afterwards;
            // the entry row expects 2 both times.
            EXPECT_EQ(Heard(), (pass - 1) * crossing.heardAfter + crossing.heardInside);
            ASSERT_TRUE(RunPast(6));
            RunSeconds(1);
            EXPECT_EQ(Heard(), pass * crossing.heardAfter);
            EXPECT_EQ(Zone().isTriggerExited(), crossing.exitAccepted);
            // Puts the runner before the zone again and resets the zone for the next pass.
            ReviveAt({});
        }
    }
}

}  // namespace
}  // namespace game
