#include "game/level/set_pieces/breakable.h"
#include "engine/ui/text_label.h"
#include "game/ai/ai.h"
#include "support/world_test.h"

namespace game {
namespace {

// A dog that stands wherever the test puts it.
class StillDog final : public AI {
    void OnStart() override {}
};

// Two pots on a floor, each with a dog beside it, and a ball that is no dog.
constexpr const char* kYard = R"(
- {name: Floor, BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}
- name: Hud
  Canvas: {}
  children:
    - {name: LeftCount, Rectangle: {}, TextLabel: {text: ""}}
    - {name: RightCount, Rectangle: {}, TextLabel: {text: ""}}
- {name: LeftPot, at: [0, 0, 0], RigidBody: {mass: 0.6}, BoxCollider: {size: [0.5, 0.9, 0.5], center: [0, 0.45, 0]}, Breakable: {xText: LeftCount, impulse: .}, ImpulseSource: {}}
- {name: RightPot, at: [5, 0, 0], RigidBody: {mass: 0.6}, BoxCollider: {size: [0.5, 0.9, 0.5], center: [0, 0.45, 0]}, Breakable: {xText: RightCount, impulse: .}, ImpulseSource: {}}
- {name: Rex, at: [-1, 0.45, 0], RigidBody: {kinematic: true}, SphereCollider: {radius: 0.3}, StillDog: {}}
- {name: Fang, at: [4, 0.45, 0], RigidBody: {kinematic: true}, SphereCollider: {radius: 0.3}, StillDog: {}}
- {name: Ball, at: [2.5, 0.45, -1], RigidBody: {kinematic: true}, SphereCollider: {radius: 0.3}}
)";

class BreakableTest : public WorldTest {
protected:
    BreakableTest() {
        Register<StillDog>();
        LoadScene(kYard);
        RunSteps(5);
    }

    const std::string& Shown(std::string_view label) { return Find<TextLabel>(label).text; }

    // Into the pot's side, from -x, within one step.
    void Bump(std::string_view mover, std::string_view pot) {
        Find(mover).Get<RigidBody>()->MoveTo(Find(pot).Position() + Vec3{-0.5f, 0.45f, 0});
    }
};

// Each dog's knock counts one on the count that all pots share, and shows the value that it reached on its
// own pot, which is pushed away from the dog. Standing on the floor, or a knock from what is no dog, counts
// nothing.
TEST_F(BreakableTest, DogsKnocksAddUpOnOneSharedCountAndEachPotShowsItsOwn) {
    Bump("Ball", "RightPot");
    RunSteps(2);
    ASSERT_GT(Find("RightPot").Position().x, 5) << "the ball should have touched the pot";
    EXPECT_EQ(Breakable::Multiplier(), 0);
    EXPECT_EQ(Shown("RightCount"), "");

    Bump("Rex", "LeftPot");
    Bump("Fang", "RightPot");
    RunSteps(1);
    EXPECT_EQ(Breakable::Multiplier(), 2);
    const std::vector<std::string> shown{Shown("LeftCount"), Shown("RightCount")};
    EXPECT_THAT(shown, testing::UnorderedElementsAre("x1", "x2"));
    EXPECT_GT(Find<RigidBody>("LeftPot").Velocity().x, 0);
}

// The count belongs to the game as it runs, and a new game begins it again.
TEST_F(BreakableTest, TheCountStartsAtNothingInANewWorld) {
    Bump("Rex", "LeftPot");
    RunSteps(1);
    ASSERT_EQ(Breakable::Multiplier(), 1);

    NewWorld();
    EXPECT_EQ(Breakable::Multiplier(), 0);
}

}  // namespace
}  // namespace game
