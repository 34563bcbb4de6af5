/*
 * Tests what brings the runner and the dogs back after a death. In the first test the machine
 * picks the revive point on entering Dead and uses it in Reviving, and the test checks position,
 * time, camera, bone and set pieces. The second gives each dog a small machine with its own revive
 * action, sets the point by hand and broadcasts the event, then compares where each dog stands and
 * which state it is in, before and after the delay.
 */
#include "game/flow/revive.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "flow_test.h"
#include "game/ai/ai.h"
#include "game/ai/dog_scene.h"
#include "game/foundation/camera_manager.h"
#include "game/level/revive_manager.h"
#include "game/level/trigger.h"
#include "game/player/bone_trick_controller.h"

namespace game {
namespace {

// The level machine that a death sends to the fail state, where the revive point is chosen, and "Revive"
// brings the runner back there.
constexpr const char* kReviver = R"(
- {name: Start, at: [0, 0, 0]}
- {name: Middle, at: [10, 0, 0]}
- {name: BoneHint}
- {use: zone, name: Gate, at: [12, 0, 0], EventListTrigger: {}}
- name: Flow
  StateMachine:
    variables: {Point: object, Hint: {object: BoneHint}}
    states:
      Playing: {on: {Died: Dead}}
      Dead:
        do: [CheckRevivable: {Player: Runner, RevivePoint: {var: Point}}]
        on: {Revive: Reviving}
      Reviving:
        do: [RevivePlayer: {Player: Runner, CheckPoint: {var: Point}, BoneLabel: {var: Hint}}]
        then: Playing
)";

class ReviveTest : public FlowTest {
protected:
    VirtualCamera& NormalCamera() { return *CameraManager::Instance->GetCamera(CameraType::Normal); }
};

TEST_F(ReviveTest, TheRunnerComesBackAtTheCheckpointAtNormalSpeedBeforeTheSetPiecesReset) {
    StartLevel(kReviver, "[Start, Middle]");
    // At 14 the runner is past Middle at 10 and Gate at 12, so Middle is the checkpoint to expect,
    // and the gate has fired and has something to reset.
    ASSERT_TRUE(RunPast(14));
    ASSERT_TRUE(Find<Trigger>("Gate").isTriggered());
    std::optional<Vec3> heardAt;  // where the runner was when the set pieces heard of the revive
    ReviveManager::Instance->OnRevive.Add(*runner, [&] { heardAt = runner->Position(); });

    ASSERT_TRUE(player->OnDead(Position() + Vec3{1, 0, 0}));
    Flow().SendEvent("Died");
    // Both values differ from the normal 1 and 0.02, so the checks below can show that the revive
    // puts them back.
    Time().SetScale(0.3f);
    Time().SetStepTime(0.006f);
    RunFrames(2);
    Flow().SendEvent("Revive");

    // No frame has run since the event, so what is checked from here to the camera has to be done
    // within SendEvent itself.
    EXPECT_FALSE(player->IsDead);
    EXPECT_THAT(Position(), IsNear({10, 0, 0}));
    ASSERT_TRUE(heardAt);
    EXPECT_THAT(*heardAt, IsNear({10, 0, 0}));
    EXPECT_FALSE(Find<Trigger>("Gate").isTriggered());
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(Time().StepTime(), 0.02f);
    EXPECT_TRUE(runner->Get<BoneTrickController>()->HasBone());

    // The camera cuts to the checkpoint: off for one frame, then live again.
    EXPECT_EQ(State(), "Reviving");
    EXPECT_FALSE(NormalCamera().IsEnabled());
    RunFrames(1);
    EXPECT_TRUE(NormalCamera().IsEnabled());
    EXPECT_EQ(State(), "Playing");
    EXPECT_GT(NormalCamera().priority, CameraManager::Instance->GetCamera(CameraType::Dead)->priority);

    EXPECT_TRUE(Find("BoneHint").IsActive());
    runner->Get<BoneTrickController>()->DropBone(Position());
    EXPECT_FALSE(Find("BoneHint").IsActive()) << "dropping the bone takes its hint away";
}

// Three dogs that wait for "Revive" and then wait again, unless the checkpoint sends them on to Resumed.
std::string Dogs() {
    std::string dogs;
    for (const auto& [name, x, chained] : {std::tuple{"Rex", 30.0f, false}, std::tuple{"Fido", 35.0f, false},
                                           std::tuple{"Chain", 40.0f, true}}) {
        // Revive takes a dog from Chasing through Reviving to Waiting, without holding Reviving
        // for the delay. No transition here leads to Resumed, so a dog gets there only through the
        // state named at the checkpoint.
        dogs += PlainDog(
            name, {x, 0, 0},
            Text("{variables: {Point: object, Delay: {float: 0.5}}, states: {Chasing: {on: {Revive: "
                 "Reviving}}, Reviving: {do: [ReviveAIs: {CheckPoint: {var: Point}, AnimatorInstance: ",
                 name, "Model, Chained: ", chained ? "true" : "false",
                 ", StartPosition: [2, 0, 1.5], StartRotation: [0, 180, 0], ReviveDelay: {var: "
                 "Delay}}], then: Waiting}, Waiting: {}, Resumed: {}}}"));
        dogs += Text("  children: [{name: ", name,
                     "Model, Animator: {controller: {states: {Run: {}, Idle: {}}}}}]\n");
    }
    // Places are matched to dogs by name and stand relative to Middle. Chain has one too, which
    // lets the test show that a chained dog ignores it.
    return dogs + kPaths + R"(- name: Middle
  at: [10, 0, 0]
  children:
    - {name: Rex, at: [-3, 0, 1], AICheckPoint: {State: Resumed}}
    - {name: Chain, at: [-5, 0, 0], AICheckPoint: {State: Resumed}}
)";
}

TEST_F(ReviveTest, EachDogGoesToItsPlaceAtTheCheckpointAndResumesInItsStateAfterTheDelay) {
    StartLevel(Dogs(), "[Middle]", false);
    RunFrames(5);
    std::map<std::string, Ref<AI>> dogs;
    for (const Ref<AI>& dog : World::Current().Stage().GetAllBelow<AI>()) dogs[dog->Object().Name()] = dog;
    ASSERT_EQ(dogs.size(), 3u);
    for (auto& [name, dog] : dogs) {
        // Differs from the authored speed of 6, so that the check on MaxSpeed below has something
        // to prove.
        dog->SetSpeed(2);
        dog->OnPlayerDead();
        dog->Object().Get<StateMachine>()->Local<Ref<SceneObject>>("Point").Set(Find("Middle"));
    }

    StateMachine::Broadcast("Revive");
    // Two frames are far shorter than the delay of 0.5, so the dogs must already be moved but not
    // yet resumed.
    RunFrames(2);
    struct Expected {
        Vec3 at;
        const char* state;
    };
    // Rex gets Middle at (10, 0, 0) plus its place at (-3, 0, 1), which makes (7, 0, 1). Chain
    // would stand at (5, 0, 0) if its place counted.
    const std::map<std::string, Expected> expected = {
        {"Rex", {{7, 0, 1}, "Waiting"}},
        {"Fido", {{35, 0, 0}, "Waiting"}},     // no place of its name: it stays, with no state to resume
        {"Chain", {{2, 0, 1.5f}, "Waiting"}},  // chained: back to its start, whatever the checkpoint says
    };
    for (const auto& [name, dog] : dogs) {
        const Expected& e = expected.at(name);
        EXPECT_THAT(dog->Object().Position(), IsNear(e.at, 0.05f)) << name;
        EXPECT_EQ(dog->Object().Get<StateMachine>()->ActiveStateName(), e.state) << name;
        EXPECT_FLOAT_EQ(dog->MaxSpeed(), 6) << "the authored speed; " << name;
        if (name != "Fido") {
            EXPECT_TRUE(dog->agent->IsEnabled()) << name;
            EXPECT_EQ(Find<Animator>(name + "Model").StateName(), "Idle") << name;
        }
    }
    // StartRotation turns the dog by 180 degrees about the vertical axis, so it faces along -z.
    EXPECT_THAT(dogs["Chain"]->Object().Forward(), IsNear({0, 0, -1}));

    RunSeconds(0.5);
    EXPECT_EQ(dogs["Rex"]->Object().Get<StateMachine>()->ActiveStateName(), "Resumed");
    EXPECT_EQ(dogs["Fido"]->Object().Get<StateMachine>()->ActiveStateName(), "Waiting");
    EXPECT_EQ(dogs["Chain"]->Object().Get<StateMachine>()->ActiveStateName(), "Waiting");
}

}  // namespace
}  // namespace game
