/*
 * Loads small scenes written as YAML text, lets a dog's state machine perform its actions in them,
 * and reads the outcome back from the world. The actions spawn a dog's model, tilt a dog to the
 * ground under it and pin a rope to a model's neck. Their results show in the machine's local
 * variables and active state, in the components they touch and in the log. Frames must run between
 * loading and checking, because the actions do their work as the world advances.
 */
#include "game/ai/model_actions.h"

#include "engine/animation/rope.h"
#include "engine/animation/spine_sway.h"
#include "engine/content/content.h"
#include "engine/machine/state_machine.h"
#include "game/ai/dog_scene.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/device_benchmarker.h"
#include "game/foundation/static_context.h"
#include "platform/save/temporary_folder.h"
#include "support/world_test.h"

namespace game {
namespace {

class ModelActionTest : public WorldTest {
protected:
    // Looked up at each call rather than kept, because one test may load the scene several times
    // and each load brings a new Dog.
    StateMachine& Machine() { return Find<StateMachine>("Dog"); }
    Ref<SceneObject> Model() { return Machine().Local<Ref<SceneObject>>("Model").Get(); }
};

// Three sources are tried in order: the Unlocked template, the asset in Chosen, then the DogProxy
// list. With nothing unlocked, chosen.yaml leads to the husky. The file unchosen.yaml exists but
// holds none, so the list's single entry, the dachshund, is taken, just as when no asset is chosen
// at all.
TEST_F(ModelActionTest, ANewModelIsTheUnlockedOneOnceThenTheChosenOneThenOneOfTheList) {
    const struct {
        const char* unlocked;
        const char* chosen;
        const char* model;
    } cases[] = {
        {"poodle", "chosen", "Poodle"},
        {"none", "chosen", "Husky"},
        {"none", "unchosen", "Dachshund"},
        {"none", "none", "Dachshund"},
    };
    for (const auto& [unlocked, chosen, model] : cases) {
        SCOPED_TRACE(Text(unlocked, " unlocked, ", chosen, " chosen"));
        NewWorld();
        AddFile("data/chosen.yaml", "type: SceneObjectData\nSerializedData: husky");
        AddFile("data/unchosen.yaml", "type: SceneObjectData\nSerializedData: none");
        LoadScene(kDogStreet +
                  PlainDog("Dog", {3, 0, 0},
                           Text(R"({
    variables: {Model: {object: Old}, Unlocked: {template: )",
                                unlocked, "}, Chosen: {SceneObjectData: ", chosen, R"(}},
    states: {Changing: {do: [SpawnDog: {AnimatorInstance: {var: Model}, UnlockedDog: {var: Unlocked},
      ProxyAsVariable: {var: Chosen}, DogProxy: {SerializedData: [dachshund]}}], then: Done}, Done: {}}})")) +
                  "  children: [{name: Old}]\n");
        // Taken before the frame runs, so that the same reference can show afterwards that the
        // model it pointed to is gone.
        const Ref<SceneObject> old = Find("Old");
        RunFrames(1);
        EXPECT_FALSE(old);
        ASSERT_TRUE(Model());
        EXPECT_EQ(Model()->Name(), model);
        EXPECT_EQ(Model()->Parent().Pointer(), &Find("Dog"));
        EXPECT_THAT(Model()->Position(), IsNear(Find("Dog").Position()));
        EXPECT_THAT(Model()->Forward(), IsNear(kRight));
        // The unlocked template is used up by the spawn: the variable is left empty.
        EXPECT_FALSE(Machine().Local<Ref<Template>>("Unlocked").Get());
    }
}

TEST_F(ModelActionTest, AWeakDeviceHasTheSpineOfANewModelStiffenedAStepLater) {
    for (const bool powerful : {false, true}) {
        SCOPED_TRACE(powerful ? "powerful" : "weak");
        NewWorld();
        StaticContext::AndroidPowerfulDevice = powerful;
        LoadScene(kDogStreet + PlainDog("Dog", {}, R"({variables: {Model: object},
            states: {Changing: {do: [SpawnDog: {AnimatorInstance: {var: Model}, DogProxy: {SerializedData: [husky]}}]}}})"));
        RunFrames(1);
        const Ref<SpineSway> sway = Model()->Get<SpineSway>();
        ASSERT_TRUE(sway);
        // On in both cases here: the stiffening follows the spawn by a step, so this check alone
        // could not tell a weak device from a powerful one.
        EXPECT_TRUE(sway->IsEnabled());
        RunSteps(2);
        EXPECT_EQ(sway->IsEnabled(), powerful);
    }
}

TEST_F(ModelActionTest, WhileTheDeviceIsBeingRatedTheSpineWaitsForTheRating) {
    // A run over 10 game seconds at 30 frames a second rates the device weak.
    platform::TemporaryFolder folder;
    saveFolder = folder.Path();
    NewWorld();
    LoadScene(kDogStreet + R"(
- {name: Benchmark, DeviceBenchmarker: {}}
- {name: Boot, StateMachine: {states: {Rating: {do: [RunBenchmark: {}], then: Play}, Play: {}}}}
)" + PlainDog("Dog", {}, R"({variables: {Model: object},
            states: {Changing: {do: [SpawnDog: {AnimatorInstance: {var: Model}, DogProxy: {SerializedData: [husky]}}]}}})"));
    // Five frames are a sixth of a second, far short of the ten seconds of a rating, so the model
    // is spawned while the rating is still open.
    for (int frame = 0; frame < 5; ++frame) World::Current().RunFrame(1 / 30.0);
    const Ref<SpineSway> sway = Model()->Get<SpineSway>();
    ASSERT_TRUE(sway);
    EXPECT_FALSE(DeviceBenchmarker::Instance->Benchmarked);
    EXPECT_TRUE(sway->IsEnabled()) << "the device is not weak until it has been rated so";

    // The bound of 400 frames is about 13.3 seconds, enough for the ten-second run, and it keeps
    // the test from hanging if the rating never comes.
    for (int frame = 0; frame < 400 && !DeviceBenchmarker::Instance->Benchmarked; ++frame)
        World::Current().RunFrame(1 / 30.0);
    ASSERT_TRUE(DeviceBenchmarker::Instance->Benchmarked);
    ASSERT_FALSE(StaticContext::IsPowerfulDevice());
    RunSteps(2);
    EXPECT_FALSE(sway->IsEnabled());
}

// A dog standing on a slope, and what its fitter does with it.
class GroundFitterTest : public ModelActionTest {
protected:
    // The slope climbs 3 over 10, so the dog at x = 5 stands at a height of 1.5. The text in
    // withIt goes into the same list of actions ahead of the fitter and must therefore end with a
    // comma. Again enters Fitting anew from either state.
    void StandOnSlope(std::string_view surface, std::string_view fitter, std::string_view withIt = "") {
        LoadScene(Text(
            "- {use: ground, from: -20, to: 0}\n- {use: slope, from: 0, to: 10, rise: 3, surface: ", surface,
            "}\n- {use: ground, from: 10, to: 30, y: 3}\n", kPaths,
            PlainDog("Dog", {5, 1.5f, 0},
                     Text("{variables: {On: {bool: true}}, states: {Fitting: {do: [", withIt,
                          "AIGroundFitter: ", fitter,
                          "], then: Done, on: {Again: Fitting}}, Done: {on: {Again: "
                          "Fitting}}}}"))));
        RunFrames(1);
    }
    float Tilt() { return AngleBetween(Find("Dog").Up(), kUp); }
    bool Done() { return Machine().ActiveStateName() == "Done"; }
};

TEST_F(GroundFitterTest, AStillDogLeansOntoSlidingGroundOnly) {
    // A rise of 3 over 10 is a gradient of 0.3, about 16.7 degrees.
    const float slope = Degrees(std::atan(0.3f));
    for (const char* surface : {"Slider", "Slope"}) {
        SCOPED_TRACE(surface);
        NewWorld();
        StandOnSlope(surface, "{Layer: $groundLayer, maxRayDist: 1.5, activate: {var: On}}");
        RunFrames(5);
        // One side is made a std::string because == on two char pointers would compare addresses,
        // not text.
        EXPECT_NEAR(Tilt(), surface == std::string("Slider") ? slope : 0, 0.5f);
        EXPECT_GE(TimesLogged("Fitting ground"), 5);
        EXPECT_FALSE(Done());
    }

    // Against another layer, the ray finds nothing; entered again, it still casts against the ground.
    NewWorld();
    StandOnSlope("Slider", "{Layer: $wallLayer, maxRayDist: 1.5, activate: {var: On}}");
    RunFrames(5);
    EXPECT_NEAR(Tilt(), 0, 0.5f);
    NewWorld();
    StandOnSlope("Slider", "{Layer: $groundLayer, maxRayDist: 1.5, activate: {var: On}}");
    Machine().SendEvent("Again");
    // This rotation has no lean in it, so the tilt measured below must come from a cast made after
    // the state was entered again.
    Find("Dog").SetRotation(Quat::FromEuler({0, 90, 0}));
    RunFrames(5);
    EXPECT_NEAR(Tilt(), slope, 0.5f);
}

TEST_F(GroundFitterTest, ItFinishesWithTheDestinationOfItsStateOrAtOnceWhenSwitchedOff) {
    // The point lies on the slope, as 8 times 0.3 is 2.4. An active fitter does not end by itself,
    // so Done is reached only through the destination action.
    StandOnSlope("Slider", "{Layer: $groundLayer, maxRayDist: 1.5, activate: {var: On}}",
                 "AISetDestination: {Destination: [8, 2.4, 0], FinishOnEnd: true}, ");
    EXPECT_FALSE(Done());
    EXPECT_TRUE(RunUntil([&] { return Done(); }, 3));

    NewWorld();
    StandOnSlope("Slider", "{Layer: $groundLayer}");
    EXPECT_TRUE(Done());
    EXPECT_EQ(TimesLogged("Fitting ground"), 0);
}

TEST_F(ModelActionTest, TheRopeIsPinnedToTheNeckOfTheModel) {
    LoadScene(kDogStreet +
              PlainDog("Dog", {}, R"({variables: {Model: {object: Model}, Pin: {object: Stake/End}},
        states: {Tied: {do: [PinRopeToDogsNeck: {Instance: {var: Model}, Pin: {var: Pin}}]}}})") +
              R"(  children:
    - {use: sheepdog, name: Model}
- name: Stake
  at: [-2, 0.5, 0]
  Line: {}
  Rope: {pin: End, length: 2.5}
  children: [{name: End, RopePin: {}}]
)");
    RunFrames(1);
    EXPECT_EQ(Find<RopePin>("Stake/End").follow.Pointer(), &Find("Dog/Model/Neck"));
}

}  // namespace
}  // namespace game
