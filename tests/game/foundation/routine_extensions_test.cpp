/*
 * Checks timeouts, intervals and hand-started routines that run on a component. The handle
 * returned at the start tells whether a routine still runs and is what stops it. Calls are counted
 * in the fixture, frames in a local counter.
 */
#include "game/foundation/routine_extensions.h"

#include "support/world_test.h"

namespace game {
namespace {

using namespace BehaviourExtensions;

class RoutineExtensionsTest : public WorldTest {
protected:
    RoutineExtensionsTest() {
        LoadScene("[{name: Helper, RoutineExtensionHelper: {}}, {name: Other, RoutineExtensionHelper: {}}]");
        RunFrames(1);
    }
    RoutineExtensionHelper& Helper() { return Find<RoutineExtensionHelper>("Helper"); }

    int calls = 0;
};

// It has no end of its own, so it must be stopped before the counter it points to goes away.
Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await NextFrame();
    }
}

TEST_F(RoutineExtensionsTest, ATimeoutCallsOnceAfterItsGameTime) {
    // At half speed the 0.5 seconds of game time take one real second: none after 0.9, one after
    // 1.1.
    Time().SetScale(0.5f);
    const RoutineHandle timeout = SetTimeout(
        Helper(), [this] { ++calls; }, 0.5f);
    RunSeconds(0.9);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timeout.IsRunning());
}

TEST_F(RoutineExtensionsTest, AnIntervalRepeatsUntilItIsCleared) {
    const RoutineHandle interval = SetInterval(
        Helper(), [this] { ++calls; }, 0.25f);
    // The first call comes after a full interval, so the calls fall at 0.25, 0.5, 0.75 and 1.0.
    RunSeconds(1.1);
    EXPECT_EQ(calls, 4);
    ClearInterval(Helper(), interval);
    RunSeconds(1);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(interval.IsRunning());

    // The routines are the component's: they end with its object.
    SetInterval(
        Helper(), [this] { ++calls; }, 0.25f);
    SetTimeout(
        Helper(), [this] { calls += 100; }, 0.5f);
    Find("Helper").SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(calls, 4);
}

TEST_F(RoutineExtensionsTest, TheFirstHelperToWakeRunsRoutinesForOthers) {
    EXPECT_EQ(RoutineExtensionHelper::Instance.Pointer(), &Helper());
    int frames = 0;
    RoutineHandle handle =
        RoutineExtensionHelper::Instance->StartMyRoutine([&frames] { return CountFrames(&frames); });
    // Starting runs the routine up to its first wait, before any frame.
    EXPECT_EQ(frames, 1);
    RunFrames(3);
    EXPECT_EQ(frames, 4);
    const RoutineHandle started = handle;
    handle = Helper().StopMyRoutine(handle);
    EXPECT_FALSE(started.IsRunning());
    EXPECT_FALSE(handle.IsRunning());
    RunFrames(3);
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(Helper().StopMyRoutine({}).IsRunning());
}

}  // namespace
}  // namespace game
