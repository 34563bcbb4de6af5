#include "game/player/modules/horse_jump_controller.h"

#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/machine/variable.h"
#include "engine/physics/collider.h"
#include "game/level/revive_manager.h"
#include "ride_scene_test.h"
#include "support/runner_test.h"

namespace game {
namespace {

constexpr float kLaunchRise = 9.5f;  // metres per second: the runner template's air jump at a power of 1.25

class HorseJumpTest : public RideSceneTest {
protected:
    // At 144 frames a second no frame holds two physics steps, so the end of a frame shows each step's work.
    HorseJumpTest() {
        framesPerSecond = 144;
        NewWorld();
    }

    // A horse at x = 4 on the street, with the runner's module tuned by `tuning`.
    void StartBeforeHorse(const std::string& tuning = "") {
        NewWorld();
        StartOnStreet("- {use: horse, at: [4, 0, 0]}\n- use: audio-manager\n",
                      tuning.empty() ? "" : "HorseJumpController: " + tuning);
        FindHorse();
    }

    void FindHorse() {
        joint = Find("Horse/Joint");
        seat = Find("Horse/Seat");
        jointAtStart = joint->WorldPose();
    }

    bool Moved() const {
        return std::get<std::string>(*FieldTable(*runner->Get<HorseJumpController>()).Show("moved")) ==
               "True";
    }
    bool Mounting() {
        return RunUntil([&] { return player->IsBusy; });
    }
    bool Seated() {
        return Mounting() && RunUntil([&] { return Moved(); });
    }
    bool LeaningBack() { return Seated() && (Tap(), !Moved()); }
    bool Launched() {
        return LeaningBack() && RunUntil([&] { return !player->IsBusy; });
    }

    // The joint's turn from upright, in degrees.
    float Lean() const { return AngleBetween(joint->LocalRotation(), {}); }
    int LayBacks() const {
        return static_cast<int>(std::ranges::count(Entries(EntryKind::Sound), "horse-lay-back"));
    }
    void ExpectJointAtStart() const {
        EXPECT_THAT(joint->Position(), IsNear(jointAtStart.position));
        EXPECT_LT(AngleBetween(joint->Rotation(), jointAtStart.rotation), 0.01f);
    }

    Ref<SceneObject> joint;
    Ref<SceneObject> seat;
    Pose jointAtStart;
};

TEST_F(HorseJumpTest, OnlyTheFirstTapAfterTheRunnerIsSeatedLeansTheHorseBack) {
    StartBeforeHorse();
    ASSERT_TRUE(Mounting());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Discrete);
    RunFrames(1);
    EXPECT_EQ(player->Animator()->StateName(), "Horse");
    Tap();
    EXPECT_FALSE(Moved());
    EXPECT_EQ(LayBacks(), 0);

    // Seated, it rocks a few degrees either way and stays on the seat, the horse pushed back by its weight.
    ASSERT_TRUE(RunUntil([&] { return Moved(); }, 1));
    float mostLean = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        mostLean = std::max(mostLean, Lean());
        ASSERT_THAT(Position(), IsNear(seat->Position()));
    }
    EXPECT_GT(mostLean, 2.5f);
    EXPECT_LT(mostLean, 3.5f);
    EXPECT_NEAR(joint->LocalPosition().x, -0.2f, 0.05f);

    Tap();
    EXPECT_FALSE(Moved());
    EXPECT_EQ(LayBacks(), 1);
    RunFrames(5);
    Tap();
    EXPECT_EQ(LayBacks(), 1);
    EXPECT_TRUE(player->IsBusy);
    ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 1));
    EXPECT_GT(Lean(), 45);
}

TEST_F(HorseJumpTest, TheLaunchThrowsAtTheJumpSpeedWithTheSamePowerWhateverTheTuning) {
    const char* tunings[] = {
        "{speed: -40, acceleration: -200, jumpSpeed: 5}",
        "{speed: -100, acceleration: 0, jumpSpeed: 2}",
        // It first leans forward, until the acceleration turns it round.
        "{speed: 30, acceleration: -400, jumpSpeed: 8}",
    };
    for (const char* tuning : tunings) {
        SCOPED_TRACE(tuning);
        StartBeforeHorse(tuning);
        const float jumpSpeed = static_cast<float>(
            std::get<double>(*FieldTable(*runner->Get<HorseJumpController>()).Show("jumpSpeed")));
        ASSERT_TRUE(Launched());
        EXPECT_THAT(Velocity(), IsNear({jumpSpeed, kLaunchRise, 0}));
        EXPECT_THAT(runner->Forward(), IsNear(kRight));
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
        EXPECT_TRUE(jumps->isJumped());
        EXPECT_FALSE(player->HasActiveModule);

        // The horse springs back nearly upright.
        RunSeconds(0.3);
        EXPECT_NEAR(Lean(), 5, 0.01f);
        ASSERT_TRUE(RunUntilLanded());
        EXPECT_TRUE(RunPast(Position().x + 2, 1));
    }
}

TEST_F(HorseJumpTest, AReviveDuringTheLeanBackLeavesTheHorseToItsTriggerToPutBack) {
    StartBeforeHorse();
    ASSERT_TRUE(LeaningBack());
    RunSteps(10);
    const Pose leaning = joint->WorldPose();
    ASSERT_GT(Lean(), 5);

    player->Revive({});
    EXPECT_FALSE(Moved());
    EXPECT_FALSE(player->IsBusy);
    RunSteps(10);
    EXPECT_THAT(joint->Position(), IsNear(leaning.position));
    EXPECT_LT(AngleBetween(joint->Rotation(), leaning.rotation), 0.01f);

    ReviveManager::Instance->OnRevive.Invoke();
    ExpectJointAtStart();
}

}  // namespace
}  // namespace game
