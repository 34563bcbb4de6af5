#include "game/player/modules/wall_run_controller.h"

#include "engine/content/field_table.h"
#include "support/runner_test.h"

namespace game {
namespace {

// The runner's template climbs walls at up to 0.1 a step, gaining 0.5 a second, for 0.6 s.
constexpr float kCarry = 0.13f * 1.25f;  // metres per step along a wall beside the course
constexpr float kClimbGain = 0.5f * kNormalStepTime;
constexpr float kFastestClimb = 0.1f;
constexpr int kClimbSteps = 30;
constexpr float kDropRise = kFastestClimb * kStepsPerSecond;
constexpr float kJumpSpeed = 7.6f;  // metres per second, upwards

// A wall along the back of the street from x = 6 to 16, and a high wall across it at 30.
constexpr const char* kWalls = R"(
- {use: wall-run, name: Side, at: [6, 0, 0], length: 10}
- {use: vertical-run, name: High, at: [30, 0, 0], height: 6}
)";

class WallRunTest : public RunnerTest {
protected:
    void Start(const std::string& objects = kWalls, const std::string& runnerExtras = "") {
        NewWorld();
        StartOnStreet(objects, "Player: {acceleration: 0}, " + runnerExtras);
        module = runner->Get<WallRunController>();
    }

    // A state of the module, such as "activated".
    bool Shows(std::string_view field) const {
        return std::get<std::string>(*FieldTable(*module).Show(field)) == "True";
    }

    // Taps so that the jump peaks at x.
    void JumpToPeakAt(float x) {
        ASSERT_TRUE(RunPast(x - 3.25f));
        Tap();
    }
    [[nodiscard]] bool RunUntilOnSideWall() {
        return RunUntil([&] { return Shows("wallRunning"); }, 3);
    }
    [[nodiscard]] bool RunUntilClimbing() {
        return RunUntil([&] { return Shows("verticalRunning"); });
    }

    // Metres that the next step moves the runner.
    Vec3 NextMove() {
        const Vec3 before = Position();
        RunSteps(1);
        return Position() - before;
    }

    bool IsFree() const {
        return !body->IsKinematic() && runner->Get<Collider>()->IsEnabled() && !player->IsBusy &&
               !player->HasActiveModule && !player->BlockJump && !Shows("activated") && Time().Scale() == 1;
    }

    Ref<WallRunController> module;
};

// --- The side run

TEST_F(WallRunTest, ASideRunCarriesTheRunnerFromTheTopOfItsJumpAndLetsItGoWithoutItsSpeedAlongTheCourse) {
    const struct {
        const char* piece;
        float climb;  // along the wall, for each metre along the course
        bool jump;
    } cases[] = {
        {"{use: wall-run, at: [6, 0, 0], length: 10}", 0, true},
        {"{use: wall-run, at: [6, 0, 0], length: 10, rise: 2, jump: false}", 0.2f, false},
    };
    for (const auto& [piece, climb, jump] : cases) {
        SCOPED_TRACE(piece);
        Start(Text("- ", piece, "\n"));
        JumpToPeakAt(7);

        // It enters the zone while rising, and is taken only as it begins to fall.
        ASSERT_TRUE(RunUntil([&] { return TimesLogged("Wall run") == 1; }, 1));
        EXPECT_GT(Velocity().y, 0);
        EXPECT_FALSE(Shows("activated"));
        ASSERT_TRUE(RunUntilOnSideWall());
        EXPECT_NEAR(Position().y, kJumpSpeed * kJumpSpeed / (-2 * kGravity.y), kJumpSpeed * kNormalStepTime);
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_TRUE(player->IsBusy && player->HasActiveModule);
        EXPECT_TRUE(IsSet("IsWallRunning"));

        // A tap does nothing on the wall.
        const uint64_t firstStep = Time().StepCount();
        Tap();
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_THAT(runner->Forward(), IsNear(kRight));

        const Vec3 dir = Normalized(Vec3{1, climb, 0});
        while (body->IsKinematic()) {
            const Vec3 move = NextMove();
            if (body->IsKinematic()) {
                ASSERT_THAT(move, IsNear(dir * kCarry)) << "at x = " << Position().x;
            }
        }
        // For 0.75 s, and one step more.
        EXPECT_EQ(Time().StepCount() - firstStep, 38);

        EXPECT_THAT(Velocity(),
                    IsNear(Vec3{0, dir.y * kCarry * kStepsPerSecond + (jump ? kJumpSpeed : 0), 0}));
        EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
        EXPECT_THAT(runner->Forward(), IsNear(kRight));
        EXPECT_TRUE(IsFree());
        EXPECT_FALSE(Shows("wallRunning"));
        // Without a jump it is sent on at full speed.
        EXPECT_EQ(player->MovementCommand.x > 9, !jump);
        EXPECT_TRUE(jumps->isJumped());

        // A tenth of a second later a push along the course, and the wall is left behind.
        RunSeconds(0.05);
        EXPECT_TRUE(IsSet("IsWallRunning"));
        RunSeconds(0.1);
        EXPECT_FALSE(IsSet("IsWallRunning"));
        EXPECT_NEAR(Velocity().x, 1, 0.05f);

        ASSERT_TRUE(RunUntilLanded());
        ASSERT_TRUE(RunPast(Position().x + 3, 1));
    }
}

TEST_F(WallRunTest, ASideRunThatTheRunnerHasPassedByTheTopOfItsJumpDoesNothing) {
    Start("");
    JumpToPeakAt(6);
    module->OnWallRun(Position(), Position() + Vec3{2.5f, 0, 0}, true);
    EXPECT_EQ(TimesLogged("Wall run"), 1);

    bool taken = false;
    ASSERT_TRUE(RunUntil([&] {
        taken |= body->IsKinematic() || player->IsBusy || IsSet("IsWallRunning");
        return !jumps->isJumped();
    }));
    EXPECT_FALSE(taken);
    ASSERT_TRUE(RunPast(Position().x + 2, 1));
}

// A second call before the first run begins is not refused. Its routine waits on: a body on the wall has no
// velocity to fall with, so it begins when the first run has let go and the runner falls again.
TEST_F(WallRunTest, ASideRunCalledBeforeAnotherHasBegunFollowsItAndOneCalledDuringItIsRefused) {
    Start("");
    JumpToPeakAt(6);
    const Vec3 from = Position();
    module->OnWallRun(from, from + Vec3{20, 0, 0}, true);
    module->OnWallRun(from, from + Vec3{20, 0, 0}, true);
    ASSERT_TRUE(RunUntilOnSideWall());
    module->OnWallRun(from, from + Vec3{20, 0, 0}, true);
    EXPECT_EQ(TimesLogged("Wall run"), 2);

    int runs = 0;
    bool wasOnWall = false;
    ASSERT_TRUE(RunUntil([&] {
        runs += body->IsKinematic() && !wasOnWall;
        wasOnWall = body->IsKinematic();
        return runs == 2 && !wasOnWall;
    }));
    EXPECT_TRUE(IsFree());
    EXPECT_GT(Position().x, from.x + 12);
}

TEST_F(WallRunTest, ASideRunEndsTwoFromItsEndPointAlongTheGround) {
    Start("- {use: wall-run, at: [6, 0, 0], length: 5}\n");
    JumpToPeakAt(7);
    ASSERT_TRUE(RunUntilOnSideWall());
    while (body->IsKinematic()) RunSteps(1);
    EXPECT_GT(Position().x, 9);
    EXPECT_LT(Position().x, 9 + kCarry);
    EXPECT_TRUE(IsFree());
}

// --- The vertical run

TEST_F(WallRunTest, AVerticalRunClimbsEverFasterThenDropsOffAndHandsTheRunnerBackWhereItLands) {
    Start();
    ASSERT_TRUE(RunUntilClimbing());
    EXPECT_TRUE(player->IsBusy && player->HasActiveModule);
    EXPECT_FALSE(body->IsKinematic());

    // Each step gains on the one before, up to the fastest climb. The body falls for the step in between.
    std::vector<float> rises;
    for (int step = 1; step < kClimbSteps; ++step) rises.push_back(NextMove().y);
    for (size_t i = 1; i < rises.size(); ++i) {
        const float expected = std::min(kClimbGain * static_cast<float>(i + 2), kFastestClimb) -
                               std::min(kClimbGain * static_cast<float>(i + 1), kFastestClimb);
        ASSERT_NEAR(rises[i] - rises[i - 1], expected, 1e-3f) << "step " << i;
    }
    EXPECT_GT(Position().y, 2.2f);
    EXPECT_NEAR(Position().x, 29.7f, 0.02f);

    // The drop: a last rise, still on the wall, and the runner's own again once it lands. The climb's time
    // may run out a step late, as it counts down in floats.
    for (int step = 0; step < 2 && !jumps->isJumped(); ++step) RunSteps(1);
    EXPECT_NEAR(Velocity().y, kDropRise, 0.01f);
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_TRUE(player->IsBusy);
    ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 3));
    EXPECT_FALSE(jumps->isJumped());
    EXPECT_NEAR(Position().y, 0, 0.01f);
    EXPECT_TRUE(IsFree());
    EXPECT_FALSE(Shows("verticalRunning"));
}

TEST_F(WallRunTest, WithNoClimbingTimeAVerticalRunDropsAtOnce) {
    Start(kWalls, "WallRunController: {moveTime: 0}");
    ASSERT_TRUE(RunUntilClimbing());
    EXPECT_NEAR(Velocity().y, kDropRise, 0.01f);
    EXPECT_TRUE(jumps->isJumped());
    ASSERT_TRUE(RunUntil([&] { return player->Animator()->StateName() == "Airborne"; }, 0.5));
    ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 3));
    EXPECT_TRUE(IsFree());
}

TEST_F(WallRunTest, ATapOnTheWallJumpsOffItAndTurnsTheRunnerBackWhileTheDogStillFacesTheWall) {
    for (const bool dropping : {false, true}) {
        SCOPED_TRACE(dropping ? "dropping" : "climbing");
        Start();
        ASSERT_TRUE(RunUntilClimbing());
        RunSteps(dropping ? kClimbSteps + 20 : 10);
        ASSERT_EQ(Velocity().y < 0, dropping);
        ASSERT_TRUE(Shows("activated"));

        const float height = Position().y;
        Tap();
        EXPECT_FALSE(Shows("verticalRunning"));
        EXPECT_NEAR(Velocity().y, kJumpSpeed, 0.01f);
        // The tap is not the runner's own as well: that would bounce it off the wall and turn it at once.
        EXPECT_TRUE(player->IsBusy);
        EXPECT_THAT(runner->Forward(), IsNear(kRight));

        // It is handed back as it turns, 0.2 s later.
        RunSeconds(0.25);
        EXPECT_FALSE(Shows("activated") || player->IsBusy);
        EXPECT_THAT(runner->Forward(), IsNear(-kRight));
        EXPECT_THAT(player->Animator()->Object().Forward(), IsNear(kRight));
        EXPECT_GT(Position().y, height + 1);

        RunSeconds(1);
        EXPECT_THAT(player->Animator()->Object().Forward(), IsNear(-kRight));
        ASSERT_TRUE(RunUntilLanded());
        EXPECT_TRUE(IsFree());
        const float x = Position().x;
        RunSeconds(0.5);
        EXPECT_LT(Position().x, x - 2) << "it runs back, away from the wall";
    }
}

// A vertical run that ended on the ground once left its taps armed, and the next ride's tap jumped the runner
// off a wall that was not there.
TEST_F(WallRunTest, AVerticalRunThatHasLandedLeavesTheTapsOfALaterSideRunAlone) {
    Start();
    ASSERT_TRUE(RunUntilClimbing());
    ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 3));
    EXPECT_FALSE(Shows("verticalRunning"));

    runner->SetPosition({0, 0, 0});
    JumpToPeakAt(7);
    ASSERT_TRUE(RunUntilOnSideWall());
    Tap();
    RunSeconds(0.3);
    EXPECT_TRUE(Shows("wallRunning"));
    EXPECT_TRUE(body->IsKinematic() && player->IsBusy);
    EXPECT_THAT(runner->Forward(), IsNear(kRight));
    EXPECT_THAT(player->Animator()->Object().Forward(), IsNear(kRight));
}

TEST_F(WallRunTest, ADeadRunnerTakesNoWallRun) {
    Start();
    ASSERT_TRUE(RunPast(2));
    ASSERT_TRUE(player->OnDead(Position() + kRight));
    module->OnWallRun(Position(), Position() + Vec3{10, 0, 0}, true);
    module->OnVerticalWallRun();
    RunSeconds(1);
    EXPECT_EQ(TimesLogged("Wall run"), 0);
    EXPECT_FALSE(Shows("activated") || Shows("verticalRunning"));
    EXPECT_FALSE(player->IsBusy || body->IsKinematic());
}

}  // namespace
}  // namespace game
