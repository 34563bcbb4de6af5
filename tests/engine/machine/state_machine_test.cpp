/*
 * Drives state machines written as YAML through the world and checks their hooks, transitions,
 * variables, calls and error messages. Load puts one machine on an object named M. The Probe
 * action logs its hooks and can send events, hide its owner or finish, so the log and the recorded
 * state changes show the exact order. Other machines use actions such as Wait, Compare, Set and
 * Call.
 */
#include "engine/machine/state_machine.h"

#include "support/allocations.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Logs its hooks, and on entering does what its fields say.
struct Probe : Action {
    std::string name;
    std::vector<std::string> sends;
    bool finishes = false;
    bool hidesOwner = false;
    float finishesAfter = 0;
    Variable<int> count;
    Variable<Ref<StateMachine>> other;

    void Describe(FieldTable& table) override {
        table.Field("name", name);
        table.Field("sends", sends);
        table.Field("finishes", finishes);
        table.Field("hidesOwner", hidesOwner);
        table.Field("finishesAfter", finishesAfter);
        table.Field("count", count);
        table.Field("other", other);
    }
    // The log line comes last, so an enter in the log means that the hook ran to its end, even
    // after sending events or hiding its owner.
    void OnEnter() override {
        for (const std::string& event : sends) Send(event);
        if (hidesOwner) Owner().SetActive(false);
        if (finishes) Finish();
        if (finishesAfter > 0) StartRoutine(FinishLater());
        Log("enter ", name);
    }
    // Counts into the machine's variable when the field names one, so a test can see whether the
    // hook still runs.
    void OnFrame() override { count.Set(count.Get() + 1); }
    void OnLeave() override { Log("leave ", name); }
    Routine FinishLater() {
        co_await Seconds(finishesAfter);
        Log("late ", name);
        Finish();
    }
};

class StateMachineTest : public WorldTest {
protected:
    // Probe must be registered before the scene is read, or its name would be an unknown action.
    StateMachine& Load(const std::string& machine) {
        Register<Probe>();
        LoadScene("- {name: M, StateMachine: " + machine + "}");
        return Find<StateMachine>("M");
    }
    std::vector<std::string> Logged() const { return Entries(EntryKind::Log); }
};

TEST_F(StateMachineTest, AnEventFromItsOwnHookWaitsForTheHookAndSkipsTheLaterActions) {
    Load(R"({states: {
        A: {do: [Probe: {name: a1, sends: [Unheard]}, Probe: {name: a2, sends: [Go, Further]}, Probe: {name: a3}],
            on: {Go: B}},
        B: {do: [Probe: {name: b}], on: {Further: C}},
        C: }})");
    // Unheard matches nothing. Go is taken once a2's hook is done, so a3 is neither entered nor
    // left, and Further, still waiting, then moves B on to C, all within one frame.
    RunFrames(1);
    EXPECT_THAT(Logged(), ElementsAre("enter a1", "enter a2", "leave a1", "leave a2", "enter b", "leave b"));
    EXPECT_THAT(Entries(EntryKind::State), ElementsAre("M=A", "M=B", "M=C"));
}

TEST_F(StateMachineTest, AnEventFromOutsideActsAtOnceAndAStatesOwnTransitionHoldsOverAGlobalOne) {
    StateMachine& machine = Load("{on: {Hit: C}, states: {A: {on: {Early: B}}, B: {on: {Hit: A}}, C: }}");
    // Sent before the first frame, it must still take effect.
    machine.SendEvent("Early");
    RunFrames(1);
    EXPECT_EQ(machine.ActiveStateName(), "B");
    machine.SendEvent("Hit");
    EXPECT_EQ(machine.ActiveStateName(), "A");
    // The second argument leaves the machine out, so it stays in A. The next broadcast reaches it,
    // and since A has no Hit of its own, the global one leads to C.
    StateMachine::Broadcast("Hit", &machine);
    EXPECT_EQ(machine.ActiveStateName(), "A");
    StateMachine::Broadcast("Hit");
    EXPECT_EQ(machine.ActiveStateName(), "C");
    machine.SetState("B");
    EXPECT_EQ(machine.ActiveStateName(), "B");
    EXPECT_THROW(machine.SetState("D"), std::runtime_error);
}

TEST_F(StateMachineTest, MovesOnWhenAllActionsHaveFinishedAndCallsAFinishedOneNoMore) {
    StateMachine& machine = Load(R"({variables: {Frames: int}, states: {
        A: {do: [Probe: {finishes: true, count: {var: Frames}}, Wait: 0.5, Probe: {finishesAfter: 1}], then: B},
        B: }})");
    // The first Probe is done at once, Wait at 0.5 s and the last Probe at 1 s, so A holds at 0.9
    // and is left by 1.1. Frames stays 0 because a finished action gets no OnFrame.
    RunSeconds(0.9);
    EXPECT_EQ(machine.ActiveStateName(), "A");
    RunSeconds(0.2);
    EXPECT_EQ(machine.ActiveStateName(), "B");
    EXPECT_EQ(machine.Local<int>("Frames").Get(), 0);
}

TEST_F(StateMachineTest, AnActionsRoutineOutlivesItsStateButFinishesNoOther) {
    StateMachine& machine = Load(R"({states: {
        A: {do: [Probe: {name: a, finishesAfter: 1, sends: [Go]}], on: {Go: B}, then: C},
        B: {do: [Probe], then: C},
        C: }})");
    // The routine calls Finish at 1 s, when B has long been active. If that counted for B, its
    // then would lead to C.
    RunSeconds(2);
    EXPECT_EQ(TimesLogged("late a"), 1);
    EXPECT_EQ(machine.ActiveStateName(), "B");
}

TEST_F(StateMachineTest, LeavesItsStateWhenItHidesItselfAndBeginsAgainWhenShown) {
    StateMachine& machine = Load(R"({states: {
        A: {on: {Go: B}},
        B: {do: [Probe: {name: b, hidesOwner: true, finishes: true}, Probe: {name: never}], then: A}}})");
    RunFrames(1);
    machine.SendEvent("Go");
    // This second Go meets a hidden machine. Were it kept, it would lead from A to B again once
    // the object is shown, and add a fourth state below.
    machine.SendEvent("Go");
    EXPECT_THAT(Logged(), ElementsAre("enter b", "leave b"));
    machine.Object().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Entries(EntryKind::State), ElementsAre("M=A", "M=B", "M=A"));
}

TEST_F(StateMachineTest, ALoopIsCutWithOneError) {
    // States without actions finish at once and chase each other, while the second machine sends
    // two events for every one it uses up, so its queue would never run dry.
    for (const char* machine : {"{states: {A: {then: B}, B: {then: A}}}",
                                "{states: {A: {do: [Probe: {sends: [Go, Go]}], on: {Go: A}}}}"}) {
        NewWorld();
        Load(machine);
        RunFrames(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("loop of transitions"))) << machine;
    }
}

TEST_F(StateMachineTest, InstancesHaveTheirOwnValuesAndShareTheGlobals) {
    AddFile("machines/lamp.yaml", R"(
variables: {Bulb: object, Worth: {int: 1}}
states:
  Dark: {on: {Light: Lit}}
  Lit:
    do:
      - Activate: {object: {var: Bulb}, undoOnLeave: true}
      - Set: {variable: LevelLabel, add: {var: Worth}}
      - Compare: {variable: LevelLabel, above: 5, then: Overload}
    on: {Overload: Dark})");
    LoadScene(R"(
- {name: Red, active: false}
- {name: Blue, active: false}
- {name: One, StateMachine: {use: lamp, with: {Bulb: Red}}}
- {name: Two, StateMachine: {use: lamp, with: {Bulb: Blue, Worth: 10}}}
- name: Switch
  StateMachine:
    states:
      On: {do: [Send: {event: Light, to: One}, Call: {on: Two, call: StateMachine.SendEvent, with: Light}]})");
    // One goes first: LevelLabel becomes 0 + 1 = 1, so it stays in Lit with Red on. Two then makes
    // it 1 + 10 = 11, which is above 5, so Overload takes it back to Dark and undoes Blue.
    RunFrames(1);
    EXPECT_EQ(Global<int>("LevelLabel").Get(), 11);
    EXPECT_TRUE(Find("Red").IsActive());
    EXPECT_FALSE(Find("Blue").IsActive());
    EXPECT_FALSE(Variable<float>::Find(GlobalVariables(), "LevelLabel"));
}

TEST_F(StateMachineTest, ACallOnAVariableGoesToTheObjectThatItHoldsThenAndSkipsAnEmptyOne) {
    LoadScene(R"(
- {name: Red, StateMachine: {states: {Off: {on: {Light: On}}, On: }}}
- {name: Blue, StateMachine: {states: {Off: {on: {Light: On}}, On: }}}
- name: Switch
  StateMachine:
    variables: {Lamp: object}
    states:
      Idle: {on: {Press: Pressed}}
      Pressed:
        do:
          - Call: {on: {var: Lamp}, call: StateMachine.SendEvent, with: Light}
          - Call: {on: {var: Lamp}, call: SetLocalPosition, with: [0, 2, 0]}
        then: Idle)");
    StateMachine& button = Find<StateMachine>("Switch");
    const auto press = [&] {
        button.SendEvent("Press");
        RunFrames(1);
        EXPECT_EQ(button.ActiveStateName(), "Idle");
    };
    // Lamp is still empty here; both calls are skipped and the machine gets back to Idle all the
    // same.
    press();

    button.Local<Ref<SceneObject>>("Lamp").Set(&Find("Red"));
    press();
    EXPECT_EQ(Find<StateMachine>("Red").ActiveStateName(), "On");
    EXPECT_THAT(Find("Red").Position(), IsNear({0, 2, 0}));
    EXPECT_EQ(Find<StateMachine>("Blue").ActiveStateName(), "Off");

    button.Local<Ref<SceneObject>>("Lamp").Set(&Find("Blue"));
    press();
    EXPECT_EQ(Find<StateMachine>("Blue").ActiveStateName(), "On");
    EXPECT_THAT(Find("Blue").Position(), IsNear({0, 2, 0}));
}

TEST_F(StateMachineTest, ARealTimeWaitRunsThroughAPause) {
    StateMachine& machine = Load(
        "{states: {A: {do: [Wait: {seconds: 1, realTime: true}], then: B}, B: {do: [Wait: 1], then: A}}}");
    Time().SetScale(0);
    // 200 frames are over 3 real seconds, enough for A's wait, while B's second of game time never
    // passes at scale 0.
    RunFrames(200);
    EXPECT_EQ(machine.ActiveStateName(), "B");
    EXPECT_EQ(Entries(EntryKind::State).size(), 2u);
}

TEST_F(StateMachineTest, ASteadyFrameAllocatesNothing) {
    // The name is too long for the usual inner buffer of a std::string, so a copy of it would show
    // as an allocation. Compare sends it each frame.
    Load(R"({events: [AnEventWithALongNameThatNothingHeeds], states: {A: {do: [Wait: 99,
        Compare: {variable: LevelLabel, is: 0, then: AnEventWithALongNameThatNothingHeeds, everyFrame: true}]}}})");
    RunFrames(5);
    const auto before = AllocationCount();
    RunFrames(10);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(StateMachineTest, RefusesBadMachinesWithTheirPlace) {
    Register<Probe>();
    const std::pair<std::string, std::string> cases[] = {
        {"{do: [Dance]}", "unknown action \"Dance\""},
        {"{do: [Wait: {seconds: 1, often: 2}]}", "unknown field \"often\""},
        {"{do: [Wait]}", "expected a value for \"seconds\""},
        {"{do: [Wait: {var: Soon}]}", "unknown variable \"Soon\""},
        {"{do: [Wait: {var: Count}]}", "\"Count\" is of the type int"},
        {"{do: [Probe: {other: {var: Thing}}]}", "\"Thing\" is of the type object"},
        {"{do: [Set: {variable: Count, to: {var: Thing}}]}", "\"Thing\" is of the type object"},
        {"{do: [Send: Typo]}", "unknown event \"Typo\""},
        {"{do: [Send: {event: Revive, to: M}]}", "unknown event \"Revive\""},
        {"{on: {Go: Nowhere}}", "unknown state \"Nowhere\"; expected one of: A"},
        {"{then: Nowhere}", "unknown state \"Nowhere\""},
        {"{do: [Call: {on: {var: Count}, call: SetActive, with: false}]}", "\"Count\" is of the type int"},
        {"{do: [Call: {on: {var: Thing}, call: Lamp.SetActive, with: false}]}", "unknown component \"Lamp\""},
        {"{do: [Call: {on: {var: Thing}, call: Animator.Dance}]}", "unknown operation \"Dance\""},
        {"{do: [Call: {on: {var: Thing}, call: Animator.SetTrue, with: [1]}]}",
         "expected a parameter's name"},
        {"{do: [Call: {on: {var: Thing}, call: SetActive, with: lamp}]}", "expected true or false"},
    };
    for (const auto& [state, problem] : cases) {
        // Each state goes on the third line of the file, which is the line the message must name.
        // Count and Thing give the cases a wrong type to trip over.
        AddFile("machines/bad.yaml", "variables: {Count: int, Thing: object}\nstates:\n  A: " + state);
        EXPECT_THAT(Refusal("- {name: M, StateMachine: {use: bad}}"),
                    testing::AllOf(HasSubstr("machines/bad.yaml:3: "), HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace engine
