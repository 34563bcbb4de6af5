/*
 * Sends a runner along a street of triggers, keys, sliders and a cable to check how
 * ColliderController routes the contacts, then checks how BoneTrickController drops a bone. Tally
 * and Witness are the test's own components: Tally writes entries and exits to the log, which
 * TallyLines filters, and Witness keeps the names of what it hit. Both are registered in the
 * fixture's constructor, before a scene that names them is loaded.
 */
#include "game/player/collider_controller.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/machine/variable.h"
#include "engine/physics/contacts.h"
#include "game/level/trigger.h"
#include "game/level/waypoints.h"
#include "game/player/bone_trick_controller.h"
#include "support/runner_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A set piece of the test's own, which logs what reaches it: "A entered", "A left".
class Tally final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override {
        Trigger::OnTrigger(entrant);
        Log(label, " entered");
    }
    bool TriggerExit(SceneObject& leaver) override {
        Log(label, " left");
        return Trigger::TriggerExit(leaver);
    }
    // Keeps the base's fields and adds label, which tells several Tally components on one object
    // apart.
    void Describe(FieldTable& table) override {
        Trigger::Describe(table);
        table.Field("label", label);
    }

private:
    std::string label;
};

// Writes down the names of the objects whose collisions with its own begin.
class Witness final : public Component, public ContactListener {
public:
    std::vector<std::string> hit;

    void OnCollisionBegan(Collider& other, Vec3) override { hit.push_back(other.Object().Name()); }
};

class ColliderControllerTest : public RunnerTest {
protected:
    ColliderControllerTest() { Register<Tally, Witness>(); }

    ColliderController& Router() { return *runner->Get<ColliderController>(); }
    BoneTrickController& Bones() { return *runner->Get<BoneTrickController>(); }

    std::vector<std::string> TallyLines() const {
        std::vector<std::string> lines = Entries(EntryKind::Log);
        std::erase_if(lines, [](const std::string& line) {
            return !line.ends_with(" entered") && !line.ends_with(" left");
        });
        return lines;
    }

    // Carries the runner, frozen in a timeline, along x in small steps.
    void CarryInTimeline(float toX) {
        player->OnTimelineStarted();
        // A physics step after each 0.1 m lets the zones notice the runner; one jump to toX would
        // pass over them. The loop may end short of toX, so toX has to lie well beyond the last
        // zone.
        for (float x = Position().x; x < toX; x += 0.1f) {
            runner->SetPosition({x, 0, 0});
            RunSteps(1);
        }
    }
};

TEST_F(ColliderControllerTest, ASetPieceHasEachOfItsTriggersFiredInOrderOnEntryAndOnExit) {
    StartOnStreet("- {use: zone, name: Gate, at: [3, 0, 0], Tally: [{label: A}, {label: B}]}\n");
    ASSERT_TRUE(RunPast(5));
    EXPECT_THAT(TallyLines(), ElementsAre("A entered", "B entered", "A left", "B left"));
}

TEST_F(ColliderControllerTest, InATimelineOnlyTheFirstTriggerOfAWaypointFires) {
    StartOnStreet(
        "- {use: zone, name: Mark, at: [3, 0, 0], Tally: [{label: A}, {label: A2}], WaypointTrigger: {}}\n"
        "- {use: zone, name: Gate, at: [6, 0, 0], Tally: {label: B}}\n");
    CarryInTimeline(8);
    // A is the first trigger on Mark, though not the waypoint itself. A2, the exit and Gate, which
    // has no waypoint, stay silent.
    EXPECT_THAT(TallyLines(), ElementsAre("A entered"));
    EXPECT_FALSE(Find<WaypointTrigger>("Mark").isTriggered());
    EXPECT_EQ(TimesLogged("WaypointTrigger in timeline"), 1);
}

TEST_F(ColliderControllerTest, AKeyIsCollectedUnlessItsObjectIsASetPiece) {
    StartOnStreet(
        "- {use: key, name: Loose, at: [3, 0, 0]}\n"
        "- {use: key, name: Guarded, at: [6, 0, 0], Tally: {label: G}}\n");
    const Ref<Key> loose = Find("Loose").Get<Key>();
    const Ref<Key> guarded = Find("Guarded").Get<Key>();
    ASSERT_TRUE(RunPast(8));
    EXPECT_TRUE(loose->IsCollected());
    EXPECT_FALSE(loose->Object().IsActive());
    // The Tally on its object makes this key part of a set piece: the trigger fires and the key is
    // left alone.
    EXPECT_FALSE(guarded->IsCollected());
    EXPECT_THAT(TallyLines(), ElementsAre("G entered", "G left"));
}

TEST_F(ColliderControllerTest, SlidingLastsUntilTheLastOfOverlappingSlidersIsLeft) {
    StartCourse(
        "- {use: ground, from: -20, to: 2}\n"
        "- {use: ground, name: SliderA, from: 2, to: 8, tag: Slider}\n"
        "- {use: ground, name: SliderB, from: 6, to: 12, tag: Slider}\n"
        "- {use: ground, from: 12, to: 200}\n");
    // x rises because the run goes on from case to case. At 7 both sliders are underfoot; at 10
    // SliderA, which ends at 8, has been left while SliderB still holds the slide.
    const struct {
        float x;
        bool sliding;
    } cases[] = {{1, false}, {4, true}, {7, true}, {10, true}, {14, false}};
    for (const auto& [x, sliding] : cases) {
        ASSERT_TRUE(RunPast(x));
        EXPECT_EQ(Router().Sliding, sliding) << "at x = " << x;
    }
    // One line for each slider entered, SliderB included, though the runner is already sliding by
    // then.
    EXPECT_EQ(std::ranges::count(Entries(EntryKind::Log), "Sliding"), 2);
}

TEST_F(ColliderControllerTest, TheCableIsTouchedOnceAndThenLetsTheRunnerThrough) {
    // Tagged as a slider too, to show that the cable is told apart first.
    StartOnStreet(R"(
- name: Cable
  layer: $ziplineLayer
  tag: Slider
  at: [4, 0.8, 0]
  BoxCollider: {size: [0.1, 0.1, 6]}
)");
    // The box is solid and lies across the street, so getting past x = 4 depends on its collider
    // being switched off at the touch.
    ASSERT_TRUE(RunPast(6));
    EXPECT_TRUE(Router().ZiplineColliding);
    EXPECT_FALSE(Find<Collider>("Cable").IsEnabled());
    EXPECT_FALSE(Router().Sliding);
}

TEST_F(ColliderControllerTest, ADroppedBoneRunsItsCallbacksOnceAndCallsTheDogsAround) {
    // Dogs are on layer 8; the bone is dropped at (-1, 1, 0) and calls those that reach within 5 of it.
    AddFile("machines/dog.yaml", "states: {Waiting: {on: {BoneDropped: Chasing}}, Chasing: {}}");
    // Near is 2 from the bone. Far's centre is 6 away and its radius 0.5, so its edge, at 5.5, is
    // out of reach. Mute is in reach but has no state machine; Cat is in reach but not on the
    // dogs' layer.
    StartOnStreet(R"(
- {name: Near, layer: 8, at: [-3, 1, 0], SphereCollider: {radius: 0.5, isTrigger: true}, StateMachine: {use: dog}}
- {name: Far, layer: 8, at: [-7, 1, 0], SphereCollider: {radius: 0.5, isTrigger: true}, StateMachine: {use: dog}}
- {name: Mute, layer: 8, at: [-1, 1, 3], SphereCollider: {radius: 0.5}}
- {name: Cat, at: [-1, 1, -3], SphereCollider: {radius: 0.5, isTrigger: true}, StateMachine: {use: dog}}
)",
                  "at: [1, 0, 0]");
    int firstDrops = 0;
    int secondDrops = 0;

    Bones().Initialize(player, [&] { ++firstDrops; });
    ASSERT_TRUE(Bones().HasBone());
    Bones().DropBone({-1, 1, 0});
    EXPECT_FALSE(Bones().HasBone());
    EXPECT_EQ(firstDrops, 1);
    const Ref<SceneObject> bone = Global<Ref<SceneObject>>("DroppedBone").Get();
    ASSERT_TRUE(bone);
    EXPECT_THAT(bone->Position(), IsNear({-1, 1, 0}));
    // The number of colliders found on layer 8, Near and Mute. The second drop, at x = 60, finds
    // 0.
    EXPECT_THAT(Entries(EntryKind::Log), Contains("2"));
    for (const auto& [dog, state] : {std::pair{"Near", "Chasing"}, {"Far", "Waiting"}, {"Cat", "Waiting"}}) {
        EXPECT_EQ(Find<StateMachine>(dog).ActiveStateName(), state) << dog;
    }
    // The throw is a force, so it shows in the velocity after a step: 20 / 0.1 * 0.02 s = 4 m/s,
    // toward -x.
    RunSteps(1);
    EXPECT_NEAR(bone->Get<RigidBody>()->Velocity().x, -4, 0.05f);  // one step of 20 N on 0.1 kg

    // A revive gives the runner a new bone. The first callback has gone with the first bone.
    Bones().Initialize(player, [&] { ++secondDrops; });
    Bones().DropBone({60, 1, 0});
    EXPECT_EQ(firstDrops, 1);
    EXPECT_EQ(secondDrops, 1);
    const Ref<SceneObject> second = Global<Ref<SceneObject>>("DroppedBone").Get();
    EXPECT_NE(second, bone);
    EXPECT_THAT(second->Position(), IsNear({60, 1, 0}));
    EXPECT_THAT(Entries(EntryKind::Log), Contains("0"));
}

TEST_F(ColliderControllerTest, TheRunnerNeverCollidesWithItsOwnBone) {
    StartOnStreet("", "Witness: {}");
    Bones().Initialize(player, [] {});
    // Dropped at the runner's own position, where the two would be likely to touch if their
    // collision were not ignored.
    Bones().DropBone(Position() + Vec3{0, 0.7f, 0});
    RunSeconds(1);
    EXPECT_THAT(runner->Get<Witness>()->hit, Not(Contains("Bone")));
    // Shows that Witness does record hits, so the absence of Bone above means something.
    EXPECT_THAT(runner->Get<Witness>()->hit, Not(IsEmpty()));  // the street
}

}  // namespace
}  // namespace game
