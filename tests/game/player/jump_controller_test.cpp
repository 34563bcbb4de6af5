#include "engine/physics/physics.h"
#include "support/runner_test.h"

namespace game {
namespace {

using JumpControllerTest = RunnerTest;

// Every take-off from the street rises to v²/2g, give or take what it travels in one step. The runner's
// template has a jumpForce of 7.6 and a wallJumpForce of 1.
TEST_F(JumpControllerTest, ATakeOffRisesToTheHeightOfItsSpeed) {
    struct Case {
        const char* name;
        void (*takeOff)(Player& player, JumpController& jumps);
        float speed;  // metres per second, upwards
    };
    const Case cases[] = {
        {"tap", [](Player& player, JumpController&) { player.OnInput(); }, 7.6f},
        {"forced jump", [](Player&, JumpController& jumps) { jumps.Jump(true, 1.25f); }, 9.5f},
        {"small jump", [](Player&, JumpController& jumps) { jumps.SmallJump(false, 0.5f); }, 3.8f},
        {"air jump", [](Player&, JumpController& jumps) { jumps.AirJump(true, 0.8f); }, 6.08f},
        {"trampoline", [](Player& player, JumpController&) { player.OnTrampoline(1); }, 11.4f},
    };
    for (const Case& c : cases) {
        NewWorld();
        StartOnStreet("", "Player: {acceleration: 0}");
        ASSERT_TRUE(RunPast(3)) << c.name;
        c.takeOff(*player, *jumps);
        ASSERT_TRUE(jumps->isJumped()) << c.name;

        float apex = 0;
        do {
            RunSteps(1);
            apex = std::max(apex, Position().y);
        } while (Velocity().y > 0);
        EXPECT_NEAR(apex, c.speed * c.speed / (-2 * kGravity.y), c.speed * kNormalStepTime) << c.name;
        EXPECT_TRUE(RunUntilLanded()) << c.name;
    }
}

// A landing fires "Land" and the land listeners once; an obstacle hit in mid-air ends the watch, so that
// nothing lands.
TEST_F(JumpControllerTest, ALandingIsHeardOnceUnlessAnObstacleEndsTheJump) {
    for (const bool hit : {false, true}) {
        NewWorld();
        StartOnStreet();
        ASSERT_TRUE(RunPast(3));
        int landings = 0;
        // The model's animator uses the trigger up as it lands, so it is looked at as the landing is heard.
        jumps->OnLandListeners.Add(runner, [&] {
            ++landings;
            EXPECT_TRUE(IsSet("Land"));
        });
        Tap();
        ASSERT_TRUE(jumps->isJumped());
        RunSeconds(0.4);

        const float rise = Velocity().y;
        Tap();
        EXPECT_NEAR(Velocity().y, rise + kGravity.y * kNormalStepTime, 0.31f)
            << "a tap in mid-air, with no wall, is lost";
        if (hit) player->OnObstacle();
        RunSeconds(1.5);
        EXPECT_EQ(landings, hit ? 0 : 1);
        if (hit) {
            EXPECT_FALSE(IsSet("Land"));
        }
        EXPECT_FALSE(jumps->isJumped());
    }
}

}  // namespace
}  // namespace game
