/*
 * Runs the state machine actions that drive a dog's agent, each in a small machine written into
 * the scene. A test enters the action's state by running the first frame, looks at the AI, the
 * animator or the machine's variables, and often sends an event to leave the state and see what
 * the action undoes. The dogs come from PlainDog, so their authored speed is 6.
 */
#include "game/ai/agent_actions.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/machine/state_machine.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "game/ai/ai.h"
#include "game/ai/dog_scene.h"
#include "support/world_test.h"

namespace game {
namespace {

// A model of the test's own, which has only the float that the pace is written to.
constexpr const char* kPacedModel =
    "  children: [{name: Model, Animator: {controller: {parameters: {Pace: 0.5}, states: {Idle: {}}}}}]\n";

class AgentActionTest : public WorldTest {
protected:
    void StartDog(std::string_view machine, std::string_view extras = "") {
        // The extras follow the dog's last line, so text indented by two spaces, like kPacedModel,
        // becomes part of the dog.
        LoadScene(Text(kDogStreet, PlainDog("Dog", {}, machine), extras));
        RunFrames(1);
    }

    AI& Dog() { return Find<AI>("Dog"); }
    StateMachine& Machine(std::string_view name = "Dog") { return Find<StateMachine>(name); }
    float Pace() { return Find<Animator>("Model").GetFloat("Pace"); }
};

TEST_F(AgentActionTest, ASpeedIsTakenFromTheVariableUnlessThatIsZeroAndMayBeUndoneOnLeaving) {
    const struct {
        // The authored 6 times the multiplier: 6 * 2 = 12, or 6 * 1.5 = 9 from the variable. A
        // variable that holds 0 counts as unset, so the fixed 2 stands.
        const char* value;  // of the variable, or nothing for none
        float speed;
    } cases[] = {{"", 12}, {"1.5", 9}, {"0", 12}};
    for (const auto& [value, speed] : cases) {
        SCOPED_TRACE(Text("the variable holding \"", value, '"'));
        NewWorld();
        const std::string bound = *value ? Text(", MultiplierAsValue: {var: Share}") : "";
        StartDog(Text("{variables: {Share: {float: ", *value ? value : "0",
                      "}}, states: {Fast: {do: [SetAISpeed: {Multiplier: 2, ResetOnExit: true", bound,
                      "}], on: {Stop: Still}}, Still: {do: [StopAI]}}}"));
        EXPECT_FLOAT_EQ(Dog().MaxSpeed(), speed);
        // Sets the dog going first, so that IsStopped below is the work of StopAI.
        Dog().SetDestination({20, 0, 0});
        Machine().SendEvent("Stop");
        EXPECT_FLOAT_EQ(Dog().MaxSpeed(), 6);
        EXPECT_TRUE(Dog().IsStopped());
    }
}

TEST_F(AgentActionTest, ThePaceIsTheSpeedAsAShareOfTheAgentsAndAStillAgentHasNone) {
    StartDog(
        "{states: {Running: {do: [AISetAnimatorSpeed: {Instance: Model, Parameter: Pace, "
        "ResetParameterOnExit: "
        "true}], on: {Stop: Still}}, Still: {}}}",
        kPacedModel);
    // The model is authored with a Pace of 0.5, so a 0 here has been written by the action.
    EXPECT_FLOAT_EQ(Pace(), 0);
    Dog().SetDestination({30, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(Pace(), 1, 0.02f);
    Dog().SetSpeed(2);
    RunFrames(1);
    // The top speed is now 12 while the dog still runs at about 6, one frame being too short to
    // gain much.
    EXPECT_NEAR(Pace(), 0.5f, 0.02f);

    // An agent that may not move at all.
    Find<NavigationAgent>("Dog").speed = 0;
    // The share would now be a division by zero, which must come out as 0 and not reach the
    // animator as NaN.
    RunFrames(1);
    EXPECT_FALSE(std::isnan(Pace()));
    EXPECT_EQ(Pace(), 0);

    // SetSpeed works from the authored 6, not from the agent's present 0, so the dog moves again.
    // Pace has to be above 0 here, or the 0 after leaving would prove nothing.
    Dog().SetSpeed(1);
    RunFrames(1);
    EXPECT_GT(Pace(), 0);
    Machine().SendEvent("Stop");
    EXPECT_EQ(Pace(), 0);
}

TEST_F(AgentActionTest, ALookRoundForDogsSaysWhatItFoundOnceOrEveryPeriod) {
    // The looker is on no dog layer: it finds only the dogs about it, in the order in which they woke.
    const std::string dogs = PlainDog("Near", {2, 0, 0}, "{states: {Idle: {}}}") +
                             PlainDog("Nearer", {0, 0, 1}, "{states: {Idle: {}}}") +
                             PlainDog("Far", {9, 0, 0}, "{states: {Idle: {}}}");
    // Builds a machine whose state tells the outcome: Seen after a find, Alone after a miss,
    // Looking while no event has come.
    const auto looker = [](std::string_view check) {
        return Text("- name: Looker\n  StateMachine:\n    variables: {Found: object list}\n    states:\n",
                    "      Looking: {do: [CheckAIsInDistance: {Radius: 3, StoredAIs: {var: Found}, ", check,
                    "}], on: {Seen: Seen, Missed: Alone}}\n      Seen: {}\n      Alone: {}\n");
    };

    LoadScene(kDogStreet + dogs + looker("AIFoundEvent: Seen, AINotFoundEvent: Missed"));
    RunFrames(1);
    EXPECT_EQ(Machine("Looker").ActiveStateName(), "Seen");
    const auto found = Machine("Looker").Local<std::vector<Ref<SceneObject>>>("Found");
    ASSERT_EQ(found.Get().size(), 2u);
    // Near is 2 away and Nearer 1, yet Near comes first, so the list is not sorted by distance.
    // Far, at 9, is outside the radius of 3.
    EXPECT_EQ(found.Get()[0]->Name(), "Near");
    EXPECT_EQ(found.Get()[1]->Name(), "Nearer");

    NewWorld();
    LoadScene(kDogStreet + looker("AIFoundEvent: Seen, AINotFoundEvent: Missed"));
    RunFrames(1);
    EXPECT_EQ(Machine("Looker").ActiveStateName(), "Alone");

    // Every half second, and a miss goes unsaid.
    NewWorld();
    LoadScene(kDogStreet + dogs + looker("AINotFoundEvent: Missed, CheckPeriod: 0.5"));
    RunFrames(1);
    auto looked = Machine("Looker").Local<std::vector<Ref<SceneObject>>>("Found");
    EXPECT_EQ(looked.Get().size(), 2u);
    for (int check = 0; check < 2; ++check) {
        // Emptying the machine's own list makes the next look visible as the frame in which it
        // fills again. Half a second is 30 frames; the limit of 40 keeps a look that never comes
        // from hanging the test.
        looked.Set({});
        int frames = 0;
        while (looked.Get().empty() && frames < 40) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, 30, 1) << "check " << check;
    }
    Find("Near").SetActive(false);
    Find("Nearer").SetActive(false);
    // Long enough for two looks that find nobody. With a period set the miss sends no event,
    // although one is named, and the machine stays in Looking.
    RunSeconds(1.1);
    EXPECT_EQ(Machine("Looker").ActiveStateName(), "Looking");
}

TEST_F(AgentActionTest, ADogOnItsWayToTheBoneCatchesNobody) {
    StartDog(
        "{states: {Running: {do: [MoveToBone: {DroppedBone: {var: DroppedBone}}], on: {Got: Chasing}}, "
        "Chasing: {}}}");
    // The action switches the collider off on entry and back on when the state is left, here
    // without any bone in the scene.
    EXPECT_FALSE(Find<Collider>("Dog").IsEnabled());
    Machine().SendEvent("Got");
    EXPECT_TRUE(Find<Collider>("Dog").IsEnabled());
}

}  // namespace
}  // namespace game
