/*
 * Checks a timer that the caller has to advance by hand: its limits, its finished flag, its
 * fractions and the clocks it can count. Each tick adds the time of the current frame, or of a
 * physics step with TickFixed, so the expected values follow from the number of frames at 60 a
 * second.
 */
#include "game/foundation/timer.h"

#include "game/prelude.h"
#include "support/world_test.h"

namespace game {
namespace {

class TimerTest : public WorldTest {
protected:
    // Ticks once after each of that many frames.
    void TickFrames(Timer& timer, int frames, float timeScale = 1) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            timer.Tick(timeScale);
        }
    }
};

TEST_F(TimerTest, TickingPastTheDurationStopsThereAndFinishes) {
    Timer timer(2);
    // 150 frames are 2.5 seconds, half a second more than the timer takes.
    TickFrames(timer, 150);
    EXPECT_EQ(timer.ElapsedTime(), 2);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(timer.Percentage(), 1);
    EXPECT_EQ(timer.InversePercentage(), 0);

    timer.Reset();
    EXPECT_EQ(timer.ElapsedTime(), 0);
    EXPECT_FALSE(timer.IsFinished());
    // 60 frames at half speed add 0.5 seconds, a quarter of the 2.
    TickFrames(timer, 60, 0.5f);
    EXPECT_NEAR(timer.Percentage(), 0.25f, 1e-5f);
}

TEST_F(TimerTest, ATimerWithoutDurationReadsAsDone) {
    Timer timer(0);
    EXPECT_EQ(timer.Percentage(), 1);
    EXPECT_EQ(timer.InversePercentage(), 0);
    TickFrames(timer, 1);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(timer.ElapsedTime(), 0);
    EXPECT_EQ(timer.Percentage(), 1);

    Timer shortened(3);
    shortened.SetElapsedTime(1);
    // A negative duration becomes 0, and such a timer reads as done whatever time had elapsed.
    shortened.SetDuration(-4);
    EXPECT_EQ(shortened.Duration(), 0);
    EXPECT_EQ(shortened.InversePercentage(), 0);
}

TEST_F(TimerTest, WritingTheTimesClampsThemAndSetsTheFinishedFlag) {
    Timer timer;
    EXPECT_EQ(timer.Duration(), 1);
    timer.SetElapsedTime(-1);
    EXPECT_EQ(timer.ElapsedTime(), 0);
    timer.SetElapsedTime(5);
    EXPECT_EQ(timer.ElapsedTime(), 1);
    EXPECT_TRUE(timer.IsFinished());

    timer.SetDuration(4);
    // Lengthening clears the flag, as 1 of 4 seconds is no longer the end.
    EXPECT_FALSE(timer.IsFinished());
    timer.SetElapsedTime(3);
    // Shortening below the elapsed 3 seconds cuts them to 2 and finishes the timer.
    timer.SetDuration(2);
    EXPECT_EQ(timer.ElapsedTime(), 2);
    EXPECT_TRUE(timer.IsFinished());

    // The fractions are not limited, and leave the flag alone.
    timer.SetPercentage(1.5f);
    EXPECT_EQ(timer.ElapsedTime(), 3);
    EXPECT_TRUE(timer.IsFinished());
    // A quarter of the 2 seconds has elapsed, yet the flag set earlier stays.
    timer.SetInversePercentage(0.75f);
    EXPECT_EQ(timer.ElapsedTime(), 0.5f);
    EXPECT_EQ(timer.InversePercentage(), 0.75f);
}

TEST_F(TimerTest, RewindStopsAtZeroAndKeepsTheFlag) {
    Timer timer(0.1f);
    TickFrames(timer, 10);
    ASSERT_TRUE(timer.IsFinished());
    timer.Rewind(3);
    // Rewind takes a multiple of the frame's time: 3 / 60 is 0.05, taken from 0.1.
    EXPECT_NEAR(timer.ElapsedTime(), 0.05f, 1e-5f);
    EXPECT_TRUE(timer.IsFinished());
    timer.Rewind(10);
    EXPECT_EQ(timer.ElapsedTime(), 0);
    EXPECT_TRUE(timer.IsFinished());
}

TEST_F(TimerTest, EachClockCountsItsOwnTime) {
    Time().SetScale(0.5f);
    Time().SetStepTime(0.01f);
    Timer scaled(10), unscaled(10), fixed(10);
    unscaled.isUnscaled = true;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        scaled.Tick();
        unscaled.Tick();
        // Each call adds twice the step of 0.01, so 60 calls make 1.2, whatever the time scale.
        fixed.TickFixed(2);
    }
    EXPECT_NEAR(scaled.ElapsedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(unscaled.ElapsedTime(), 1, 1e-4f);
    EXPECT_NEAR(fixed.ElapsedTime(), 1.2f, 1e-4f);
}

}  // namespace
}  // namespace game
