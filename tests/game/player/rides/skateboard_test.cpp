// The skateboard: on the street the board settles under the feet, the push comes once and the end of the
// stretch jumps the runner off or lets it fall; in the half-pipe a tap before the drop-in is the runner's
// own, and a tap inside chooses the way out by where the runner is.
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/player/modules/skateboard_controller.h"
#include "ride_scene_test.h"

namespace game {
namespace {

constexpr float kJumpForce = 7.6f;                  // metres per second: the runner template's
constexpr float kPushKick = 255 * kNormalStepTime;  // metres per second, from one step of the push

// A half-pipe whose far lip is moved to a point that floats can hold exactly, with the runner on the high
// ground before it.
constexpr const char* kPipe = R"(
- {use: ground, from: -12, to: -1, y: 6.5, thickness: 6.5}
- {use: skateboard-board, name: PipeBoard, at: [-0.6, 6.5, 0], turn: [0, 90, 0]}
- {use: half-pipe, at: [0, 6.5, 0], board: PipeBoard, set: {EndPoint.position: [10, -1.75, 0]}}
)";
constexpr Vec3 kLip{10, 4.75f, 0};

class SkateboardTest : public RideSceneTest {
protected:
    SkateBoardController& Skater() const { return *runner->Get<SkateBoardController>(); }
    bool Shows(std::string_view field) const {
        return std::get<std::string>(*FieldTable(Skater()).Show(field)) == "True";
    }
    float TopSpeed() const {
        return static_cast<float>(std::get<double>(*FieldTable(*player).Show("_currentMaxSpeed")));
    }

    void StartInPipe() {
        NewWorld();
        StartCourse(kPipe, "at: [-3, 6.5, 0]");
        ASSERT_TRUE(RunUntil([&] { return IsActive("SkateBoardController"); }, 3));
    }
    // Puts the runner there, moving up or down, and taps.
    void TapAt(Vec3 place, float rise) {
        runner->SetPosition(place);
        body->SetVelocity({0, rise, 0});
        player->OnInput();
    }
};

TEST_F(SkateboardTest, TheBoardSettlesUnderTheFeetThePushComesOnceAndTheTopSpeedIsHeld) {
    NewWorld();
    StartOnStreet("- {use: skateboard-board, name: Board, at: [1.5, 0, 0], turn: [0, 90, 0]}\n");
    SceneObject& board = Find("Board");
    Skater().OnSkateBoardStarted(board);
    EXPECT_EQ(board.Parent(), runner);
    EXPECT_TRUE(board.Get<RigidBody>()->IsKinematic());
    EXPECT_FALSE(board.Get<Collider>()->IsEnabled());
    EXPECT_FALSE(IsActive("SkateBoardController") || player->IsBusy);

    // Settled within a quarter second; the push about 0.75 s later, and the skating pose a quarter after it.
    std::vector<int> pushes;
    int skatingFrom = 0;
    for (int step = 1; step <= 80; ++step) {
        const float before = Velocity().x;
        RunSteps(1);
        if (Velocity().x - before > kPushKick * 0.8f) pushes.push_back(step);
        if (!skatingFrom && IsSet("IsSkating")) skatingFrom = step;
        if (step >= 13) {
            ASSERT_NEAR(TopSpeed(), player->Speed(), 1e-6f) << step;
            ASSERT_THAT(board.LocalPosition(), IsNear({}, 0.02f)) << step;
        }
    }
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_NEAR(pushes[0], 13 + 38, 1);
    EXPECT_NEAR(skatingFrom, 13 + 51, 1);
}

// Every stretch begins as if in the air: only a landing on the board makes its end a jump.
TEST_F(SkateboardTest, TheEndOfAStretchJumpsOffOnlyARunnerThatHasLandedOnTheBoard) {
    const struct {
        const char* name;
        float tapAt;  // 0: no tap
        bool jumpsOff;
    } cases[] = {
        {"never off the board", 0, false},
        {"landed after a jump", 7, true},
        {"in the air", 15.5f, false},
    };
    for (const auto& [name, tapAt, jumpsOff] : cases) {
        SCOPED_TRACE(name);
        StartRide("skateboard");
        ASSERT_TRUE(RunPast(5));
        if (tapAt > 0) {
            ASSERT_TRUE(RunPast(tapAt, 2));
            Tap();
            ASSERT_TRUE(Shows("jumped"));
        }
        ASSERT_TRUE(RunPast(16.2f, 3));
        const bool airborne = jumps->isJumped();
        const float rise = Velocity().y;
        ASSERT_TRUE(RunUntil([&] { return !Find("FirstBoard").Parent(); }, 1));

        EXPECT_TRUE(jumps->isJumped());
        if (jumpsOff) {
            EXPECT_GT(Velocity().y, kJumpForce - 0.5f);
        } else if (airborne) {
            EXPECT_LT(Velocity().y, rise);
        } else {
            EXPECT_NEAR(Velocity().y, 0, 0.5f);
        }
        EXPECT_FALSE(IsSet("IsSkating") || IsSet("StartSkating"));
        EXPECT_THAT(runner->Forward(), IsNear(kRight, 0.01f));

        // The board is thrown off behind, spinning; landings no longer reach the module.
        const RigidBody& board = Find<RigidBody>("FirstBoard");
        EXPECT_FALSE(board.IsKinematic());
        EXPECT_TRUE(Find<Collider>("FirstBoard").IsEnabled());
        EXPECT_GT(board.Velocity().z, 9);
        EXPECT_GT(Length(board.AngularVelocity()), 5);
        const bool jumped = Shows("jumped");
        jumps->OnLandListeners.Invoke();
        EXPECT_EQ(Shows("jumped"), jumped);
    }
}

TEST_F(SkateboardTest, ATapBeforeTheDropInIsTheRunnersOwnJump) {
    NewWorld();
    StartCourse(kPipe, "at: [-3, 6.5, 0]");
    ASSERT_TRUE(RunUntil([&] { return Shows("isPlatformSkating"); }, 2));
    Tap();
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_FALSE(IsActive("SkateBoardController") || player->IsBusy);
    EXPECT_TRUE(Shows("isPlatformSkating"));
    EXPECT_EQ(TimesLogged("Success: "), 0);
}

// Up to 1 short of the lip and 0.5 past it, from 1 below it to 0.2 above, on the first way up, a tap clears
// the lip with three quarters of a jump. Anywhere else the runner is thrown up at 6 at least, or 10 below the
// lip.
TEST_F(SkateboardTest, ATapClearsTheLipOnlyInsideItsWindowAndThrowsTheRunnerUpElsewhere) {
    const struct {
        float dx, dy;  // from the runner to the lip
        float rise;    // before the tap
        bool success;
        float thrown;
    } cases[] = {
        {0, 0.5f, 3, true, 0.75f * kJumpForce},
        {0.99f, 0.5f, 3, true, 0.75f * kJumpForce},
        {1, 0.5f, 3, false, 10},
        {-0.49f, 0.5f, 3, true, 0.75f * kJumpForce},
        {-0.5f, 0.5f, 3, false, 10},
        {0, 0.99f, 3, true, 0.75f * kJumpForce},
        {0, 1, 3, false, 10},
        {0, 1, 12, false, 12},
        {0, -0.19f, 3, true, 0.75f * kJumpForce},
        {0, -0.21f, 3, false, 6},
        {0, -1, 8, false, 8},
    };
    for (const auto& [dx, dy, rise, success, thrown] : cases) {
        SCOPED_TRACE(Text(dx, " ", dy, " ", rise));
        StartInPipe();
        TapAt(kLip - Vec3{dx, dy, 0}, rise);
        EXPECT_EQ(TimesLogged("Success: True"), success ? 1 : 0);
        EXPECT_EQ(TimesLogged("Extra velocity"), !success && dy > 0 ? 1 : 0);
        EXPECT_THAT(Velocity(), IsNear({0.5f, thrown, 0}, 1e-4f));
        EXPECT_FALSE(IsActive("SkateBoardController") || player->IsBusy);
        EXPECT_TRUE(jumps->isJumped());
        EXPECT_TRUE(IsSet("Jump"));
        const SceneObject& board = Find("PipeBoard");
        EXPECT_EQ(board.Parent(), runner);
        EXPECT_FALSE(board.Get<RigidBody>()->IsKinematic());
    }
}

TEST_F(SkateboardTest, OnceTurnedAboveTheLipATapAtItIsAFailedExit) {
    NewWorld();
    StartCourse(
        "- {use: ground, from: -12, to: 9, y: 6.5, thickness: 6.5}\n"
        "- {use: skateboard-board, name: PipeBoard, at: [9.4, 6.5, 0], turn: [0, 90, 0]}\n"
        "- {use: half-pipe, at: [10, 6.5, 0], board: PipeBoard}\n",
        "at: [0, 6.5, 0]");
    ASSERT_TRUE(RunUntil([&] { return Shows("turned"); }, 5));
    const Vec3 lip = Find("HalfPipe/EndPoint").Position();
    TapAt(lip - Vec3{0, 0.5f, 0}, -3);
    EXPECT_EQ(TimesLogged("Success: False"), 1);
    EXPECT_NEAR(Velocity().y, 10, 1e-4f);
}

TEST_F(SkateboardTest, AHalfPipeRideLeavesAStreetRideStillUnderWayGoingOn) {
    NewWorld();
    StartOnStreet(R"(
- {use: skateboard-board, name: StreetBoard, at: [1, 0, 0], turn: [0, 90, 0]}
- {use: skateboard-board, name: PipeBoard, at: [2, 0, 2], turn: [0, 90, 0]}
- {name: From, at: [100, 0, 0]}
- {name: To, at: [110, 0, 0]}
)");
    SceneObject& streetBoard = Find("StreetBoard");
    Skater().OnSkateBoardStarted(streetBoard);
    RunSeconds(0.5);
    Skater().OnSkateBoardPlatformStarted(Find("PipeBoard"), Find("From"), Find("To"));
    EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
    for (int step = 0; step < 20; ++step) {
        RunSteps(1);
        ASSERT_THAT(streetBoard.Position(), IsNear({Position().x, 0, Position().z}, 0.01f)) << step;
    }
    EXPECT_EQ(Find("PipeBoard").Parent(), runner);
    EXPECT_FALSE(IsActive("SkateBoardController"));
}

// Cleared once, the far wall would let the runner through on every later ride.
TEST_F(SkateboardTest, AReviveAfterClearingTheLipMakesTheFarWallSolidAgain) {
    StartRide("half-pipe");
    ASSERT_TRUE(RunUntil([&] { return Shows("hasPlatformCollider"); }, 5));
    const Vec3 lip = Find("HalfPipe/EndPoint").Position();
    ASSERT_TRUE(RunUntil([&] { return Position().y > lip.y - 0.6f; }, 1));
    Tap();
    ASSERT_EQ(TimesLogged("Success: True"), 1);
    ReviveAt(Find("Start").Position());
    EXPECT_FALSE(Shows("hasPlatformCollider"));

    // Dropped onto the top of the far wall, the runner stands there.
    player->moveTimer = 10;
    runner->SetPosition({lip.x + 0.12f, lip.y + 0.4f, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(Position().y, lip.y, 0.05f);
}

}  // namespace
}  // namespace game
