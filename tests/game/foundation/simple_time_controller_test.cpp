/*
 * Checks that slowing the clock scales game time and the physics step by the same factor, and that
 * going back restores both. OneSecond measures the game seconds and steps that pass in one real
 * second.
 */
#include "game/foundation/simple_time_controller.h"

#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;

class SimpleTimeControllerTest : public WorldTest {
protected:
    struct Pace {
        double gameSeconds;
        uint64_t steps;
    };

    // What one second of real time brings.
    Pace OneSecond() {
        const double before = Time().Now();
        const uint64_t steps = Time().StepCount();
        RunSeconds(1);
        return {Time().Now() - before, Time().StepCount() - steps};
    }
};

TEST_F(SimpleTimeControllerTest, SlowMotionShrinksTheTimeScaleAndThePhysicsStepTogether) {
    for (const float timeScale : {0.25f, 0.5f}) {
        NewWorld();
        LoadScene(Text("- {name: Clock, SimpleTimeController: {timeScale: ", timeScale, "}}"));
        auto& clock = Find<SimpleTimeController>("Clock");

        clock.SlowDown();
        EXPECT_EQ(Time().Scale(), timeScale);
        EXPECT_FLOAT_EQ(Time().StepTime(), timeScale * 0.02f);
        const Pace slow = OneSecond();
        EXPECT_NEAR(slow.gameSeconds, timeScale, 1e-6) << "at " << timeScale;
        // At 0.25 the step is 0.005, and 0.25 game seconds hold 50 of them, just as one second
        // holds 50 of 0.02. One step either way is allowed for where the second begins and ends.
        EXPECT_NEAR(static_cast<double>(slow.steps), 50, 1) << "as many steps, each shorter";

        clock.BackToNormal();
        EXPECT_EQ(Time().Scale(), 1);
        EXPECT_EQ(Time().StepTime(), 0.02f);
        const Pace normal = OneSecond();
        EXPECT_NEAR(normal.gameSeconds, 1, 1e-6);
        EXPECT_NEAR(static_cast<double>(normal.steps), 50, 1);
    }
}

}  // namespace
}  // namespace game
