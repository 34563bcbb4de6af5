// The authored machines of the level dogs, where no play script shows them.
#include "engine/animation/animator.h"
#include "engine/animation/rope.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/machine/state_machine.h"
#include "game/ai/ai.h"
#include "game/ai/dog_scene.h"
#include "support/world_test.h"

namespace game {
namespace {

class DogMachineTest : public WorldTest {
protected:
    StateMachine& Machine(std::string_view dog) { return Find<StateMachine>(dog); }
    // Reads the machine's own variable instead of a path in the scene, so it follows the dog when
    // it changes its model.
    Ref<SceneObject> Model(std::string_view dog) {
        return Machine(dog).Local<Ref<SceneObject>>("Model").Get();
    }
};

// A dog on a rope from a stake, with the runner far off.
constexpr const char* kChainedDog = R"(
- {name: Runner, at: [20, 0, 0]}
- name: Stake
  at: [0, 0.6, 2]
  Line: {}
  Rope: {pin: End, length: 3}
  children: [{name: End, RopePin: {}}]
- use: dog
  name: Chained
  machine: dog-chained
  at: [0, 0, 1]
  turn: [0, 90, 0]
  StateMachine: {with: {Target: Runner, Model: Model, Pin: Stake/End, MovePosition: [2.5, 0, 0]}}
)";

TEST_F(DogMachineTest, TheChainedDogIsTiedByTheNeckBarksAndLungesAsFarAsItsRopeGoes) {
    LoadScene(kDogStreet + kChainedDog);
    RunFrames(2);
    EXPECT_EQ(Machine("Chained").ActiveStateName(), "Watching");
    // The rope's end follows the neck inside the model and not the dog's root, so it has to be
    // tied anew whenever the model changes.
    EXPECT_EQ(Find<RopePin>("Stake/End").follow.Pointer(), &Find("Chained/Model/Neck"));
    EXPECT_TRUE(Find<Animator>("Chained/Model").GetBool("isBarking"));

    // The event is handled within the call: the animator is already running before the next frame.
    Machine("Chained").SendEvent("ChasePlayer");
    EXPECT_TRUE(Find<Animator>("Chained/Model").GetBool("isRunning"));
    // The lunge ends by itself. Back in Watching, the dog must be near its MovePosition of (2.5,
    // 0, 0), far short of the runner at x = 20.
    ASSERT_TRUE(RunUntil([&] { return Machine("Chained").ActiveStateName() == "Watching"; }, 3));
    EXPECT_LT(Distance(Find("Chained").Position(), {2.5f, 0, 0}), 0.55f);
    EXPECT_FALSE(Find<Animator>("Chained/Model").GetBool("isRunning"));

    Machine("Chained").SendEvent("BoneDropped");
    EXPECT_EQ(Machine("Chained").ActiveStateName(), "Quiet");
    EXPECT_FALSE(Find<Animator>("Chained/Model").GetBool("isBarking"));
}

TEST_F(DogMachineTest, AWaitingDogPutsOnTheUnlockedModelWhenTheDogsChange) {
    LoadScene(kDogStreet + R"(
- {name: Runner, at: [20, 0, 0]}
- {use: dog, name: Rex, at: [-3, 0, 0], turn: [0, 90, 0]}
)");
    RunFrames(1);
    // Held across the change to show that the old model is destroyed and not merely hidden: the
    // reference turns false.
    const Ref<SceneObject> old = Model("Rex");
    // The machine takes the new model from this variable when DogsChanged arrives, so it has to be
    // set before the event is sent.
    Machine("Rex").Local<Ref<Template>>("UnlockedDog").Set(Use<Content>().Load<Template>("husky"));
    Machine("Rex").SendEvent("DogsChanged");
    // The change is complete only after a frame; before that the old model may still be there.
    RunFrames(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(Model("Rex"));
    EXPECT_EQ(Model("Rex")->Name(), "Husky");
    // The new model must hang below the dog itself, or it would not move along with it.
    EXPECT_EQ(Model("Rex")->Parent().Pointer(), &Find("Rex"));
    // Changing the model is a detour, after which the dog waits for the runner as before.
    EXPECT_EQ(Machine("Rex").ActiveStateName(), "Waiting");
}

// Its machine's calls go to the model that it has put on, not to the one that it was placed with.
TEST_F(DogMachineTest, ADogThatHasChangedItsModelRunsOnTheNewOneWhenItChases) {
    LoadScene(kDogStreet + R"(
- {name: Runner, at: [20, 0, 0]}
- {use: dog, name: Rex, at: [-3, 0, 0], turn: [0, 90, 0]}
)");
    RunFrames(1);
    Machine("Rex").Local<Ref<Template>>("UnlockedDog").Set(Use<Content>().Load<Template>("husky"));
    Machine("Rex").SendEvent("DogsChanged");
    RunFrames(1);
    // An assertion, because the path Rex/Husky below exists only if the change has worked.
    ASSERT_EQ(Model("Rex")->Name(), "Husky");

    Machine("Rex").SendEvent("ChasePlayer");
    EXPECT_EQ(Machine("Rex").ActiveStateName(), "Chasing");
    // The flag is read on the new model's animator, so a machine that still held the old one would
    // fail here.
    EXPECT_TRUE(Find<Animator>("Rex/Husky").GetBool("isRunning"));
}

TEST_F(DogMachineTest, AChainedDogThatChangesItsModelIsTiedByTheNewNeckAndLungesOnIt) {
    LoadScene(kDogStreet + kChainedDog);
    // Lets the dog tie its rope and begin to bark on the first model, so that the change has
    // something to carry over.
    RunFrames(2);
    Machine("Chained").Local<Ref<Template>>("UnlockedDog").Set(Use<Content>().Load<Template>("husky"));
    Machine("Chained").SendEvent("DogsChanged");
    RunFrames(2);
    EXPECT_EQ(Machine("Chained").ActiveStateName(), "Watching");
    // The old neck went with the old model, so the pin must now follow the husky's.
    EXPECT_EQ(Find<RopePin>("Stake/End").follow.Pointer(), &Find("Chained/Husky/Neck"));
    // A new animator knows nothing of the old one's flags; the bark has to be switched on again.
    EXPECT_TRUE(Find<Animator>("Chained/Husky").GetBool("isBarking"));

    Machine("Chained").SendEvent("ChasePlayer");
    // The lunge has to find the new animator as well, not only the bark.
    EXPECT_TRUE(Find<Animator>("Chained/Husky").GetBool("isRunning"));
}

}  // namespace
}  // namespace game
