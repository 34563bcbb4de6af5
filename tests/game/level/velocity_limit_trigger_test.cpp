#include "support/runner_test.h"

namespace game {
namespace {

constexpr float kLimit = 2.5f;  // metres a second, up or down

class VelocityLimitTriggerTest : public RunnerTest {};

// A jump leaves the ground at 7.6 metres a second: the limit, once handed over, cuts it down in the next
// frame. A zone locked by a key that lies elsewhere hands nothing over.
TEST_F(VelocityLimitTriggerTest, TheZoneHandsItsLimitsToTheRunnerUnlessItIsLocked) {
    const struct {
        const char* name;
        const char* lock;
        bool limited;
    } cases[] = {{"open", "", true}, {"locked", "hasKey: true, keys: [Key], ", false}};
    for (const auto& [name, lock, limited] : cases) {
        SCOPED_TRACE(name);
        NewWorld();
        StartOnStreet(Text("- {use: zone, at: [2, 0, 0], VelocityLimitTrigger: {", lock, "Limits: [0, ",
                           kLimit, ", 0]}}\n- {use: key, at: [150, 0, 20]}\n"));
        ASSERT_TRUE(RunPast(3));
        ASSERT_FALSE(jumps->isJumped());

        player->OnInput();
        ASSERT_TRUE(jumps->isJumped());
        RunFrames(1);
        if (limited) {
            EXPECT_FLOAT_EQ(Velocity().y, kLimit);
        } else {
            EXPECT_GT(Velocity().y, 5);
        }
    }
}

}  // namespace
}  // namespace game
