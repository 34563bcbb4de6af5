// The cart: the runner is seated before it drives off and speeds up; the level is cued once a tap may leap;
// the leap hops the runner off while the empty cart rolls on and blows up in slow motion; a runner still
// aboard is blown up with it, and revived by the level to ride again.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/particles.h"
#include "game/foundation/camera_manager.h"
#include "game/player/modules/simple_vehicle_controller.h"
#include "game/player/ragdoll_controller.h"
#include "ride_scene_test.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;         // seconds
constexpr float kAcceleration = 10;    // metres per second squared: the cart template's
constexpr float kTopSpeed = 20;        // metres per second
constexpr float kSeatHeight = 0.56f;   // of the seat above the ground
constexpr Vec3 kCartInScene{8, 0, 0};  // in the ride's scene
constexpr int kLiveCamera = 20;        // the priority of the camera that is shown

// The level machine of the street's cart: each "TapTutorial" takes it one state on.
constexpr const char* kTutor = R"(
- name: Tutor
  StateMachine:
    states:
      Waiting: {on: {TapTutorial: Cued}}
      Cued: {on: {TapTutorial: CuedAgain}}
      CuedAgain: {}
)";

class VehicleTest : public RideSceneTest {
protected:
    // At 144 frames a second no frame holds two physics steps, so the end of a frame shows each step's work.
    VehicleTest() {
        framesPerSecond = 144;
        NewWorld();
    }

    // A cart at `at` on the street, which the runner reaches in about half a second. `tuning` is added to the
    // runner's module.
    void StartOnStreetBeforeCart(const std::string& at = "[4, 0, 0]", const std::string& tuning = "") {
        NewWorld();
        StartOnStreet(Text("- use: camera-rig\n- {use: vehicle, at: ", at, "}\n", kTutor),
                      Text("SimpleVehicleController: {LevelManager: Tutor", tuning, "}"));
        FindCart();
    }

    void StartScene() {
        StartRide("vehicle");
        FindCart();
    }

    void FindCart() {
        cart = Find("Vehicle/Car");
        cartBody = cart->Get<RigidBody>();
        seat = Find("Vehicle/Car/Seat");
        explosion = Find("Vehicle/Car/Explosion").Get<ParticleSystem>();
        minJumpX = Find("Vehicle/MinJumpPoint").Position().x;
        explodeX = Find("Vehicle/ExplodePoint").Position().x;
    }

    SimpleVehicleController& Module() const { return *runner->Get<SimpleVehicleController>(); }
    bool Riding() const { return IsActive("SimpleVehicleController"); }
    float Speed() const {
        return static_cast<float>(std::get<double>(*FieldTable(Module()).Show("currentSpeed")));
    }
    bool Cued() const { return std::get<std::string>(*FieldTable(Module()).Show("timeSlowed")) == "True"; }
    bool IsLive(CameraType kind) const {
        return CameraManager::Instance->GetCamera(kind)->priority == kLiveCamera;
    }

    bool Seated() {
        return RunUntil([&] { return Riding(); }) && RunUntil([&] { return !cartBody->IsKinematic(); });
    }
    bool ReachCue() {
        return Seated() && RunUntil([&] { return Cued(); });
    }
    bool Leapt() { return ReachCue() && (player->OnInput(), !Riding()); }
    bool BlownUp() {
        return RunUntil([&] { return explosion->IsPlaying(); });
    }

    void ExpectCartBack() const {
        EXPECT_TRUE(cartBody->IsKinematic());
        EXPECT_THAT(cart->Position(), IsNear(kCartInScene));
        EXPECT_EQ(cart->Get<Animator>()->StateName(), "Parked");
        EXPECT_FALSE(explosion->IsPlaying());
    }

    Ref<SceneObject> cart;
    Ref<RigidBody> cartBody;
    Ref<SceneObject> seat;
    Ref<ParticleSystem> explosion;
    float minJumpX = 0;
    float explodeX = 0;
};

TEST_F(VehicleTest, TheRecordRefusesAMissingBodyExplosionOrSeatAndSoTheTriggerStartsNoRide) {
    StartOnStreetBeforeCart();
    const Vec3 point{};
    const struct {
        Ref<RigidBody> body;
        Ref<ParticleSystem> particle;
        Ref<SceneObject> sitPoint;
        const char* refused;
    } cases[] = {
        {nullptr, nullptr, nullptr, "rigidbody"},
        {cartBody, nullptr, nullptr, "particle"},
        {cartBody, explosion, nullptr, "sitPoint"},
    };
    for (const auto& [body, particle, sitPoint, refused] : cases) {
        SCOPED_TRACE(refused);
        try {
            (void)VehicleMetaData(1, 2, body, particle, sitPoint, point, point);
            ADD_FAILURE() << "not refused";
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), refused);
        }
    }
    EXPECT_NO_THROW((void)VehicleMetaData(1, 2, cartBody, explosion, seat, point, point));

    // With its explosion gone, the trigger's entry fails and the runner runs on past the cart.
    explosion->Object().Destroy();
    ASSERT_TRUE(RunPast(8));
    EXPECT_FALSE(Riding() || player->IsBusy);
    EXPECT_TRUE(cartBody->IsKinematic());
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("particle"));
}

TEST_F(VehicleTest, TheRunnerIsSeatedBeforeTheCartGoesAndRidesInItAsItSpeedsUpToItsTopSpeed) {
    StartOnStreetBeforeCart();
    ASSERT_TRUE(RunUntil([&] { return Riding(); }));
    EXPECT_TRUE(player->IsBusy);
    EXPECT_FALSE(player->BlockJump);
    EXPECT_TRUE(body->IsKinematic());
    RunFrames(1);
    EXPECT_EQ(player->Animator()->StateName(), "Vehicle");

    // Drawn in while the cart waits, which is let go and shown from afar once the runner sits.
    EXPECT_TRUE(cartBody->IsKinematic());
    EXPECT_FALSE(IsLive(CameraType::Far));
    ASSERT_TRUE(RunUntil([&] { return !cartBody->IsKinematic(); }, 1));
    EXPECT_TRUE(IsLive(CameraType::Far));
    EXPECT_NEAR(Position().y, kSeatHeight, 0.01f);

    // Each step the cart gains speed, at most one step's gain past the top, and goes as far as its speed.
    float topped = 0;
    for (int step = 0; step < 110; ++step) {
        const float speed = Speed();
        const float x = cart->Position().x;
        RunSteps(1);
        ASSERT_NEAR(Speed(), speed < kTopSpeed ? speed + kAcceleration * kStep : speed, 1e-4f);
        ASSERT_NEAR(cart->Position().x - x, Speed() * kStep, 1e-4f);
        ASSERT_THAT(Position(), IsNear(seat->Position()));
        topped = std::max(topped, Speed());
    }
    EXPECT_GE(topped, kTopSpeed);
    EXPECT_LE(topped, kTopSpeed + kAcceleration * kStep);

    // Killed by something else past the minimum jump point, the runner stays where the cart stops, and a tap
    // no longer leaps; the module waits for the revive.
    ASSERT_GT(Position().x, minJumpX);
    ASSERT_TRUE(player->OnDead(Position() + kRight));
    RunSteps(1);
    const float stopped = cart->Position().x;
    player->OnInput();
    RunSteps(10);
    EXPECT_NEAR(cart->Position().x, stopped, 1e-3f);
    EXPECT_TRUE(Riding());
    EXPECT_TRUE(body->IsKinematic());
}

TEST_F(VehicleTest, ARideThatBeginsBeforeThePlayWaitsInTheSeatWithTheCartAtRest) {
    LoadScene(Text(R"(
- {use: runner, at: [2.5, 0, 0], SimpleVehicleController: {LevelManager: Tutor}}
- use: camera-rig
- {use: ground, from: -20, to: 200}
- {use: vehicle, at: [4, 0, 0]}
- name: Driver
  ReviveManager: {}
  StateMachine: {states: {SetUp: {do: [InitializeCharacter: {Character: Runner}]}}}
)",
                   kTutor));
    runner = Find("Runner");
    player = runner->Get<Player>();
    body = runner->Get<RigidBody>();
    FindCart();
    ASSERT_TRUE(Seated());
    RunSeconds(1);
    EXPECT_FALSE(player->GameStarted);
    EXPECT_THAT(cart->Position(), IsNear({4, 0, 0}));
    EXPECT_THAT(Position(), IsNear(seat->Position()));
    EXPECT_EQ(Speed(), 0);

    player->GameStarted = true;
    RunSeconds(0.5);
    EXPECT_GT(cart->Position().x, 5);
    EXPECT_THAT(Position(), IsNear(seat->Position()));
}

TEST_F(VehicleTest, TheLevelIsCuedOnceARideInTheFirstStepPastTheMinimumJumpPointFromWhichATapLeaps) {
    StartOnStreetBeforeCart();
    ASSERT_TRUE(Seated());
    float before = Position().x;
    while (!Cued()) {
        player->OnInput();
        ASSERT_TRUE(Riding());
        ASSERT_LT(Position().x, explodeX);
        before = Position().x;
        RunSteps(1);
    }
    EXPECT_LE(before, minJumpX);
    EXPECT_GT(Position().x, minJumpX);
    EXPECT_EQ(Find<StateMachine>("Tutor").ActiveStateName(), "Cued");

    // Untapped, the runner rides on to the explosion without another cue.
    ASSERT_TRUE(BlownUp());
    EXPECT_TRUE(player->IsDead);
    EXPECT_EQ(Find<StateMachine>("Tutor").ActiveStateName(), "Cued");
}

TEST_F(VehicleTest, TheLeapTakesAShareOfTheCartsSpeedAndTheRunnerDriftsBackToTheDepthWhereItGotIn) {
    // The cart stands nearer the camera than the runner runs; the multiplier is the module's own.
    StartOnStreetBeforeCart("[4, 0, -0.5]", ", jumpVelocityMultiplier: [0.75, 0.5, 0]");
    ASSERT_TRUE(Seated());
    EXPECT_NEAR(Position().z, -0.5f, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return Speed() >= kTopSpeed; }));
    ASSERT_TRUE(RunUntil([&] { return Cued(); }));

    const float speed = Speed();
    player->OnInput();
    EXPECT_FALSE(Riding());
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
    // The ride's command is gone, and the first push back towards the runner's depth is there.
    EXPECT_THAT(player->MovementCommand, IsNear({0, 0, 0.25f * kStep}));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
    EXPECT_THAT(Velocity(), IsNear(Vec3{0.75f, 0.5f, 0} * (speed / std::sqrt(2.0f))));
    EXPECT_THAT(Velocity(), IsNear({10.6f, 7.1f, 0}, 0.1f));
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_TRUE(IsLive(CameraType::Normal));
    RunFrames(1);
    EXPECT_EQ(player->Animator()->StateName(), "Jump");

    ASSERT_TRUE(RunUntil([&] { return Position().z == 0; }, 5));
    ASSERT_TRUE(RunUntilLanded());
    EXPECT_FALSE(player->IsDead);
}

TEST_F(VehicleTest, TheEmptyCartRollsOnAtHalfSpeedAndBlowsUpInSlowMotionForOneRealSecond) {
    const struct {
        const char* name;
        float changedTo;  // the time scale that something else sets meanwhile, or 0
        float after;
    } cases[] = {{"left alone", 0, 1}, {"set to 0.7 meanwhile", 0.7f, 0.7f}};
    for (const auto& [name, changedTo, after] : cases) {
        SCOPED_TRACE(name);
        StartOnStreetBeforeCart();
        ASSERT_TRUE(Leapt());
        RunSteps(2);
        const float x = cart->Position().x;
        RunSteps(1);
        EXPECT_NEAR(cart->Position().x - x, kTopSpeed / 2 * kStep, 1e-4f);

        ASSERT_TRUE(BlownUp());
        EXPECT_GE(cart->Position().x, explodeX);
        EXPECT_FALSE(player->IsDead);
        EXPECT_THAT(cartBody->Velocity(), IsNear({kTopSpeed, 0, 0}));
        EXPECT_EQ(Time().Scale(), 0.5f);
        EXPECT_EQ(Time().StepTime(), 0.01f);
        if (changedTo != 0) Time().SetScale(changedTo);

        RunSeconds(0.95);
        EXPECT_EQ(Time().Scale(), changedTo != 0 ? changedTo : 0.5f);
        RunSeconds(0.1);
        EXPECT_EQ(Time().Scale(), after);
        EXPECT_EQ(Time().StepTime(), after == 1 ? kStep : 0.01f);
    }
}

TEST_F(VehicleTest, ACartThatBlowsUpWithTheRunnerAboardThrowsItUpAndForwardAt45Degrees) {
    StartOnStreetBeforeCart();
    ASSERT_TRUE(Seated());
    ASSERT_TRUE(BlownUp());
    EXPECT_GT(cart->Position().x, explodeX);
    EXPECT_TRUE(player->IsDead);
    EXPECT_TRUE(runner->Get<RagdollController>()->ConvertedToRagdoll());
    EXPECT_FALSE(Riding() || player->IsBusy);
    EXPECT_THAT(cartBody->Velocity(), IsNear({kTopSpeed, 0, 0}));
    EXPECT_EQ(Time().Scale(), 1);

    const float throw45 = kTopSpeed / std::sqrt(2.0f);
    const std::vector<Ref<RigidBody>>& bones = runner->Get<RagdollController>()->Rigidbodies();
    ASSERT_FALSE(bones.empty());
    for (const Ref<RigidBody>& bone : bones) EXPECT_THAT(bone->Velocity(), IsNear({throw45, throw45, 0}));
    EXPECT_EQ(TimesLogged("Force : (14.14, 14.14, 0.00)"), 1);
}

// The level revives a runner blown up at the wheel, and puts the cart back for another ride.
TEST_F(VehicleTest, AfterBlowingUpAtTheWheelTheRunnerIsRevivedToRideTheCartAgain) {
    StartScene();
    ASSERT_TRUE(Seated());
    ASSERT_TRUE(BlownUp());
    ASSERT_TRUE(player->IsDead);
    ASSERT_TRUE(RunUntilRevived());
    ExpectCartBack();
    ExpectFree();
    ASSERT_TRUE(Leapt());
    ASSERT_TRUE(BlownUp());
    EXPECT_FALSE(player->IsDead);
}

}  // namespace
}  // namespace game
