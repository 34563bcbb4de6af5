/*
 * Tests when coroutines on a component run, wait, stop and fail. Worker holds the sample routines
 * and records their progress, and the tests advance the world and compare the records, counting 60
 * frames and 50 steps to a second.
 */
#include "engine/core/routine.h"

#include "support/world_test.h"

namespace engine {
namespace {

struct Worker : Component {
    RoutineHandle handle;
    std::string done;
    int passes = 0;

    // Takes a function and not a Wait, so that each round awaits a fresh one. The loop counts
    // before its first wait, hence the extra pass in 61 and 51.
    Routine Count(Wait (*wait)()) {
        for (;; co_await wait()) ++passes;
    }

    Routine Once(Wait wait) {
        co_await wait;
        ++passes;
    }

    // The callback is taken by value and so lives in the coroutine's frame, since the caller's
    // temporary is gone by the time it runs. The first wait also lets a test store the handle
    // before the callback uses it.
    Routine Outer(std::function<void()> interrupt) {
        const std::string kept(100, 'a');  // on the heap, so that an early destruction shows
        co_await NextFrame();
        co_await Inner(interrupt);
        done += kept[0];
        co_await NextFrame();
        done += "late";
    }

    Routine Inner(std::function<void()> interrupt) {
        interrupt();
        done += 'i';
        co_return;
    }
};

class RoutineTest : public WorldTest {
protected:
    Worker& NewWorker() { return SceneObject::Create("Worker").Add<Worker>(); }
};

TEST_F(RoutineTest, TheFirstPassRunsAtOnceAndLaterOnesEachFrameOrStep) {
    Worker &byFrame = NewWorker(), &byStep = NewWorker();
    byFrame.StartRoutine(byFrame.Count(NextFrame));
    byStep.StartRoutine(byStep.Count(NextStep));
    EXPECT_EQ(byFrame.passes, 1);

    RunSeconds(1);
    EXPECT_EQ(byFrame.passes, 61);
    EXPECT_EQ(byStep.passes, 51);
}

TEST_F(RoutineTest, SlowMotionStretchesGameSecondsButNotRealOnes) {
    Worker &game = NewWorker(), &real = NewWorker();
    Time().SetScale(0.5f);
    game.StartRoutine(game.Once(Seconds(0.1f)));
    real.StartRoutine(real.Once(RealSeconds(0.1f)));

    // A tenth of a second is 6 frames of real time, but at half speed 12 frames of game time.
    RunFrames(5);
    EXPECT_EQ(real.passes, 0);
    RunFrames(1);
    EXPECT_EQ(real.passes, 1);
    RunFrames(5);
    EXPECT_EQ(game.passes, 0);
    RunFrames(1);
    EXPECT_EQ(game.passes, 1);
}

TEST_F(RoutineTest, UntilTestsAtOnceAndThenEachFrame) {
    Worker& worker = NewWorker();
    bool open = false;
    EXPECT_FALSE(worker.StartRoutine(Until([] { return true; })).IsRunning());
    const RoutineHandle waiting = worker.StartRoutine(Until([&open] { return open; }));
    RunFrames(3);
    EXPECT_TRUE(waiting.IsRunning());
    open = true;
    RunFrames(1);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWait) {
    const std::function<void(Worker&)> ways[] = {
        [](Worker& worker) { worker.handle.Stop(); },
        [](Worker& worker) { worker.StopAllRoutines(); },
        [](Worker& worker) { worker.Object().SetActive(false); },
    };
    // The stop comes from inside Inner, so i and a are still added, and the second wait in Outer
    // ends it before late.
    for (const auto& stop : ways) {
        Worker& worker = NewWorker();
        worker.handle = worker.StartRoutine(worker.Outer([&] { stop(worker); }));
        RunFrames(5);
        EXPECT_EQ(worker.done, "ia");
    }
}

TEST_F(RoutineTest, RoutinesOutliveDisablingButNotDestruction) {
    Worker& worker = NewWorker();
    const RoutineHandle handle = worker.StartRoutine(worker.Count(NextFrame));
    worker.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(worker.passes, 3);

    worker.Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AFailureEndsTheRoutineAndItsCallersAndIsLoggedOnce) {
    Worker& worker = NewWorker();
    // The throw comes before Inner adds i, and Outer ends with it before adding a.
    worker.StartRoutine(worker.Outer([] { Ref<SceneObject>()->Destroy(); }));
    RunFrames(5);

    EXPECT_EQ(worker.done, "");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Worker (Worker): used an empty reference to a SceneObject"));
}

}  // namespace
}  // namespace engine
