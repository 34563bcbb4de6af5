/*
 * Checks how SetParameterAnimator writes animator parameters, by two routes. As a behaviour on Act
 * it writes a value at its moment: on entry, in the frames of the state or on exit. The static
 * SetAnimatorParameter, called straight on the animator, writes a parameter's whole list at once.
 * Between these, one test loads faulty lists and compares the refusals.
 */
#include "game/player/animation/set_parameter_animator.h"

#include "game/player/animation/state_behaviour_test.h"

namespace game {
namespace {

using testing::HasSubstr;

using SetParameterAnimatorTest = StateBehaviourTest;

// One parameter of each kind; SceneOf itself adds Go, which drives the transitions. No transition
// tests T, so a trigger once set stays readable.
constexpr const char* kParameters = "F: float, I: int, B: bool, T: trigger";

TEST_F(SetParameterAnimatorTest, WritesEachValueAtItsMomentOfTheState) {
    LoadModel(R"({SetParameterAnimator: {ParametersToSet: [
        {ParameterType: Float, Name: F, SetValues: [{UpdateTime: Enter, FloatSetValue: 1.5},
                                                    {UpdateTime: Exit, FloatSetValue: -1}]},
        {ParameterType: Int, Name: I, SetValues: [{UpdateTime: Update, FloatSetValue: -2.7}]},
        {ParameterType: Bool, Name: B, SetValues: [{UpdateTime: Enter, BoolSetValue: true},
                                                   {UpdateTime: Exit}]},
        {ParameterType: Trigger, Name: T, SetValues: [{UpdateTime: Enter, BoolSetValue: true},
                                                      {UpdateTime: Exit, BoolSetValue: false}]}]}})",
              {.parameters = kParameters});
    const auto values = [this] {
        return std::vector<Shown>{Parameter("F"), Parameter("I"), Parameter("B"), Parameter("T")};
    };

    EnterAct();
    EXPECT_EQ(values(), (std::vector<Shown>{1.5, 0.0, "True", "True"}));
    animator->SetInt("I", 5);
    animator->SetFloat("F", 4);
    RunFrames(1);
    // F keeps the 4 set from outside, as the Enter write is not repeated. -2.7 becomes -2: an Int
    // is cut toward zero, not rounded down to -3.
    EXPECT_EQ(values(), (std::vector<Shown>{4.0, -2.0, "True", "True"}));
    animator->SetInt("I", 5);
    LeaveAct();
    EXPECT_EQ(values(), (std::vector<Shown>{-1.0, -2.0, "False", "False"}));
    RunFrames(1);
    EnterAct();
    EXPECT_EQ(values(), (std::vector<Shown>{1.5, -2.0, "True", "True"}));
}

TEST_F(SetParameterAnimatorTest, ANameListedTwiceForOneKindAndMomentOrOneThatTheControllerLacksIsRefused) {
    struct Case {
        const char* parametersToSet;
        const char* refusal;  // empty: it loads
    };
    // An omitted UpdateTime means Enter, so the first case clashes within one entry; the second
    // clashes across two. Names are checked even with no values to set, and F under Int is refused
    // since the controller has it as a float.
    const Case cases[] = {
        {"{ParameterType: Float, Name: F, SetValues: [{FloatSetValue: 1}, {FloatSetValue: 2}]}",
         "Float \"F\" is set twice at Enter"},
        {"{ParameterType: Trigger, Name: T, SetValues: [{UpdateTime: Exit}]}, "
         "{ParameterType: Trigger, Name: T, SetValues: [{UpdateTime: Exit, BoolSetValue: true}]}",
         "Trigger \"T\" is set twice at Exit"},
        {"{ParameterType: Float, Name: F, SetValues: [{UpdateTime: Enter}, {UpdateTime: Update}]}, "
         "{ParameterType: Float, Name: F, SetValues: [{UpdateTime: Exit}]}",
         ""},
        {"{ParameterType: Bool, Name: Missing, SetValues: []}", "Missing"},
        {"{ParameterType: Int, Name: F, SetValues: []}", "F"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.parametersToSet);
        NewWorld();
        const std::string behaviour =
            Text("{SetParameterAnimator: {ParametersToSet: [", one.parametersToSet, "]}}");
        const std::string refusal = Refusal(SceneOf(behaviour, {.parameters = kParameters}));
        // Any text contains the empty string, so a case that should load is compared for equality
        // instead.
        if (*one.refusal) {
            EXPECT_THAT(refusal, HasSubstr(one.refusal));
        } else {
            EXPECT_EQ(refusal, "");
        }
    }
}

TEST_F(SetParameterAnimatorTest, ASharedParameterWritesAllItsValuesInOrderWhateverTheirMoments) {
    struct Case {
        ParameterToSet parameter;
        const char* name;
        Shown value;
    };
    // The last value in the list wins, whatever its UpdateTime: 3.9 then -3.9 leaves the Int at
    // -3, cut toward zero.
    const Case cases[] = {
        {{ParameterKind::Trigger, "T", {{UpdateTime::Enter, true}, {UpdateTime::Exit, false}}}, "T", "False"},
        {{ParameterKind::Trigger, "T", {{UpdateTime::Exit, false}, {UpdateTime::Enter, true}}}, "T", "True"},
        {{ParameterKind::Bool, "B", {{UpdateTime::Update, true}}}, "B", "True"},
        {{ParameterKind::Float, "F", {{UpdateTime::Exit, false, 1}, {UpdateTime::Enter, false, 2.5f}}},
         "F",
         2.5},
        {{ParameterKind::Int, "I", {{UpdateTime::Enter, false, 3.9f}, {UpdateTime::Enter, false, -3.9f}}},
         "I",
         -3.0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        NewWorld();
        LoadModel("", {.parameters = kParameters});
        ParameterToSet::SetAnimatorParameter(*animator, one.parameter);
        EXPECT_EQ(Parameter(one.name), one.value);
    }
}

}  // namespace
}  // namespace game
