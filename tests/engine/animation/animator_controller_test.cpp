/*
 * Builds a controller out of files that include one another, by name and by pattern, then sets
 * triggers to step an animator through its states and so show that the parts fit together.
 */
#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace engine {
namespace {

// A controller may include a file that includes others; a file reached twice is taken in once.
TEST_F(WorldTest, AControllerTakesInWhatItsIncludedFilesIncludeOnce) {
    AddFile("animation/lid-open.yaml", R"(
        parameters: {Open: trigger}
        states: {Opened: {}}
        transitions: [{from: Shut, to: Opened, if: Open, fade: 0}])");
    AddFile("animation/lid-slam.yaml", R"(
        include: [lid-open]
        parameters: {Slam: trigger}
        states: {Slammed: {}}
        transitions: [{from: Opened, to: Slammed, if: Slam, fade: 0}])");
    // The pattern takes in lid-open and lid-slam, and lid-slam includes lid-open as well, so
    // lid-open is reached twice.
    AddFile("animation/lid.yaml", R"(
        include: [lid-*]
        states: {Shut: {}})");
    // Declares no state or parameter itself: Slammed, Shut and Open come up through the chain of
    // includes.
    AddFile("animation/crate.yaml", R"(
        include: [lid]
        transitions: [{from: Slammed, to: Shut, if: Open, fade: 0}])");
    LoadScene(R"(- {name: Crate, Animator: {controller: crate}})");
    Animator& animator = Find<Animator>("Crate");

    RunFrames(1);
    EXPECT_EQ(animator.StateName(), "Shut");
    animator.SetTrigger(ParameterId{"Open"});
    RunFrames(1);
    EXPECT_EQ(animator.StateName(), "Opened");
    animator.SetTrigger(ParameterId{"Slam"});
    RunFrames(1);
    EXPECT_EQ(animator.StateName(), "Slammed");
    animator.SetTrigger(ParameterId{"Open"});
    RunFrames(1);
    EXPECT_EQ(animator.StateName(), "Shut");
}

}  // namespace
}  // namespace engine
