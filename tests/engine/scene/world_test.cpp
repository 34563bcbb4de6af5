/*
 * Tests the life of scene objects and the order of a frame. Components log their hooks, and Story
 * returns what was logged since it was last asked, so a test compares whole sequences as one
 * string; calling it without using the result drops what loading logged. Further tests cover
 * lookups by tag, poses under parents, drawing between steps, queued taps and values kept per
 * world. A step lasts a fiftieth of a second, which the expected counts rest on.
 */
#include "support/world_test.h"

namespace engine {
namespace {

// Logs each of its moments as "name.moment".
struct Witness : Component {
    void Say(const char* moment) { Log(Object().Name(), '.', moment); }
    void OnWake() override { Say("wake"); }
    void OnEnabled() override { Say("on"); }
    void OnStart() override { Say("start"); }
    void OnDisabled() override { Say("off"); }
    void OnDestroyed() override { Say("end"); }
};

// Its OnStart replaces the one that logs, so no "start" appears for it; wake, on and off are still
// logged by the base.
struct Ticker : Witness {
    void OnStart() override {
        StartRoutine(After(NextStep(), "stepped"));
        StartRoutine(After(NextFrame(), "resumed"));
    }
    // During a step the frame time has to read as the step's length, whatever the frame rate.
    void OnStep() override { Say(FrameTime() == StepTime() ? "step" : "wrong time"); }
    void OnFrame() override { Say("frame"); }
    void OnLateFrame() override { Say("late"); }

    // The coroutine keeps only the pointer to the moment while it waits, so the text must outlive
    // the wait, as a literal does.
    Routine After(Wait wait, const char* moment) {
        co_await wait;
        Say(moment);
    }
};

struct Mover : Component {
    void OnStep() override { Object().SetPosition(Object().Position() + kRight); }
};

class SceneTest : public WorldTest {
protected:
    SceneTest() { Register<Witness, Ticker, Mover>(); }

    // What was logged since the last call.
    std::string Story() {
        // The entries are the whole log so far. The exchange yields the old count as the place to
        // start and stores the new one for the next call.
        const std::vector<std::string> lines = Entries(EntryKind::Log);
        return Join({lines.begin() + std::exchange(told_, lines.size()), lines.end()});
    }

private:
    size_t told_ = 0;
};

TEST_F(SceneTest, EverythingWakesBeforeAnythingStarts) {
    LoadScene(R"(
        - {name: A, Witness: {}, children: [{name: B, Witness: {enabled: false}}]}
        - {name: C, active: false, Witness: {}}
        - {name: D, Witness: {}})");
    RunFrames(1);
    // B's object is active, so its component wakes although it is disabled, but it is neither
    // switched on nor started. C is inactive and does not even wake.
    EXPECT_EQ(Story(), "A.wake, A.on, B.wake, D.wake, D.on, A.start, D.start");

    // Waking and switching on happen within these calls, while starting waits for the next frame.
    // D has started already and does not start again.
    Find("C").SetActive(true);
    Find<Witness>("B").SetEnabled(true);
    Find("D").SetActive(false);
    Find("D").SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Story(), "C.wake, C.on, B.on, D.off, D.on, C.start, B.start");
}

TEST_F(SceneTest, AFrameRunsItsStepsThenHooksThenRoutines) {
    framesPerSecond = 30;
    LoadScene("[{name: T, Ticker: {}}]");
    Story();
    RunFrames(2);
    // At 30 frames a second the first frame has time for one step and carries a third of a frame's
    // work over: 0.033 s holds one step of 0.02, and the 0.013 left makes 0.047, enough for two,
    // in the second.
    EXPECT_EQ(Story(), "T.step, T.stepped, T.frame, T.late, T.step, T.step, T.frame, T.resumed, T.late");

    Find("T").SetActive(false);
    Find("T").SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Story(), "T.off, T.on, T.step, T.step, T.frame, T.late");
}

TEST_F(SceneTest, AStallCountsAsAThirdOfASecond) {
    World::Current().RunFrame(60);
    // A third of a second holds 16 steps, 0.32 s; a seventeenth would need 0.34. Without the
    // limit, 60 seconds would take 3000.
    EXPECT_EQ(Time().StepCount(), 16u);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameButLookUpsDoNot) {
    LoadScene("[{name: A, Witness: {}, children: [{name: B, Witness: {}}, {name: Saved}]}]");
    RunFrames(1);
    Story();
    const Ref<SceneObject> a = Find("A"), b = Find("B"), saved = Find("Saved");

    b->Get<Witness>()->Destroy();
    a->Destroy();
    // Moved out from under A before the frame ends, it escapes the destruction of A's children.
    saved->SetParent(nullptr);
    EXPECT_TRUE(a && b);
    EXPECT_FALSE(b->Get<Witness>());
    EXPECT_FALSE(World::Current().Stage().GetBelow<Witness>());

    RunFrames(1);
    EXPECT_EQ(Story(), "B.off, B.end, A.off, A.end");
    EXPECT_FALSE(a || b);
    EXPECT_FALSE(saved->IsDestroyed());
}

TEST_F(SceneTest, ASceneLoadEndsAllThatDoesNotLastBeforeTheNewSceneWakes) {
    LoadScene("[{name: Old, Witness: {}, children: [{name: Kept, Witness: {}}]}]");
    Find("Kept").KeepAcrossScenes();
    Story();

    LoadScene("[{name: New, Witness: {}}]");
    // No frame runs between the load and this check, so the old scene does not wait for the end of
    // a frame as destroyed objects do. Kept logs nothing, though its parent ends.
    EXPECT_EQ(Story(), "Old.off, Old.end, New.wake, New.on");
    EXPECT_TRUE(Find("Kept").IsActive());
}

// A search by tag skips what is switched off, and finds a parent before its children.
TEST_F(SceneTest, ATagFindsTheFirstActiveObjectParentsFirst) {
    LoadScene(R"(
        - {name: Asleep, tag: Dog, active: false}
        - {name: Pen, children: [{name: Pup, tag: Dog}]}
        - {name: Yard, tag: Dog, children: [{name: Puppy, tag: Dog}]})");
    Ref<SceneObject> found = World::Current().Stage().FindTagged("Dog");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Name(), "Pup");
    Find("Pen").SetActive(false);
    EXPECT_EQ(World::Current().Stage().FindTagged("Dog")->Name(), "Yard");
    // A search from an object looks below it and does not return the object itself, though Yard
    // has the tag too.
    EXPECT_EQ(Find("Yard").FindTagged("Dog")->Name(), "Puppy");
    EXPECT_FALSE(World::Current().Stage().FindTagged("Cat"));
}

TEST_F(SceneTest, PosesFollowTheirParentsAndSurviveANewOne) {
    LoadScene(R"(
        - {name: Arm, at: [1, 0, 0], turn: [0, 90, 0], scale: 2, children: [{name: Hand, at: [0, 0, 1]}]}
        - {name: Ball, at: [5, 5, 5]})");
    // The quarter turn about y takes the hand's z to x, and the scale doubles it: 1 + 2 = 3.
    EXPECT_THAT(Find("Hand").Position(), IsNear({3, 0, 0}));

    Find("Ball").SetParent(Find("Hand"));
    EXPECT_THAT(Find("Ball").Position(), IsNear({5, 5, 5}));
    EXPECT_THAT(Find("Ball").WorldPose().scale, IsNear(kOne));
    Find("Arm").SetPosition({1, 10, 0});
    EXPECT_THAT(Find("Ball").Position(), IsNear({5, 15, 5}));
    // Ball is by now below Hand and so below Arm; the move would close a loop.
    EXPECT_THROW(Find("Arm").SetParent(Find("Ball")), std::logic_error);
}

TEST_F(SceneTest, WhatMovesInStepsIsDrawnAtAnEvenPace) {
    LoadScene("[{name: Car, Mover: {}, children: [{name: Wheel}]}]");
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Find("Wheel").DrawnPose().position.x;
        RunFrames(1);
        // The car moves 1 a step, and 50 steps are spread over 60 frames, so a frame has one step
        // or none. The drawn pose has to fill in between, at 0.833 a frame, for the child as well.
        EXPECT_NEAR(Find("Wheel").DrawnPose().position.x - before, 50.0f / 60, 1e-3f);
    }
}

TEST_F(SceneTest, TwoTapsWithinOneFrameStayTwo) {
    for (int tap = 0; tap < 2; ++tap) {
        Pointer().Press({});
        Pointer().Release();
    }
    // Each frame takes up one of the waiting taps; the third finds none left.
    for (const bool expected : {true, true, false}) {
        RunFrames(1);
        EXPECT_EQ(Pointer().WentDown(), expected);
    }
}

TEST_F(SceneTest, WorldLocalValuesStartAgainWithEachWorld) {
    static WorldLocal<int> lives{3};
    // This sets the value for the current world only; the static object outlives the world and
    // gives the next one its initial 3.
    lives = 1;
    EXPECT_EQ(*lives, 1);
    NewWorld();
    EXPECT_EQ(*lives, 3);
}

}  // namespace
}  // namespace engine
