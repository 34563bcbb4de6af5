// The rolling ball: the runner clings to it where it meets it and goes round with it, jumps clear from its
// upper half, or dies as it bursts, and the level then revives it to ride again.
#include <vector>

#include "engine/physics/collider.h"
#include "game/player/modules/ball_roll_controller.h"
#include "game/player/ragdoll_controller.h"
#include "ride_scene_test.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;             // seconds
constexpr float kGravity = -15;            // metres per second squared
constexpr float kLeap = 7.6f;              // metres per second upwards: the runner template's air jump
constexpr float kReach = 1.4f;             // of the template's catch point from the ball's centre
constexpr Vec3 kBallAtStart{12, 1.1f, 0};  // in the ride's scene
constexpr Vec3 kBurstThrow{500, 750, 0};   // newtons, for one step
constexpr int kBallId = 1;

class BallRollTest : public RideSceneTest {
protected:
    bool Riding() const { return IsActive("BallRollController"); }
    BallRollController& Module() const { return *runner->Get<BallRollController>(); }

    void StartScene() {
        StartRide("ball-roll");
        FindBall("BallRoll");
    }
    void FindBall(std::string_view name) {
        ball = Find(Text(name, "/Ball"));
        ballBody = ball->Get<RigidBody>();
        catchPoint = Find(Text(name, "/CatchPoint"));
    }

    bool Rolling() const { return Riding() && !ballBody->IsKinematic(); }
    bool OnUpperHalf() const { return Rolling() && Position().y > ball->Position().y + 0.5f; }
    bool OnLowerHalf() const { return Rolling() && Position().y < ball->Position().y - 0.3f; }

    void ExpectBallBack() {
        EXPECT_TRUE(ball->IsActive());
        EXPECT_TRUE(ballBody->IsKinematic());
        EXPECT_THAT(ball->Position(), IsNear(kBallAtStart));
        EXPECT_THAT(Find("BallRoll/Roller").LocalPosition(), IsNear({}));
    }

    Ref<SceneObject> ball;
    Ref<RigidBody> ballBody;
    Ref<SceneObject> catchPoint;
};

TEST_F(BallRollTest, TheRunnerIsHeldWhereItMeetsTheBallNoFartherOutThanTheCatchPoint) {
    const struct {
        const char* name;
        Vec3 runnerFromCentre;
        float held;
    } cases[] = {
        {"from afar", {-3, -1.1f, 0}, kReach},
        {"within reach", {-1, 0.3f, 0}, Length(Vec3{-1, 0.3f, 0})},
    };
    for (const auto& [name, runnerFromCentre, held] : cases) {
        SCOPED_TRACE(name);
        NewWorld();
        StartOnStreet("- {use: ball-roll, name: Far, at: [40, 0, 0], speed: 0}\n");
        FindBall("Far");
        runner->SetPosition(ball->Position() + runnerFromCentre);
        Module().OnBallRoll(ball, 1.1f, catchPoint, kBallId);
        EXPECT_TRUE(Riding());
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(body->CollisionDetection(), Detection::Discrete);
        EXPECT_TRUE(IsSet("BallRoll"));

        const Vec3 out = catchPoint->Position() - ball->Position();
        EXPECT_NEAR(Length(out), held, 1e-4f);
        EXPECT_THAT(Normalized(out), IsNear(Normalized(runnerFromCentre)));
        EXPECT_THAT(catchPoint->Forward(), IsNear(-Normalized(out)));

        // The runner is drawn there, turned with it, and only then does the ball begin to roll.
        EXPECT_TRUE(ballBody->IsKinematic());
        ASSERT_TRUE(RunUntil([&] { return !ballBody->IsKinematic(); }, 1));
        EXPECT_THAT(Position(), IsNear(catchPoint->Position()));
        EXPECT_LT(AngleBetween(runner->Rotation(), catchPoint->Rotation()), 0.01f);
    }
}

TEST_F(BallRollTest, TheRunnerGoesRoundWithTheBallAndATapJumpsClearOnlyFromTheUpperHalf) {
    StartScene();
    ASSERT_TRUE(RunUntil([&] { return OnLowerHalf(); }, 5));
    EXPECT_LT(Position().x, ball->Position().x);

    // Behind and below the centre, a tap does nothing.
    player->OnInput();
    EXPECT_TRUE(Riding() && body->IsKinematic());
    EXPECT_FALSE(jumps->isJumped());

    // It is carried up the back, turning with the ball, which rolls at 2 radians a second.
    ASSERT_TRUE(RunUntil([&] { return OnUpperHalf(); }, 2));
    RunSteps(5);
    EXPECT_NEAR(ballBody->AngularVelocity().z, -2, 1e-3f);
    EXPECT_NEAR(ballBody->Velocity().x, 2.2f, 0.05f);
    EXPECT_THAT(Position(), IsNear(catchPoint->Position()));
    EXPECT_NEAR(Distance(Position(), ball->Position()), kReach, 1e-3f);

    const Vec3 ballVelocity = ballBody->Velocity();
    player->OnInput();
    EXPECT_FALSE(Riding());
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
    EXPECT_THAT(player->MovementCommand, IsNear({}));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_THAT(Velocity(), IsNear({ballVelocity.x + 1, kLeap, 0}));
    EXPECT_THAT(runner->Forward(), IsNear(kRight));
    EXPECT_TRUE(jumps->isJumped());

    // The ball rolls on by itself and bursts behind the runner, which lands and runs on.
    ASSERT_TRUE(RunUntilLanded(3));
    EXPECT_GT(Position().x, ball->Position().x + 2);
    ASSERT_TRUE(RunUntil([&] { return !ball->IsActive(); }, 3));
    EXPECT_FALSE(player->IsDead);
    EXPECT_TRUE(RunPast(Position().x + 2, 1));
}

TEST_F(BallRollTest, ABurstThrowsEveryBoneOnceAndTheRideEndsAtTheNextStep) {
    StartScene();
    ASSERT_TRUE(RunUntil([&] { return OnUpperHalf(); }, 5));

    // Another ball's burst is nothing to this ride.
    Module().BaloonPopped(kBallId + 1);
    EXPECT_FALSE(player->IsDead);
    RunSteps(1);

    std::vector<Ref<RigidBody>> bones = runner->Get<RagdollController>()->Rigidbodies();
    ASSERT_FALSE(bones.empty());
    const auto momentum = [&] {
        Vec3 sum;
        for (const Ref<RigidBody>& bone : bones) sum += bone->Velocity() * bone->Mass();
        return sum;
    };
    float mass = 0;
    for (const Ref<RigidBody>& bone : bones) mass += bone->Mass();

    // As the trigger does: the ball is gone before the runner hears of it.
    ball->SetActive(false);
    Module().BaloonPopped(kBallId);
    EXPECT_TRUE(player->IsDead);
    EXPECT_EQ(TimesLogged("item: "), static_cast<int>(bones.size()));
    EXPECT_TRUE(Riding());
    const Vec3 before = momentum();

    // The joints share the push out among the bones, but the whole takes it once, with its weight.
    Module().BaloonPopped(kBallId);
    RunSteps(1);
    const Vec3 pushed =
        kBurstThrow * (static_cast<float>(bones.size()) * kStep) + Vec3{0, kGravity * kStep, 0} * mass;
    EXPECT_THAT(momentum() - before, IsNear(pushed, 0.05f * Length(pushed)));
    EXPECT_EQ(TimesLogged("item: "), static_cast<int>(bones.size()));
    EXPECT_FALSE(Riding());
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
    EXPECT_THAT(player->MovementCommand, IsNear({}));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(TimesLogged("Dead"), 1);
}

TEST_F(BallRollTest, ABurstWithTheModuleIdleKillsNoOne) {
    StartScene();
    ASSERT_TRUE(RunUntil([&] { return OnUpperHalf(); }, 5));
    player->OnInput();
    ASSERT_FALSE(Riding());
    Module().BaloonPopped(kBallId);
    EXPECT_FALSE(player->IsDead);
    EXPECT_EQ(TimesLogged("item: "), 0);
}

// The scene's own burst kills the runner that is still on the ball, and the level revives it to ride again.
TEST_F(BallRollTest, AfterTheBurstTheLevelRevivesTheRunnerFreeToRideAgain) {
    StartScene();
    ASSERT_TRUE(RunUntil([&] { return player->IsDead; }, 8));
    EXPECT_FALSE(ball->IsActive());
    EXPECT_TRUE(runner->Get<RagdollController>()->ConvertedToRagdoll());
    ASSERT_TRUE(RunUntilRevived());
    ExpectFree();
    ExpectBallBack();
    ASSERT_TRUE(RunUntil([&] { return OnUpperHalf(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return player->IsDead; }, 6));
    EXPECT_FALSE(ball->IsActive());
}

}  // namespace
}  // namespace game
