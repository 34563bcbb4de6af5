#include "engine/physics/physics.h"
#include "game/player/ragdoll_controller.h"
#include "support/allocations.h"
#include "support/runner_test.h"

namespace game {
namespace {

using PlayerTest = RunnerTest;

TEST_F(PlayerTest, RunsOverSeamsWithoutASnag) {
    StartCourse("- {use: ground, repeat: 40, from: $i * 1.7 - 2, to: $i * 1.7 - 0.3}",
                "Player: {acceleration: 0}");
    ASSERT_TRUE(RunPast(2));
    for (int step = 0; step < 450; ++step) {
        const Vec3 before = Position();
        RunSteps(1);
        ASSERT_THAT(Position(), IsNear({before.x + player->Speed(), 0, 0}, 0.005f)) << "step " << step;
    }
}

}  // namespace
}  // namespace game
