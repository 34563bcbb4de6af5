// The run-up to a trampoline: taps hop the runner in place of its jump, it is pressed down over the mat, and
// it is let go once the mat has thrown it or once it is past the mat; a death or a revive ends the run-up.
#include <string>

#include "game/level/triggers/pre_tramboline_triggers.h"
#include "game/level/triggers/tramboline_trigger.h"
#include "ride_scene_test.h"

namespace game {
namespace {

constexpr float kHop = 7.6f * 0.5f;         // metres per second upwards: the template's hop, half a jump
constexpr float kMaxSpeed = 0.13f;          // the runner template's, metres per step
constexpr float kGravityStep = 15 * 0.02f;  // metres per second lost in a step

// A trampoline at x = 20, its mat 1.2 wide, with its run-up from x = 15.
constexpr const char* kRunUp = "- {use: trampoline-run-up, at: [20, 0, 0]}\n";
// The same, whose mat never fires.
constexpr const char* kDeadMat =
    "- {use: trampoline-run-up, at: [20, 0, 0], set: {Trampoline.BoxCollider.enabled: false}}\n";
// A trampoline without a box, which spans nothing but its position.
constexpr const char* kNoBox =
    "- {name: Mat, at: [20, 0, 0], TrambolineTrigger: {}}\n"
    "- {use: zone, name: RunUp, at: [15, 0, 0], PreTrambolineTrigger: {jumpForce: 0.5, tramboline: Mat}}\n";

class TrampolineRunUpTest : public RideSceneTest {
protected:
    bool InRunUp() const { return IsActive("PreTrambolineController"); }
    float TopSpeed() const {
        return static_cast<float>(std::get<double>(*FieldTable(*player).Show("_currentMaxSpeed")));
    }
    // How much faster it falls over those steps than gravity alone makes it, held in the air at x.
    float PressedDown(float x, int steps) {
        runner->SetPosition({x, 3, 0});
        body->SetVelocity({});
        RunSteps(steps);
        return -Velocity().y - steps * kGravityStep;
    }
};

TEST_F(TrampolineRunUpTest, ATapInTheRunUpHopsInPlaceOfAJumpAndEachTapHopsAgain) {
    StartOnStreet(kRunUp);
    ASSERT_TRUE(RunUntil([&] { return InRunUp(); }, 5));
    EXPECT_TRUE(player->BlockJump && player->HasActiveModule);
    EXPECT_FALSE(player->IsBusy);

    // A stumble just before is shaken off by the tap.
    player->OnObstacle();
    RunFrames(10);
    ASSERT_LT(TopSpeed(), kMaxSpeed);
    Tap();
    EXPECT_NEAR(Velocity().y, kHop, 0.05f);
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_GE(TopSpeed(), kMaxSpeed);

    RunFrames(6);
    EXPECT_GE(TopSpeed(), kMaxSpeed);
    const float rising = Velocity().y;
    player->OnInput();
    EXPECT_NEAR(Velocity().y - rising, kHop, 0.05f);
    EXPECT_TRUE(InRunUp());
}

TEST_F(TrampolineRunUpTest, TheRunUpEndsWhenTheMatThrowsTheRunnerOrOnceTheRunnerIsPastIt) {
    struct Case {
        const char* name;
        const char* objects;
        const char* mat;
        float farEdge;  // of the mat
        bool thrown;
    };
    for (const Case& test : {Case{"thrown", kRunUp, "Trampoline", 20.6f, true},
                             Case{"past the mat", kDeadMat, "Trampoline", 20.6f, false},
                             Case{"past a mat without a box", kNoBox, "Mat", 20, false}}) {
        SCOPED_TRACE(test.name);
        NewWorld();
        StartOnStreet(test.objects);
        ASSERT_TRUE(RunUntil([&] { return InRunUp(); }, 5));
        ASSERT_TRUE(RunUntil([&] { return !InRunUp(); }, 3));
        EXPECT_EQ(Find<TrambolineTrigger>(test.mat).isTriggered(), test.thrown);
        if (!test.thrown) {
            EXPECT_GT(Position().x, test.farEdge);
            EXPECT_LT(Position().x, test.farEdge + 0.3f);
        }
        // It runs on with the command that it had, and jumps as usual.
        EXPECT_FALSE(player->BlockJump || player->HasActiveModule);
        EXPECT_GT(player->MovementCommand.x, 0.05f);
    }
}

TEST_F(TrampolineRunUpTest, OnlyOverTheMatIsTheRunnerPressedDown) {
    StartOnStreet(kDeadMat);
    ASSERT_TRUE(RunUntil([&] { return InRunUp(); }, 5));
    EXPECT_NEAR(PressedDown(18, 5), 0, 0.02f);
    EXPECT_GT(PressedDown(19.5f, 5), 0.2f);
    ASSERT_TRUE(InRunUp());

    NewWorld();
    StartOnStreet(kNoBox);
    ASSERT_TRUE(RunUntil([&] { return InRunUp(); }, 5));
    EXPECT_NEAR(PressedDown(19.4f, 5), 0, 0.02f);
}

TEST_F(TrampolineRunUpTest, AnEntrantWithoutTheRunUpModuleIsLetThroughUntouched) {
    StartOnStreet(std::string(kRunUp) + "- {name: Stranger, at: [40, 0, 0]}\n");
    auto& runUp = Find<PreTrambolineTrigger>("RunUp");
    EXPECT_NO_THROW(runUp.OnTrigger(Find("Stranger")));
    EXPECT_TRUE(runUp.isTriggered());
    EXPECT_FALSE(InRunUp() || player->BlockJump || player->HasActiveModule);
}

}  // namespace
}  // namespace game
